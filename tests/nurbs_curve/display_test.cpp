// The family's display in the real programs: the click sequence with the
// order limits, the knot rebuild and its spinners, the curve and the knot
// marks; the point limit on the multiplicity sum; the order limits after
// pick-deletes; drags keeping the weight; "W:" filled by picks.
#include "bspline_fixture.h"
#include "editor/point_file_format.h"

namespace {

using namespace bspline_test;

// Runs each test once for every program of the family, each time from a fresh start.
class FamilyDisplay : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override { start(GetParam()); }
  const FrameDescription& frame() { return *GetParam().frame; }
};

// One point gives the multiplicity sum 1 as the upper order limit, below the fixed lower limit 2.
// The curve and the marks are switched on before the capture, so their absence comes from the
// missing knots and not from hidden drawing.
TEST_P(FamilyDisplay, FirstClickGivesMultiplicityOneAndOrderOneButNoKnots) {
  add_points({{0.2, 0.7}});
  ASSERT_EQ(point_count, 1);
  EXPECT_EQ(multiplicities[0], 1);
  EXPECT_EQ(order_spinner->float_low(), 2);
  EXPECT_EQ(order_spinner->float_high(), 1);
  EXPECT_EQ(order, 1) << "the inverted limits leave the upper one";
  EXPECT_EQ(panel_knots, nullptr);
  EXPECT_EQ(knot_index, -1);
  EXPECT_EQ(recompute_knots, 1) << "the request waits for a second point";
  show_curve = show_mark_nodes = 1;
  BlockDrawing d = capture_block(frame());
  EXPECT_TRUE(d.curve.empty());
  EXPECT_TRUE(d.marks.empty());
}

// With N = 2 and k = 2 the vector has four knots and the domain is t_1 .. t_2, from 0 to 1. The
// interior range k .. N - 1 is 2 .. 1, that is, empty, so the spinners show t_1 with its
// neighbours -1 and 1.
TEST_P(FamilyDisplay, SecondClickBuildsTheKnotsAndDrawsTheSegment) {
  add_points({{0.2, 0.7}, {0.8, 0.25}});
  EXPECT_EQ(order, 2) << "whatever the program's start value";
  EXPECT_EQ(order_spinner->float_low(), 2);
  EXPECT_EQ(order_spinner->float_high(), 2);
  EXPECT_EQ(panel_knot_values(), (std::vector<float>{-1, 0, 1, 2}));
  // Compares addresses, not values: the panel and the drawing must work on one array, or an edit
  // in the panel would not reach the curve.
  EXPECT_EQ(knots, panel_knots);
  EXPECT_EQ(recompute_knots, 0);
  EXPECT_EQ(knot_index_spinner->float_low(), 2);
  EXPECT_EQ(knot_index_spinner->float_high(), 1);
  EXPECT_EQ(knot_index, 1) << "the empty range leaves #knot at k - 1";
  EXPECT_EQ(knot_value, 0.0f) << "t_1, the start of the domain";
  EXPECT_EQ(knot_value_spinner->float_low(), -1.0f);
  EXPECT_EQ(knot_value_spinner->float_high(), 1.0f);

  show_curve = 1;
  invalidate_display_lists();
  BlockDrawing d = capture_block(frame());
  // The curve is captured as separate segments: subdiv points make subdiv - 1 segments with two
  // vertices each.
  ASSERT_EQ(d.curve.size(), 2u * (subdiv - 1));
  Flat a = captured_point(points[0]), b = captured_point(points[1]);
  EXPECT_NEAR(d.curve.front().x, a.x, 1e-2);
  EXPECT_NEAR(d.curve.front().y, a.y, 1e-2);
  EXPECT_NEAR(d.curve.back().x, b.x, 1e-2);
  EXPECT_NEAR(d.curve.back().y, b.y, 1e-2);
  for (const auto& v : d.curve) {
    // On the segment: the cross product with its direction vanishes.
    double cross = (v.x - a.x) * (b.y - a.y) - (v.y - a.y) * (b.x - a.x);
    // Divided by the segment's length, the cross product is the vertex's distance from the line in
    // window units, so the tolerance does not depend on how long the segment is.
    EXPECT_NEAR(cross / std::hypot(b.x - a.x, b.y - a.y), 0, 1e-2);
  }
  EXPECT_TRUE(d.marks.empty()) << "marks need three stored points";
}

