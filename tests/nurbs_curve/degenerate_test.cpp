// Degenerate input to the display and the dispatcher: knot edits before any
// knot vector, orders above the expanded count, multiplicities below 1 or a
// single stored point of multiplicity 2 or more, and order 50 with
// "animate". Meant for the ASan preset as well: any read or write past an
// array fails there.
#include "bspline_fixture.h"

namespace {

using namespace bspline_test;

// Every test starts the NURBS program with curve and marks switched on, brings the globals into an
// extreme state through controls, clicks or direct writes, and then draws a frame. Expanded points
// and knots are brought up to date while a frame is drawn, so checks on them follow capture_block
// or run_frame. In the remarks below, N is the expanded count and k the order.
class Degenerate : public ::testing::Test {
 protected:
  void SetUp() override {
    start(NURBS);
    show_curve = show_mark_nodes = 1;
  }
  // Only the first m.size() entries change; later ones keep their values, and point_count is
  // untouched. Writing the array directly bypasses the panel, so the helper itself requests new
  // knots and drops the display lists.
  void set_multiplicities(const std::vector<int>& m) {
    for (size_t i = 0; i < m.size(); ++i) multiplicities[i] = m[i];
    recompute_knots = 1;
    invalidate_display_lists();
  }
  // A fatal assertion needs a void function and leaves only this helper, so the calling test
  // carries on after a failure here.
  static void expect_finite(const BlockDrawing& d) {
    for (GLfloat v : d.raw) ASSERT_TRUE(std::isfinite(v));
  }
};

TEST_F(Degenerate, KnotControlsBeforeAnyKnotVectorDoNothing) {
  knot_value_spinner->simulate_user_float(3);
  knot_index_spinner->simulate_user_int(0);
  EXPECT_EQ(panel_knots, nullptr);
  EXPECT_FALSE(knot_value_spinner->has_limits());
  add_points({{0.3, 0.3}});
  knot_value_spinner->simulate_user_float(2);
  EXPECT_EQ(panel_knots, nullptr) << "one point builds no knots";
  expect_finite(capture_block(nurbs_frame));
}

TEST_F(Degenerate, AnOrderAboveTheExpandedCountDrawsNothingUntilItFits) {
  add_spread_points(4);
  order_spinner->simulate_user_int(4);
  test::run_frame();
  ASSERT_EQ(knots_built_order, 4);
  set_multiplicities({1, 0, 1, 1});  // N = 3 < k = 4
  // The frame expands the points to 1 + 0 + 1 + 1 = 3 but cannot build knots of order 4 from them,
  // so the request flag must survive it.
  BlockDrawing d = capture_block(nurbs_frame);
  EXPECT_EQ(expanded_count, 3);
  EXPECT_TRUE(d.curve.empty());
  EXPECT_TRUE(d.marks.empty());
  EXPECT_EQ(recompute_knots, 1) << "the rebuild waits";
  expect_finite(d);
  set_multiplicities({1, 2, 1, 1});  // N = 5
  d = capture_block(nurbs_frame);
  EXPECT_EQ(recompute_knots, 0);
  EXPECT_EQ(knots_built_point_count, 5);
  // subdiv samples are joined by subdiv - 1 segments, and the capture reports two vertices for
  // each.
  EXPECT_EQ(d.curve.size(), 2u * (subdiv - 1));
  EXPECT_EQ(d.marks.size(), 3u) << "t_3 .. t_5";
}

TEST_F(Degenerate, MultiplicitiesBelowOneContributeNoCopies) {
  add_spread_points(4);
  // Copies are 2 + 0 + 0 + 1 = 3: point 0 twice, then point 3. Adding the raw values would give 2
  // - 3 + 0 + 1 = 0, so negative entries must count as zero and not be subtracted.
  set_multiplicities({2, -3, 0, 1});
  BlockDrawing d = capture_block(nurbs_frame);
  ASSERT_EQ(expanded_count, 3);
  EXPECT_EQ(expanded_points[0].xw, points[0].xw);
  EXPECT_EQ(expanded_points[1].xw, points[0].xw);
  EXPECT_EQ(expanded_points[2].xw, points[3].xw);
  EXPECT_EQ(knots_built_point_count, 3);
  EXPECT_FALSE(d.curve.empty());
  expect_finite(d);
  set_multiplicities({-5, -1, 0, 0});
  d = capture_block(nurbs_frame);
  EXPECT_EQ(expanded_count, 0);
  // With no copies there is no array at all, so code using expanded_points has to check the count
  // first.
  EXPECT_EQ(expanded_points, nullptr);
  EXPECT_TRUE(d.curve.empty());
  EXPECT_TRUE(d.marks.empty());
}

TEST_F(Degenerate, OneStoredPointOfMultiplicityThreeUsesNoForeignKnots) {
  add_spread_points(3);
  test::run_frame();
  ASSERT_EQ(knots_built_point_count, 3);
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  click_on_point(0);
  // The same index is clicked again because the first deletion moves another point into slot 0;
  // click_on_point looks up its position afresh.
  click_on_point(0);
  ASSERT_EQ(point_count, 1);
  // One point taken three times gives an expanded count of 3, the same number the earlier knots
  // were built for. Equal counts alone therefore do not show that those knots belong to the
  // present points.
  set_multiplicities({3});
  BlockDrawing d = capture_block(nurbs_frame);
  EXPECT_EQ(expanded_count, 3);
  EXPECT_TRUE(d.curve.empty()) << "the knots were built for three other points' order";
  expect_finite(d);
}

TEST_F(Degenerate, OneStoredPointOfMultiplicityTwoBeforeAnyKnots) {
  add_points({{0.4, 0.4}});
  set_multiplicities({2});
  BlockDrawing d = capture_block(nurbs_frame);
  EXPECT_EQ(expanded_count, 2);
  EXPECT_EQ(panel_knots, nullptr);
  EXPECT_TRUE(d.curve.empty());
}

TEST_F(Degenerate, ATinyUnclampedDomainStaysInsideThePolygon) {
  // N = k: the domain is [t_(k-1), t_N]; "value:" moves t_(k-1) close to t_N.
  add_spread_points(3);
  order_spinner->simulate_user_int(3);
  knot_type_radio->simulate_user_int(KNOT_UNCLAMPED_UNIFORM);
  subdiv_spinner->simulate_user_int(500);
  test::run_frame();
  // The value spinner edits the knot that knot_index selects, so this must hold before the next
  // step can move t_2.
  ASSERT_EQ(knot_index, 2) << "the empty range leaves #knot at k - 1";
  knot_value_spinner->simulate_user_float(2.9999f);
  EXPECT_EQ(panel_knots[2], 2.9999f);
  BlockDrawing d = capture_block(nurbs_frame);
  // The sample count does not shrink with the domain: 500 samples still make 499 segments.
  EXPECT_EQ(d.curve.size(), 2u * 499);
  expect_finite(d);
}

TEST_F(Degenerate, OrderFiftyAtFiftyPointsDrawsAndDragsWithAnimate) {
  add_spread_points(POINT_CAPACITY);
  order_spinner->simulate_user_int(50);
  ASSERT_EQ(order, 50);
  BlockDrawing d = capture_block(nurbs_frame);
  EXPECT_EQ(d.curve.size(), 2u * (subdiv - 1));
  expect_finite(d);
  test::choose_mode(MODE_REPOSITION);
  checkbox("animate")->simulate_user_int(1);
  // window_of expects Cartesian coordinates; passing xw and yw undivided is right only while the
  // point's w is 1.
  test::press_left(window_of(points[25].xw, points[25].yw).first,
                   window_of(points[25].xw, points[25].yw).second);
  ASSERT_EQ(drag_index, 25);
  // Five motion events, 4 pixels apart from the middle of the drawing (offsets 0 to 16), go
  // straight to the handler while the button is held.
  for (int i = 0; i < 5; ++i) on_motion(px(0.5) + 4 * i, py(0.5));
  d = capture_block(nurbs_frame);
  EXPECT_EQ(d.curve.size(), 2u * (subdiv - 1));
  expect_finite(d);
}

}  // namespace
