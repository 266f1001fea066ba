// The family's dispatcher through the real controls: choosing and editing
// single knots, the rebuilds that discard edits, the delete choices, typed
// coordinates and weights, and the spinner speeds.
#include <functional>

#include "bspline/dispatcher.h"
#include "bspline_fixture.h"

namespace {

using namespace bspline_test;

// Six points, order 3, clamped: knots -1, 0, 0, 1, 2, 3, 4, 4, 5.
const std::vector<float> UNIFORM_6_3 = {-1, 0, 0, 1, 2, 3, 4, 4, 5};

// Every test starts from the NURBS program with six points at order 3 and t_3, the first interior
// knot, chosen. SetUp asserts this state, so a later failure points at the action under test and
// not at the start.
class Knots : public ::testing::Test {
 protected:
  void SetUp() override {
    start(NURBS);
    add_spread_points(6);
    // Adding points and changing the order only request a rebuild. The frame at the end of SetUp
    // carries it out, and without it the knots compared below would not be those of order 3.
    order_spinner->simulate_user_int(3);
    show_curve = show_mark_nodes = 1;
    test::run_frame();
    ASSERT_EQ(panel_knot_values(), UNIFORM_6_3);
    ASSERT_EQ(knot_index, 3);
  }
  // The index must be set first: choosing a knot gives the value spinner that knot's neighbours as
  // limits, and the value then goes to the chosen knot. A value outside the neighbours is clamped,
  // so edit_knot(4, 2.5f) works because t_3 = 1 and t_5 = 3 enclose it. No frame is run here, so
  // the caller sees the state before the next pass.
  void edit_knot(int i, float value) {
    knot_index_spinner->simulate_user_int(i);
    knot_value_spinner->simulate_user_float(value);
  }
};

// One text typed into "#knot" and what must follow: the index it ends at, and the value spinner's
// limits and value, which are t[index - 1], t[index + 1] and t[index].
struct KnotChoice {
  const char* typed;
  int index;
  float low, value, high;
};

TEST_F(Knots, ChoosingAKnotShowsItBetweenItsNeighboursAndKeepsEarlierEdits) {
  edit_knot(3, 0.5f);
  // The address is kept so that the end of the test can check that the edited array is still the
  // one in use.
  float* array = panel_knots;
  // The rows run in order on one program and each starts from the index the previous one left. The
  // last row follows "3", so clamping 9 to N - 1 = 5 is a real change of the index.
  const KnotChoice choices[] = {
      {"5", 5, 2, 3, 4},  // a jump of two knots at once
      {"4", 4, 0.5f, 2, 3},  // the edited t_3 is its lower neighbour
      {"3", 3, 0, 0.5f, 2},
      {"9", 5, 2, 3, 4},  // clamped to the range k .. N - 1
  };
  for (const KnotChoice& c : choices) {
    // The frame records the curve's list again. Without it the list deleted by the previous row
    // would still be missing, and the check after the choice would prove nothing.
    test::run_frame();
    ASSERT_TRUE(glIsList(LIST_CURVE));
    ASSERT_TRUE(knot_index_spinner->simulate_user_text(c.typed));
    EXPECT_EQ(knot_index, c.index) << c.typed;
    EXPECT_EQ(knot_value, c.value) << c.typed;
    EXPECT_EQ(knot_value_spinner->get_float_val(), c.value) << c.typed;
    EXPECT_EQ(knot_value_spinner->float_low(), c.low) << c.typed;
    EXPECT_EQ(knot_value_spinner->float_high(), c.high) << c.typed;
    EXPECT_FALSE(glIsList(LIST_CURVE)) << "recorded again at the next pass";
    EXPECT_EQ(recompute_knots, 0) << "no rebuild";
  }
  test::run_frame();
  EXPECT_EQ(panel_knots, array);
  EXPECT_EQ(panel_knots[3], 0.5f) << "the earlier edit stays";
}

// Marks cover the domain knots t_(k-1) .. t_N, so with k = 3 the mark of t_i has index i - 2, and
// t_5 is marks[3]. The chosen knot is captured apart from the ordinary marks, at the same place.
TEST_F(Knots, TheCyanMarkFollowsTheChosenKnot) {
  knot_index_spinner->simulate_user_int(5);
  BlockDrawing d = capture_block(nurbs_frame);
  ASSERT_EQ(d.marks.size(), 5u) << "t_2 .. t_6";
  ASSERT_EQ(d.chosen.size(), 1u);
  EXPECT_EQ(d.chosen[0].x, d.marks[3].x) << "t_5 is the fourth mark";
  EXPECT_EQ(d.chosen[0].y, d.marks[3].y);
}

TEST_F(Knots, AKnotMovedOntoItsNeighbourMakesADoubleKnot) {
  // Taken before the edit, so that the last check can show that the uniform curve did not already
  // pass near point 2.
  std::vector<test::ColoredVertex> uniform = capture_block(nurbs_frame).curve;
  knot_index_spinner->simulate_user_int(4);
  knot_value_spinner->simulate_user_float(0.2f);  // below t_3 = 1: clamped onto it
  EXPECT_EQ(knot_value, 1.0f);
  EXPECT_EQ(panel_knots[3], panel_knots[4]);
  BlockDrawing d = capture_block(nurbs_frame);
  ASSERT_EQ(d.curve.size(), uniform.size());
  // The double knot leaves an empty span between t_3 and t_4, where the basis recursion has a zero
  // knot difference as divisor. A NaN or an infinity from it would turn up in the raw capture.
  for (GLfloat v : d.raw) ASSERT_TRUE(std::isfinite(v));
  // With order 3 a double knot makes the curve pass through a control
  // point: the marks at t_3 = t_4 = 1 both lie on point 2.
  Flat p2 = captured_point(points[2]);
  ASSERT_EQ(d.marks.size(), 5u);
  // Marks 1 and 2 belong to t_3 and t_4, since the first mark is t_2.
  for (int m : {1, 2}) {
    EXPECT_NEAR(d.marks[m].x, p2.x, 1e-2) << "mark " << m;
    EXPECT_NEAR(d.marks[m].y, p2.y, 1e-2) << "mark " << m;
  }
  double nearest = 1e9;
  for (const auto& v : uniform) nearest = std::min(nearest, std::hypot(v.x - p2.x, v.y - p2.y));
  EXPECT_GT(nearest, 5.0) << "the uniform curve keeps away from it";
}

// Each action restores the uniform vector of the current type at the next
// pass, and "#knot" / "value:" show the first interior knot again.
struct RebuildCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
  // must differ from row to row.
  const char* name;
  std::function<void()> prepare;  // before the knot edit
  std::function<void()> act;      // after it
  // The order and the knot type after the action, not before it; the expected vector is computed
  // from them.
  int k;
  int type;
};