// At order 2 the curve passes through a control point at each knot of the domain, so the marks of
// t_1, t_2 and t_3 lie on the three points. The only interior knot is t_2 = 1, which is why the
// cyan mark sits on the middle point.
TEST_P(FamilyDisplay, ThirdClickMarksThePolygonPointsAndTheMiddleInCyan) {
  add_points({{0.2, 0.7}, {0.45, 0.2}, {0.85, 0.6}});
  EXPECT_EQ(order, 2);
  EXPECT_EQ(order_spinner->float_high(), 3);
  EXPECT_EQ(panel_knot_values(), (std::vector<float>{-1, 0, 1, 2, 3}));
  EXPECT_EQ(knot_index_spinner->float_low(), 2);
  EXPECT_EQ(knot_index_spinner->float_high(), 2);
  EXPECT_EQ(knot_index, 2);
  EXPECT_EQ(knot_value, 1.0f);
  EXPECT_EQ(knot_value_spinner->float_low(), 0.0f);
  EXPECT_EQ(knot_value_spinner->float_high(), 2.0f);

  show_mark_nodes = 1;
  BlockDrawing d = capture_block(frame());
  ASSERT_EQ(d.marks.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    Flat p = captured_point(points[i]);
    EXPECT_NEAR(d.marks[i].x, p.x, 1e-2) << "mark " << i;
    EXPECT_NEAR(d.marks[i].y, p.y, 1e-2) << "mark " << i;
  }
  ASSERT_EQ(d.chosen.size(), 1u);
  Flat middle = captured_point(points[1]);
  EXPECT_NEAR(d.chosen[0].x, middle.x, 1e-2);
  EXPECT_NEAR(d.chosen[0].y, middle.y, 1e-2);
  EXPECT_TRUE(glIsList(LIST_MARK_NODES));
}

TEST_P(FamilyDisplay, TheControlPolygonIsWhiteThroughTheStoredPoints) {
  add_points({{0.2, 0.7}, {0.45, 0.2}, {0.85, 0.6}});
  // The knots and the curve now count 1 + 3 + 1 = 5 expanded points. A polygon drawn from these
  // would have four segments instead of two.
  multiplicities[1] = 3;  // the expansion must not reach the polygon
  recompute_knots = 1;
  invalidate_display_lists();
  show_polygon = 1;
  BlockDrawing d = capture_block(frame());
  ASSERT_EQ(d.polygon.size(), 4u) << "two segments through the three stored points";
  EXPECT_NEAR(d.polygon[0].x, captured_point(points[0]).x, 1e-2);
  EXPECT_NEAR(d.polygon[3].x, captured_point(points[2]).x, 1e-2);
}

TEST_P(FamilyDisplay, TheFiftiethPointIsAcceptedAndTheFiftyFirstRefused) {
  add_spread_points(POINT_CAPACITY);
  ASSERT_EQ(point_count, POINT_CAPACITY);
  // While points are added the limit is the plain multiplicity sum. The caps of 8 and 10 in the
  // table of delete cases apply after pick-deletes.
  EXPECT_EQ(order_spinner->float_high(), 50) << "the upper limit has no cap while adding";
  EXPECT_EQ(manipulation_radio->get_int_val(), MODE_SPECIFY);
  click_at(0.5, 0.9);
  EXPECT_EQ(point_count, POINT_CAPACITY);
  // A refused click also ends the adding: the radio leaves MODE_SPECIFY for the program's own idle
  // mode.
  EXPECT_EQ(manipulation_radio->get_int_val(), GetParam().frame->no_manipulation_mode);
  EXPECT_EQ(add_point_request, 1) << "the request stays set";
}

