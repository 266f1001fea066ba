// "restore start points" in the B-spline family replaces the store under a
// pending click, like a load: the refused add at the limit and a pending
// pick in reposition mode must not act on the restored points.
#include <gtest/gtest.h>

#include <vector>

#include "tests/nurbs_curve/bspline_fixture.h"

namespace {

class RestoreRequests : public ::testing::TestWithParam<bspline_test::Member> {
 protected:
  void SetUp() override { bspline_test::start(GetParam()); }
  void restore() {
    test::find_control<GLUI_Button>(right_glui, "restore start points")->simulate_click();
  }
  void run_frames() {
    for (int i = 0; i < 3; ++i) test::run_frame();
  }
  test::Pixel centre() {
    test::DrawingArea a = test::drawing_area();
    return {a.left + a.width / 2, a.top + a.height / 2};
  }
};

TEST_P(RestoreRequests, ARestoreAfterARefusedClickAtTheLimitAddsNoPoint) {
  test::choose_mode(MODE_SPECIFY);
  for (int i = 0; i < POINT_CAPACITY; ++i) bspline_test::click_at(0.02 * i, 0.5);
  bspline_test::click_at(0.5, 0.2);
  ASSERT_EQ(point_count, POINT_CAPACITY);
  ASSERT_EQ(add_point_request, 1) << "the refused request waits";
  restore();
  run_frames();
  EXPECT_EQ(point_count, POINT_CAPACITY);
  EXPECT_EQ(add_point_request, 0);
}

// Points whose refit puts point 2 under the middle of the drawing area,
// where the start view shows empty space.
TEST_P(RestoreRequests, ARestoreDropsAPendingRepositionPickSoNoPointIsDragged) {
  test::store_points({{2, 2, 0, 1}, {4, 4, 0, 1}, {3, 3, 0, 1}});
  for (int i = 0; i < 3; ++i) multiplicities[i] = 1;
  test::choose_mode(MODE_REPOSITION);
  test::Pixel p = centre();
  test::click_left(p.x, p.y);
  ASSERT_EQ(pick_request, 1) << "a miss under the start view";

  restore();
  test::Pixel under = test::pixel_of(3, 3);
  ASSERT_NEAR(under.x, p.x, 1);
  ASSERT_NEAR(under.y, p.y, 1) << "the refit puts point 2 under the pending pick";
  run_frames();
  EXPECT_EQ(pick_request, 0);
  EXPECT_EQ(drag_index, -1) << "no drag without a button held";
  EXPECT_EQ(reposition_state, REPOSITION_WAITING);

  test::press_left(p.x, p.y);
  EXPECT_EQ(drag_index, 2) << "the next press picks as usual";
}

INSTANTIATE_TEST_SUITE_P(Family, RestoreRequests,
                         ::testing::ValuesIn(bspline_test::ALL_MEMBERS),
                         bspline_test::member_name);

}  // namespace