// Builds the expected vector independently of the program. For N = 6, k = 3, clamped, the ends are
// -1 and 6 - 3 + 2 = 5, and between them i - 2 is limited to 0 .. 4, which gives 0, 0, 1, 2, 3, 4,
// 4. With k = 4 the result is -1, 0, 0, 0, 1, 2, 3, 3, 3, 4. The unclamped vector is simply t_i =
// i.
std::vector<float> uniform_knots(int N, int k, int type) {
  std::vector<float> t(N + k);
  for (int i = 0; i < N + k; ++i) {
    if (type == KNOT_UNCLAMPED_UNIFORM) t[i] = i;
    else if (i == 0) t[i] = -1;
    else if (i == N + k - 1) t[i] = N - k + 2;
    else t[i] = std::min(std::max(i - k + 1, 0), N - k + 1);
  }
  return t;
}

// The parameter is a row number of the table below, not the row itself.
class Rebuild : public Knots, public ::testing::WithParamInterface<int> {};

// The table is built at the first call, which may come from the naming of the tests. Its actions
// are lambdas, so the controls are looked up only when a test runs them, after SetUp has started
// the program. The index is not range-checked.
const RebuildCase& rebuild_case(int i) {
  static const std::vector<RebuildCase> cases = {
      {"mode", [] {}, [] { test::choose_mode(MODE_REPOSITION); }, 3, KNOT_CLAMPED_UNIFORM},
      {"knot_type", [] {}, [] { knot_type_radio->simulate_user_int(KNOT_UNCLAMPED_UNIFORM); }, 3,
       KNOT_UNCLAMPED_UNIFORM},
      {"order", [] {}, [] { order_spinner->simulate_user_int(4); }, 4, KNOT_CLAMPED_UNIFORM},
      {"typed_coordinates",
       [] {
         // Choosing a mode requests a rebuild of its own. The frame at the end of this step uses
         // it up, so that the knot edit survives until the action and the request seen afterwards
         // comes from the action alone. The other prepare steps do the same.
         test::choose_mode(MODE_SET_COORDINATES);
         click_on_point(2);
         test::run_frame();
       },
       [] { spinner("Y:")->simulate_user_float(1.5f); }, 3, KNOT_CLAMPED_UNIFORM},
      {"weight",
       [] {
         test::choose_mode(NURBS_MODE_SET_WEIGHT);
         click_on_point(2);
         test::run_frame();
       },
       [] { weight_spinner->simulate_user_float(3); }, 3, KNOT_CLAMPED_UNIFORM},
      {"delete_none",
       [] {
         test::choose_mode(MODE_DELETE);
         test::run_frame();
       },
       [] { delete_radio->simulate_user_int(DELETE_SELECTED); }, 3, KNOT_CLAMPED_UNIFORM},
  };
  return cases[i];
}