TEST_P(FamilyDisplay, TheLimitCountsTheMultiplicitySum) {
  add_spread_points(10);
  // Nine points of multiplicity 1 and this one make 9 + 41 = 50, so the store is full although
  // only 10 points are stored.
  multiplicities[3] = 41;  // as a point file could bring: sum 50
  click_at(0.5, 0.9);
  EXPECT_EQ(point_count, 10);
  EXPECT_EQ(add_point_request, 1);
  multiplicities[3] = 40;
  // The refused click has left the adding mode, so it must be chosen again before the next click
  // can add a point.
  test::choose_mode(MODE_SPECIFY);
  click_at(0.5, 0.9);
  EXPECT_EQ(point_count, 11) << "sum 49 admits one more";
  EXPECT_EQ(multiplicities[10], 1);
}

TEST_P(FamilyDisplay, AFullStoreRefusesEvenWithALowSum) {
  add_spread_points(POINT_CAPACITY);
  // Half the multiplicities are 0 and half are 1. The sum is then far below the limit, so only the
  // number of stored points can refuse the click.
  for (int i = 0; i < POINT_CAPACITY; ++i) multiplicities[i] = i % 2;  // sum 25
  test::choose_mode(MODE_SPECIFY);
  click_at(0.5, 0.9);
  EXPECT_EQ(point_count, POINT_CAPACITY);
}

// Order limits after pick-deletes: the multiplicity sum, capped per program.
struct DeleteCase {
  const char* name;
  int added;
  int deletes;
  int order_before;
  // One entry for each program, in the order nurbs_curve, bspline_curve, bspline_curve_early: the
  // smaller of the multiplicity sum and the program's cap. Twelve points less one give the sum 11,
  // hence 8, 10 and 8.
  int high[3];         // nurbs_curve, bspline_curve, bspline_curve_early
  int order_after[3];
};

// Every case runs in every program; the program decides which column of the case applies.
class OrderAfterDelete : public ::testing::TestWithParam<std::tuple<Member, DeleteCase>> {};

TEST_P(OrderAfterDelete, FollowsTheSumCappedByTheProgram) {
  auto [member, c] = GetParam();
  start(member);
  add_spread_points(c.added);
  order_spinner->simulate_user_int(c.order_before);
  ASSERT_EQ(order, c.order_before);
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  for (int i = 0; i < c.deletes; ++i) {
    // The points behind a deleted one move down, so index 1 names a different point at each round.
    // It exists each time, because every case has at least two points left before its last delete.
    click_on_point(1);
    // The delete requests a rebuild; the drawing that follows the selection
    // pass in the same frame carries it out where the new count and order
    // admit a vector, else the request waits.
    bool rebuilt = knots_built_point_count == point_count && knots_built_order == order;
    EXPECT_TRUE(rebuilt || recompute_knots == 1) << "delete " << i;
  }
  ASSERT_EQ(point_count, c.added - c.deletes);
  // Picks the column of the case's arrays; a program that is neither of the first two takes the
  // last column.
  int which = member.program == &nurbs_program ? 0 : member.program == &bspline_program ? 1 : 2;
  EXPECT_EQ(order_spinner->float_low(), 2);
  EXPECT_EQ(order_spinner->float_high(), c.high[which]);
  EXPECT_EQ(order, c.order_after[which]);
}

