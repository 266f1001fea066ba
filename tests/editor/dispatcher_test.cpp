// The generic control dispatcher, driven through simulated user changes of
// the real controls, so the live variable is written before the dispatcher
// runs, as it is for a real user.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/dispatcher.h"
#include "editor/frame.h"
#include "editor_fixture.h"

namespace {

using test::drawing_area;
using test::find_control;

// Changes a control or calls on_control directly, then checks the globals the dispatcher acts on:
// the point store, the selection, the view and the display lists. Points get into the store
// through real clicks in add_points, and select finds one again by clicking the same pixel, so the
// view must still show it there. Tests that write to points directly must drop the display lists
// themselves. Whether LIST_POLYLINE still exists after a change tells if the drawings were
// invalidated.
class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override { test::start_lagrange(); }

  // Turns a fraction of the drawing area's width into a main-window pixel, counted from the left
  // edge and truncated to an integer.
  int px(double fx) { return drawing_area().left + static_cast<int>(fx * drawing_area().width); }
  int py(double fy) { return drawing_area().top + static_cast<int>(fy * drawing_area().height); }

  // Spreads the clicks from 0.1 of the width rightwards over three repeating heights, so
  // neighbours do not overlap: for n = 4 they fall at 0.1, 0.3, 0.5 and 0.7. The store must be
  // empty beforehand, or the final count does not match n.
  void add_points(int n) {
    test::choose_mode(MODE_SPECIFY);
    for (int i = 0; i < n; ++i) test::click_left(px(0.1 + 0.8 * i / n), py(0.3 + 0.1 * (i % 3)));
    ASSERT_EQ(point_count, n);
  }
  void select(int index) {
    test::choose_mode(MODE_SET_COORDINATES);
    // Repeats the formula of add_points with point_count in place of n, so it hits only while the
    // count is the one the points were added with.
    test::click_left(px(0.1 + 0.8 * index / point_count), py(0.3 + 0.1 * (index % 3)));
    ASSERT_EQ(selected_point, index);
  }
};

TEST_F(Dispatcher, AllEmptiesTheStoreAndSelectedAfterwardsChangesNothing) {
  add_points(4);
  select(2);
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  EXPECT_EQ(point_count, 0);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  EXPECT_EQ(point_count, 0) << "the count never drops below 0";
}

TEST_F(Dispatcher, SelectedRemovesTheSelectedPointAndClearsTheSelection) {
  struct Case {
    int n, k;
  };
  // Point 1 has three successors that must move down by one; point 4 is the last and has none.
  for (Case c : {Case{5, 1}, Case{5, 4}}) {
    SCOPED_TRACE(c.k);
    // Empties the store left by the previous case, because add_points expects to start from zero.
    point_count = 0;
    add_points(c.n);
    std::vector<HomogeneousPoint> before(points, points + c.n);
    select(c.k);
    // The reset of a mode change clears the selection, so choose "selected"
    // while still in "set coordinates": the rollout is disabled, the program
    // path is the dispatcher.
    delete_choice = DELETE_SELECTED;
    // Passes only an id, so the choice has to be in delete_choice before the call.
    on_control(ID_DELETE_CHOICE);
    EXPECT_EQ(point_count, c.n - 1);
    EXPECT_EQ(selected_point, -1);
    for (int i = 0; i < c.n - 1; ++i) {
      // Skips the removed point: for k = 1 the remaining points 0 to 3 are compared with the old
      // 0, 2, 3 and 4.
      const HomogeneousPoint& expected = before[i < c.k ? i : i + 1];
      EXPECT_EQ(points[i].xw, expected.xw) << i;
      EXPECT_EQ(points[i].yw, expected.yw) << i;
    }
  }
}

TEST_F(Dispatcher, TypedCoordinatesMoveTheSelectedPointKeepItsWeightAndRefit) {
  add_points(3);
  // Scaling all four components by 4 leaves the point at the same place on screen, so select still
  // hits it.
  points[1] = {points[1].xw * 4, points[1].yw * 4, points[1].zw * 4, 4};
  invalidate_display_lists();
  select(1);
  ASSERT_EQ(selected_weight, 4.0f);
  ASSERT_TRUE(coord_x_spinner->simulate_user_text("40.5"));
  // The store holds x times w: 40.5 * 4 = 162, and below, -30 * 4 = -120.
  EXPECT_EQ(points[1].xw, 162.0f) << "typed value times the weight";
  EXPECT_EQ(points[1].w, 4.0f);
  coord_z_spinner->simulate_user_float(-30);
  EXPECT_EQ(points[1].zw, -120.0f);
  // The view is fitted to the edited store: its box reaches the typed values.
  EXPECT_EQ(bounds[1], 40.5f);
  EXPECT_EQ(bounds[4], -30.0f);
  EXPECT_FALSE(glIsList(LIST_POLYLINE));
}