TEST_P(Rebuild, DiscardsTheKnotEdit) {
  const RebuildCase& c = rebuild_case(GetParam());
  c.prepare();
  edit_knot(4, 2.5f);
  ASSERT_EQ(panel_knots[4], 2.5f);
  c.act();
  // Checked before the frame, because the pass clears the request when it rebuilds.
  EXPECT_EQ(recompute_knots, 1);
  test::run_frame();
  EXPECT_EQ(recompute_knots, 0);
  std::vector<float> expected = uniform_knots(6, c.k, c.type);
  EXPECT_EQ(panel_knot_values(), expected);
  // Whatever the order, t_k is the first interior knot: after the change to order 4 it is t_4 = 1
  // with limits 0 and 2, and for the unclamped type at order 3 it is t_3 = 3 with limits 2 and 4.
  EXPECT_EQ(knot_index, c.k);
  EXPECT_EQ(knot_value, expected[c.k]);
  EXPECT_EQ(knot_value_spinner->float_low(), expected[c.k - 1]);
  EXPECT_EQ(knot_value_spinner->float_high(), expected[c.k + 1]);
}

// Range(0, 6) yields 0 .. 5, one number for each row of the table. A new row does not run until
// the upper bound is raised with it, and a larger bound would index past the vector.
INSTANTIATE_TEST_SUITE_P(Actions, Rebuild, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(rebuild_case(info.param).name);
                         });

TEST_F(Knots, DeleteNoneRebuildsButTheRecordedCurveKeepsItsKnotsUntilAnEdit) {
  test::choose_mode(MODE_DELETE);
  std::vector<test::ColoredVertex> uniform = capture_block(nurbs_frame).curve;
  edit_knot(4, 2.5f);
  std::vector<test::ColoredVertex> edited = capture_block(nurbs_frame).curve;
  ASSERT_EQ(edited.size(), uniform.size());
  // A clamped curve starts and ends on its end points whatever its interior knots are, so a vertex
  // from the middle is compared.
  size_t middle = edited.size() / 2;
  ASSERT_NE(edited[middle].x, uniform[middle].x);
  delete_radio->simulate_user_int(DELETE_SELECTED);  // nothing selected
  delete_radio->simulate_user_int(DELETE_NONE);
  BlockDrawing replay = capture_block(nurbs_frame);
  EXPECT_EQ(panel_knot_values(), UNIFORM_6_3) << "rebuilt";
  EXPECT_EQ(replay.curve[middle].x, edited[middle].x) << "the recorded curve stays";
  // Deleting the lists forces the next pass to record the curve afresh, now from the rebuilt
  // knots. Until then the pass replays the vertices of the edited vector.
  invalidate_display_lists();
  EXPECT_EQ(capture_block(nurbs_frame).curve[middle].x, uniform[middle].x);
}

TEST_F(Knots, UnclampedCurveBeginsAndEndsInsideThePolygon) {
  knot_type_radio->simulate_user_int(KNOT_UNCLAMPED_UNIFORM);
  BlockDrawing d = capture_block(nurbs_frame);
  ASSERT_FALSE(d.curve.empty());
  // Order 3 on uniform knots starts midway between the first two points
  // and ends midway between the last two.
  Flat a = captured_point(points[0]), b = captured_point(points[1]);
  Flat y = captured_point(points[4]), z = captured_point(points[5]);
  // At the first knot of the domain the quadratic basis on uniform knots weighs the first three
  // points 1/2, 1/2 and 0, hence the midpoint.
  EXPECT_NEAR(d.curve.front().x, (a.x + b.x) / 2, 1e-2);
  EXPECT_NEAR(d.curve.front().y, (a.y + b.y) / 2, 1e-2);
  EXPECT_NEAR(d.curve.back().x, (y.x + z.x) / 2, 1e-2);
  EXPECT_NEAR(d.curve.back().y, (y.y + z.y) / 2, 1e-2);
  knot_type_radio->simulate_user_int(KNOT_CLAMPED_UNIFORM);
  d = capture_block(nurbs_frame);
  EXPECT_NEAR(d.curve.front().x, a.x, 1e-2);
  EXPECT_NEAR(d.curve.back().y, z.y, 1e-2);
}