// An order above the new upper limit falls back to the lower one, 2; with
// fewer than two expanded points left the inverted limits give the upper.
const DeleteCase DELETE_CASES[] = {
    {"order5_six_points_one_delete", 6, 1, 5, {5, 5, 5}, {5, 5, 5}},
    {"order5_six_points_two_deletes", 6, 2, 5, {4, 4, 4}, {2, 2, 2}},
    {"order4_twelve_points", 12, 1, 4, {8, 10, 8}, {4, 4, 4}},
    {"order9_twelve_points", 12, 1, 9, {8, 10, 8}, {2, 9, 2}},
    {"three_points_two_deletes", 3, 2, 2, {1, 1, 1}, {1, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Programs, FamilyDisplay, ::testing::ValuesIn(ALL_MEMBERS), member_name);
INSTANTIATE_TEST_SUITE_P(Programs, OrderAfterDelete,
                         ::testing::Combine(::testing::ValuesIn(ALL_MEMBERS),
                                            ::testing::ValuesIn(DELETE_CASES)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class NurbsDisplay : public ::testing::Test {
 protected:
  void SetUp() override { start(NURBS); }
};

TEST_F(NurbsDisplay, APickDeleteShiftsTheMultiplicitiesWithThePoints) {
  add_spread_points(5);
  // The values differ around the deleted index 1, so a shift that missed the multiplicities or
  // took out the wrong entry would show: 2, 3, 1, 4, 1 must become 2, 1, 4, 1.
  int m[] = {2, 3, 1, 4, 1};
  for (int i = 0; i < 5; ++i) multiplicities[i] = m[i];
  // Index 3 before the delete, expected at index 2 after it.
  HomogeneousPoint third = points[3];
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  click_on_point(1);
  ASSERT_EQ(point_count, 4);
  EXPECT_EQ(points[2].xw, third.xw);
  EXPECT_EQ((std::vector<int>(multiplicities, multiplicities + 4)), (std::vector<int>{2, 1, 4, 1}));
  EXPECT_EQ(order_spinner->float_high(), 8) << "sum 8";
  // The new sum already sets the order limit, but the expansion is redone with the rebuild in the
  // next pass, so expanded_count is read after a frame.
  test::run_frame();
  EXPECT_EQ(expanded_count, 8) << "N fell by the deleted point's 3";
}

// Where the unprojection puts the cursor: the plane through the eye, one
// unit in front of the view centre.
Vector3 cursor_in_store(int mx, int my) {
  test::DrawingArea a = test::drawing_area();
  double ndc_x = 2.0 * (mx - a.left) / a.width - 1.0;
  // Window y counts down from the top while normalised y counts up, so it is flipped first: my =
  // a.top gives 1 and the lower edge gives -1.
  double ndc_y = 2.0 * (a.height - (my - a.top)) / a.height - 1.0;
  return {static_cast<float>(view_center.x + ndc_x * aspect * view_radius),
          static_cast<float>(view_center.y + ndc_y * view_radius),
          static_cast<float>(view_center.z + 1.0)};
}

class DragKeepsWeight : public ::testing::TestWithParam<int> {};

TEST_P(DragKeepsWeight, LiveAndAtTheDrop) {
  const int animated = GetParam();
  start(NURBS);
  add_points({{0.3, 0.3}, {0.6, 0.6}});
  HomogeneousPoint p = points[1];
  // All four components are doubled, so the point keeps its place on the screen and can still be
  // picked there, now with weight 2.
  points[1] = {p.xw * 2, p.yw * 2, p.zw * 2, 2};
  invalidate_display_lists();
  test::choose_mode(MODE_REPOSITION);
  checkbox("animate")->simulate_user_int(animated);
  test::run_frame();  // the rebuild the mode change requested
  ASSERT_EQ(recompute_knots, 0);
  test::press_left(px(0.6), py(0.6));
  ASSERT_EQ(drag_index, 1);
  // Moves to another pixel than the later release, so the final checks can tell the drop position
  // from the last live one.
  on_motion(px(0.7), py(0.4));
  if (animated) {
    Vector3 c = cursor_in_store(px(0.7), py(0.4));
    EXPECT_EQ(points[1].w, 2.0f) << "live";
    // The store holds products with the weight; dividing by 2 gives the position to compare with
    // the cursor.
    EXPECT_NEAR(points[1].xw / 2, c.x, 1e-4);
    EXPECT_NEAR(points[1].yw / 2, c.y, 1e-4);
    EXPECT_NEAR(points[1].zw / 2, c.z, 1e-4);
  } else {
    EXPECT_EQ(points[1].xw, p.xw * 2) << "the point waits for the drop";
  }
  test::release_left(px(0.75), py(0.35));
  test::run_frame();
  Vector3 c = cursor_in_store(px(0.75), py(0.35));
  EXPECT_EQ(points[1].w, 2.0f) << "at the drop";
  EXPECT_NEAR(points[1].xw / 2, c.x, 1e-4);
  EXPECT_NEAR(points[1].yw / 2, c.y, 1e-4);
  EXPECT_EQ(recompute_knots, 0) << "a move requests no knot rebuild";
}

INSTANTIATE_TEST_SUITE_P(AnimateOffAndOn, DragKeepsWeight, ::testing::Values(0, 1));

// A loaded point of weight 1e38 at the origin: a drag multiplies the
// cursor's coordinates by 1e38, beyond a float, so the point stays where it
// was and the store still saves a file that loads.
TEST(DragKeepsWeightInRange, APlaceWhoseProductsLeaveAFloatIsNotTaken) {
  start(NURBS);
  add_points({{0.3, 0.3}, {0.6, 0.6}});
  // With this weight a coordinate beyond about 3.4 in size already gives a product above a float's
  // maximum, near 3.4e38.
  points[1] = {0, 0, 0, 1e38f};
  invalidate_display_lists();
  test::choose_mode(MODE_REPOSITION);
  // With "animate" on, both the motion and the release try to store a position, and neither may be
  // taken.
  checkbox("animate")->simulate_user_int(1);
  test::run_frame();
  test::press_left(px(0.5), py(0.5));
  ASSERT_EQ(drag_index, 1);
  on_motion(px(0.9), py(0.1));
  test::release_left(px(0.9), py(0.1));
  test::run_frame();
  EXPECT_EQ(points[1].xw, 0.0f);
  EXPECT_EQ(points[1].w, 1e38f);
  EXPECT_TRUE(point_loads_back(points[1]));
}


TEST_F(NurbsDisplay, APickFillsWWithTheWeightAndAMissWithItsLowerLimit) {
  add_points({{0.3, 0.3}, {0.6, 0.6}});
  HomogeneousPoint p = points[1];
  // The products are scaled along with the weight, so the position is still p's, and the pick must
  // show p.xw in "X:" rather than 2.5 times it.
  points[1] = {p.xw * 2.5f, p.yw * 2.5f, p.zw * 2.5f, 2.5f};
  invalidate_display_lists();
  test::choose_mode(MODE_SET_COORDINATES);
  click_on_point(1);
  EXPECT_EQ(selected_point, 1);
  EXPECT_EQ(coord_w, 2.5f);
  EXPECT_EQ(coord_w_spinner->get_float_val(), 2.5f);
  EXPECT_NEAR(coord_x, p.xw, 1e-5) << "the weight divided out";
  // No point lies under this pixel. The miss clears the selection and sets the coordinate fields
  // back to 0, which "W:" cannot hold.
  click_at(0.1, 0.9);
  EXPECT_EQ(selected_point, -1);
  EXPECT_EQ(coord_w, 0.00001f) << "0 raised to the spinner's lower limit";
  EXPECT_EQ(coord_x, 0.0f);
}

TEST_F(NurbsDisplay, TheCurveAndTheMarksCannotBePicked) {
  add_points({{0.2, 0.7}, {0.45, 0.2}, {0.85, 0.6}});
  show_curve = show_mark_nodes = 1;
  test::run_frame();
  // Order 2: the curve is the polygon; a pixel midway along the first leg.
  auto [x0, y0] = window_of(points[0].xw, points[0].yw);
  auto [x1, y1] = window_of(points[1].xw, points[1].yw);
  test::choose_mode(MODE_SET_COORDINATES);
  // This pixel lies on the drawn curve but away from every control point, so a selection here
  // could come only from the curve or the marks being pickable.
  test::click_left((x0 + x1) / 2, (y0 + y1) / 2);
  EXPECT_EQ(selected_point, -1);
}

}  // namespace
