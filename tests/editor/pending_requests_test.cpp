// A load of the point file replaces the store under a pending click: the
// refused add of a 51st click and a pending pick in reposition mode were
// aimed at the old points and must not act on the loaded ones.
#include <gtest/gtest.h>

#include <cstdio>

#include "editor_fixture.h"
#include "scratch_directory.h"

namespace {

// Three points whose fit puts the centre (0, 0, 0), point 2, under the
// middle of the drawing area.
const char* const THREE_POINTS =
    "3\n-1.000000 -1.500000 0.000000 1.000000\n1.000000 1.500000 0.000000 1.000000\n"
    "0.000000 0.000000 0.000000 1.000000\n";

class PendingRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_lagrange();
    test::write_text("Bezier_curve", THREE_POINTS);
  }
  void load_points() {
    test::find_control<GLUI_Button>(right_glui, "load points")->simulate_click();
  }
  void run_frames() {
    for (int i = 0; i < 3; ++i) test::run_frame();
  }
  test::Pixel centre() {
    test::DrawingArea a = test::drawing_area();
    return {a.left + a.width / 2, a.top + a.height / 2};
  }
  test::ScratchDirectory directory_;
};

TEST_F(PendingRequests, ALoadAfterARefusedFiftyFirstClickAddsNoPoint) {
  test::choose_mode(MODE_SPECIFY);
  for (int i = 0; i < POINT_CAPACITY; ++i) test::click_in_area(0.02 * i, 0.5);
  test::click_in_area(0.5, 0.2);
  ASSERT_EQ(point_count, POINT_CAPACITY);
  ASSERT_EQ(add_point_request, 1) << "the refused request waits";

  load_points();
  run_frames();
  EXPECT_EQ(point_count, 3) << "the old click is not added to the loaded points";
  EXPECT_EQ(add_point_request, 0);
  EXPECT_EQ(points[2].xw, 0.0f);

  // Only the pending request went: "specify" stays armed, so the next
  // click adds at its own position.
  test::Pixel p = centre();
  test::click_left(p.x + 40, p.y);
  ASSERT_EQ(point_count, 4);
  Vector3 want = test::unprojection_of({p.x + 40, p.y});
  EXPECT_NEAR(points[3].xw, want.x, 1e-4);
  EXPECT_NEAR(points[3].yw, want.y, 1e-4);
}

TEST_F(PendingRequests, ALoadDropsAPendingRepositionPickSoNoLoadedPointIsDragged) {
  test::choose_mode(MODE_REPOSITION);
  test::Pixel p = centre();
  test::click_left(p.x, p.y);  // nothing there yet: the pick stays pending
  ASSERT_EQ(pick_request, 1);

  load_points();
  ASSERT_EQ(point_count, 3);
  test::Pixel under = test::pixel_of(0, 0);
  ASSERT_NEAR(under.x, p.x, 1);
  ASSERT_NEAR(under.y, p.y, 1) << "a loaded point lies under the pending pick";
  run_frames();
  EXPECT_EQ(pick_request, 0);
  EXPECT_EQ(drag_index, -1) << "no drag without a button held";
  EXPECT_EQ(reposition_state, REPOSITION_WAITING);
  EXPECT_EQ(selected_point, -1);

  // The next press picks as usual.
  test::press_left(p.x, p.y);
  EXPECT_EQ(drag_index, 2);
}

TEST_F(PendingRequests, ALoadThatCannotOpenTheFileKeepsThem) {
  test::choose_mode(MODE_REPOSITION);
  test::click_in_area(0.3, 0.3);
  ASSERT_EQ(pick_request, 1);
  ASSERT_EQ(std::remove("Bezier_curve"), 0);
  load_points();
  EXPECT_EQ(pick_request, 1) << "a load that changes nothing leaves the pick pending";
}

}  // namespace