class Dispatcher : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override { start(GetParam()); }
};

// With no points the limits are reset to 2 .. 2 rather than taken from the multiplicity sum 0. The
// pending request stays set, as no frame follows the deletion.
TEST_P(Dispatcher, AllEmptiesTheStoreAndResetsTheOrderLimits) {
  add_spread_points(5);
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  EXPECT_EQ(point_count, 0);
  EXPECT_EQ(order_spinner->float_low(), 2);
  EXPECT_EQ(order_spinner->float_high(), 2);
  EXPECT_EQ(recompute_knots, 1);
  add_spread_points(3);
  EXPECT_EQ(order_spinner->float_high(), 3) << "added points raise it again";
}

TEST_P(Dispatcher, ATypedPositionThatOverflowsWithTheWeightIsNotTaken) {
  add_spread_points(3);
  test::choose_mode(MODE_SET_COORDINATES);
  click_on_point(1);
  ASSERT_EQ(selected_point, 1);
  spinner("W:")->simulate_user_float(100);
  // Copied after the weight is typed, so xw already holds 100 times x. A refused entry must leave
  // exactly this value.
  HomogeneousPoint before = points[1];
  // The weight just typed has requested a rebuild. Clearing the flag by hand lets the last check
  // show that a refused position requests none.
  recompute_knots = 0;
  spinner("X:")->simulate_user_float(1e37f);
  EXPECT_EQ(points[1].xw, before.xw) << "1e37 times 100 does not fit a float";
  EXPECT_TRUE(std::isfinite(points[1].xw));
  EXPECT_EQ(recompute_knots, 0);
}

TEST_P(Dispatcher, TypedWThreeAppliesTheWeightAtTheTypedPosition) {
  add_spread_points(3);
  // Small whole coordinates keep the products exact in a float, so (1, 2, 3) with weight 3 can be
  // compared as 3, 6, 9.
  points[0] = {1, 2, 3, 1};
  // The point was written behind the program's back; the old list would still draw it at its
  // former place, where the click that follows must not look for it.
  invalidate_display_lists();
  Vector3 center = view_center;
  test::choose_mode(MODE_SET_COORDINATES);
  click_on_point(0);
  ASSERT_EQ(selected_point, 0);
  spinner("W:")->simulate_user_float(3);
  EXPECT_EQ(points[0].xw, 3.0f);
  EXPECT_EQ(points[0].yw, 6.0f);
  EXPECT_EQ(points[0].zw, 9.0f);
  EXPECT_EQ(points[0].w, 3.0f);
  spinner("X:")->simulate_user_float(-2);
  EXPECT_EQ(points[0].xw, -6.0f) << "the weight stays with a typed position";
  EXPECT_EQ(points[0].w, 3.0f);
  EXPECT_EQ(view_center.x, center.x) << "no refit";
  EXPECT_EQ(recompute_knots, 1);
}

// The spinners' limits keep W at 0.00001 or more; should "W:" hold less,
// a W that the save would print as 0.000000 is not taken, one just above
// is, and so is a position whose saved line loads back.
TEST_P(Dispatcher, ATypedWeightThatWouldPrintAsZeroIsNotTaken) {
  add_spread_points(3);
  test::choose_mode(MODE_SET_COORDINATES);
  click_on_point(1);
  ASSERT_EQ(selected_point, 1);
  HomogeneousPoint before = points[1];
  // Set directly, because the spinner would raise it to 0.00001. With six decimals 4e-7 prints as
  // 0.000000, while 5.000001e-7 lies just above the rounding boundary and prints as 0.000001.
  coord_w = 4e-7f;
  bspline_control(ID_SET_COORD, *active_bspline_variant);
  EXPECT_EQ(points[1].w, before.w);
  EXPECT_EQ(points[1].xw, before.xw);
  coord_w = 5.000001e-7f;
  bspline_control(ID_SET_COORD, *active_bspline_variant);
  EXPECT_EQ(points[1].w, 5.000001e-7f);
}