TEST_F(Dispatcher, TypedCoordinatesThatOverflowWithTheWeightAreNotTaken) {
  add_points(2);
  points[1] = {points[1].xw * 1e30f, points[1].yw * 1e30f, points[1].zw * 1e30f, 1e30f};
  invalidate_display_lists();
  select(1);
  HomogeneousPoint before = points[1];
  Vector3 center = view_center;
  // The product would be 1e40, while the largest float is about 3.4e38.
  coord_x_spinner->simulate_user_float(1e10f);
  EXPECT_EQ(points[1].xw, before.xw) << "1e10 times 1e30 does not fit a float";
  EXPECT_TRUE(std::isfinite(points[1].xw));
  EXPECT_EQ(view_center.x, center.x) << "no refit";
}

// x·w fits a float, but x as the save prints it, read back and multiplied
// by w again, does not: the store would save a file its load refuses.
TEST_F(Dispatcher, TypedCoordinatesWhoseSavedLineWouldNotLoadBackAreNotTaken) {
  add_points(2);
  const float w = 1.73622251f;
  points[1] = {points[1].xw * w, points[1].yw * w, points[1].zw * w, w};
  invalidate_display_lists();
  select(1);
  ASSERT_EQ(selected_weight, w);
  HomogeneousPoint before = points[1];
  // Times w this is about 3.402823e38, just under the largest float, so a check of the product
  // alone would accept it.
  ASSERT_TRUE(coord_x_spinner->simulate_user_text("1.95990019e+38"));
  EXPECT_EQ(points[1].xw, before.xw);
  ASSERT_TRUE(coord_x_spinner->simulate_user_text("1.9599e+38"));
  // The expected product is formed in double and rounded to float once.
  EXPECT_EQ(points[1].xw, static_cast<float>(1.9599e38f * static_cast<double>(w)))
      << "a little lower is taken";
}

TEST_F(Dispatcher, TypedCoordinatesWithoutASelectionChangeNothing) {
  add_points(2);
  std::vector<HomogeneousPoint> before(points, points + 2);
  Vector3 center = view_center;
  show_polygon = 1;
  // Draws the polygon so that its list exists; otherwise the last check could not show that it
  // survived.
  test::run_frame();
  coord_x_spinner->simulate_user_float(7);
  EXPECT_EQ(points[0].xw, before[0].xw);
  EXPECT_EQ(points[1].xw, before[1].xw);
  EXPECT_EQ(view_center.x, center.x) << "no refit";
  EXPECT_TRUE(glIsList(LIST_POLYLINE)) << "no invalidation";
}

TEST_F(Dispatcher, ResetViewRestoresRotationAndTranslationOnly) {
  add_points(3);
  rotation[1] = 0.5f;
  rotation[4] = -0.5f;
  translation[0] = 1.5f;
  translation[1] = -2;
  find_control<GLUI_Spinner>(right_glui, "factor:")->simulate_user_float(3);
  Vector3 center = view_center;
  float radius = view_radius;
  show_polygon = 1;
  test::run_frame();
  find_control<GLUI_Button>(right_glui, "Reset view")->simulate_click();
  // Indices 0, 5, 10 and 15 are the diagonal of the 4 x 4 matrix, so this expects the identity.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rotation[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
  EXPECT_EQ(translation[0], 0.0f);
  EXPECT_EQ(translation[1], 0.0f);
  EXPECT_EQ(zoom_factor, 3.0f);
  EXPECT_EQ(view_center.x, center.x);
  EXPECT_EQ(view_radius, radius);
  EXPECT_TRUE(glIsList(LIST_POLYLINE));
}

TEST_F(Dispatcher, SpinnerSpeedReachesExactlyTheListedSpinners) {
  auto* speed = find_control<GLUI_Spinner>(right_glui, "spinner speed:");
  speed->simulate_user_float(0.25f);
  for (const char* label : {"factor:", "subdiv =", "exponent", "X:", "Y:", "Z:"}) {
    EXPECT_EQ(find_control<GLUI_Spinner>(right_glui, label)->speed(), 0.25f) << label;
  }
  EXPECT_EQ(speed->speed(), 0.5f) << "\"spinner speed:\" keeps its own speed";
}

TEST_F(Dispatcher, CurveSettingsOnlyInvalidateTheDrawings) {
  add_points(3);
  show_polygon = 1;
  for (const char* label : {"subdiv =", "exponent"}) {
    // Rebuilds the list each round, since the change in the previous round deleted it.
    test::run_frame();
    ASSERT_TRUE(glIsList(LIST_POLYLINE));
    auto* spinner = find_control<GLUI_Spinner>(right_glui, label);
    spinner->simulate_user_float(spinner->get_float_val() + 1);
    EXPECT_FALSE(glIsList(LIST_POLYLINE)) << label;
  }
  EXPECT_EQ(point_count, 3);
}

TEST_F(Dispatcher, ExportRequestsACapture) {
  on_control(ID_EXPORT_CADL);
  // The control only raises the flag; the capture itself belongs to a later display frame.
  EXPECT_EQ(export_request, 1);
}

TEST_F(Dispatcher, UnknownIdsAreIgnored) {
  add_points(2);
  on_control(12345);
  EXPECT_EQ(point_count, 2);
}

}  // namespace