TEST_P(Dispatcher, TypedValuesWithoutASelectionChangeNothing) {
  add_spread_points(3);
  std::vector<HomogeneousPoint> before(points, points + 3);
  test::choose_mode(MODE_SET_COORDINATES);
  // Carries out the rebuild requested by the mode change, so that the final 0 shows that the typed
  // values asked for none.
  test::run_frame();
  spinner("X:")->simulate_user_float(4);
  spinner("W:")->simulate_user_float(7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(points[i].xw, before[i].xw);
  EXPECT_EQ(recompute_knots, 0);
}

TEST_P(Dispatcher, SpinnerSpeedReachesTheListedSpinnersOnly) {
  float start_speed = speed_spinner->speed();
  speed_spinner->simulate_user_float(0.25f);
  for (GLUI_Spinner* s : {factor_spinner, order_spinner, subdiv_spinner, knot_value_spinner,
                          knot_index_spinner, coord_x_spinner, coord_y_spinner, coord_z_spinner,
                          coord_w_spinner})
    EXPECT_EQ(s->speed(), 0.25f) << s->label();
  // The pointer is null in the programs that have no "weight:" spinner.
  if (weight_spinner) {
    EXPECT_EQ(weight_spinner->speed(), 0.25f);
  }
  EXPECT_EQ(speed_spinner->speed(), start_speed);
}

TEST_P(Dispatcher, ExportAndSubdivAndResetView) {
  const BsplineVariant& v = *active_bspline_variant;
  bspline_control(ID_EXPORT_CADL, v);
  EXPECT_EQ(export_request, 1);
  add_spread_points(3);
  show_curve = 1;
  test::run_frame();
  ASSERT_TRUE(glIsList(LIST_CURVE));
  subdiv_spinner->simulate_user_int(7);
  EXPECT_FALSE(glIsList(LIST_CURVE));
  // Three points at order 2 with 7 curve points give 6 segments, each captured as two vertices.
  EXPECT_EQ(capture_block(*GetParam().frame).curve.size(), 2u * 6);
  translation[0] = 3;
  rotation[1] = 0.5f;
  test::find_control<GLUI_Button>(right_glui, "Reset view")->simulate_click();
  EXPECT_EQ(translation[0], 0.0f);
  EXPECT_EQ(rotation[1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Programs, Dispatcher, ::testing::ValuesIn(ALL_MEMBERS), member_name);

TEST(NurbsWeight, WeightChangesTheSelectedPointsWeightAndKeepsItsPosition) {
  start(NURBS);
  add_spread_points(3);
  HomogeneousPoint p = points[1];
  test::choose_mode(NURBS_MODE_SET_WEIGHT);
  weight_spinner->simulate_user_float(2);
  EXPECT_EQ(points[1].w, 1.0f) << "nothing selected: nothing changes";
  click_on_point(1);
  ASSERT_EQ(selected_point, 1);
  weight_spinner->simulate_user_float(2.5f);
  EXPECT_EQ(coord_w, 2.5f);
  EXPECT_EQ(points[1].w, 2.5f);
  // The weight was 1, so p holds the plain position, and the stored products must be that position
  // times the new weight.
  EXPECT_EQ(points[1].xw, p.xw * 2.5f);
  EXPECT_EQ(points[1].yw, p.yw * 2.5f);
  EXPECT_EQ(points[1].zw, p.zw * 2.5f);
  EXPECT_EQ(recompute_knots, 1);
}

TEST(NurbsWeight, AHeavierPointPullsTheCurve) {
  start(NURBS);
  add_spread_points(5);
  order_spinner->simulate_user_int(3);
  show_curve = 1;
  Flat target = captured_point(points[2]);
  // Captures the curve anew at each call, so the same lambda measures it before and after the
  // weight change. The target stays valid because a weight does not move the point.
  auto nearest = [&] {
    double d = 1e9;
    for (const auto& v : capture_block(nurbs_frame).curve)
      d = std::min(d, std::hypot(v.x - target.x, v.y - target.y));
    return d;
  };
  double light = nearest();
  test::choose_mode(NURBS_MODE_SET_WEIGHT);
  click_on_point(2);
  weight_spinner->simulate_user_float(4);
  // Where point 2 is strongest, its basis value is 3/4 and its neighbours' are 1/8 each. Weight 4
  // raises the divisor from 1 to 4 * 3/4 + 1/4 = 3.25, so the distance falls to about 0.31 of the
  // former one, well under a half.
  EXPECT_LT(nearest(), light / 2);
}

}  // namespace
