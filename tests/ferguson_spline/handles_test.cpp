// The tangent handles of clamped ends in the real ferguson_spline window:
// where they start, picking, dragging with and without "animate", the
// highlight, and what a selected handle leaves untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/ferguson.h"
#include "ferguson_fixture.h"

namespace {

using test::ColoredVertex;
using test::Pixel;

// Five points with unequal, asymmetric coordinates, so that a swapped end,
// axis or sign shows.
const std::vector<HomogeneousPoint> FIVE = {
    {-3, -1, 0.5f, 1}, {-1, 2, 0.25f, 1}, {1.5f, 1, -0.5f, 1}, {3, -1.5f, 0.75f, 1},
    {4.5f, 1, -0.25f, 1}};

// One end of the curve: its radio group, its handle name, its end point,
// and the hand-computed start tangent and handle tip for FIVE.
struct HandleEnd {
  const char* name;
  // A pointer to the global pointer, because the address is known at static initialization while
  // the control itself is read only after test::start has run in SetUp.
  GLUI_RadioGroup** radio;
  // The value that selected_point and drag_index take when this handle is picked, in place of a
  // point index.
  int pick_name;
  int end_index;
  Vector3 start_tangent;  // first: P_1 - P_2; last: P_(n-3) - P_(n-2)
  Vector3 tip;            // end point + start tangent
};
void PrintTo(const HandleEnd& end, std::ostream* os) { *os << end.name << " end"; }

// P_1 - P_2 = (-1 - 1.5, 2 - 1, 0.25 + 0.5) = (-2.5, 1, 0.75); added to P_0 = (-3, -1, 0.5) it
// gives the tip (-5.5, 0, 1.25).
const HandleEnd FIRST_END = {"first", &first_condition_radio, PICK_FIRST_HANDLE, 0,
                             {-2.5f, 1, 0.75f}, {-5.5f, 0, 1.25f}};
// With n = 5 the chord is P_2 - P_3 = (1.5 - 3, 1 + 1.5, -0.5 - 0.75) = (-1.5, 2.5, -1.25); added
// to P_4 = (4.5, 1, -0.25) it gives the tip (3, 3.5, -1.5).
const HandleEnd LAST_END = {"last", &last_condition_radio, PICK_LAST_HANDLE, 4,
                            {-1.5f, 2.5f, -1.25f}, {3, 3.5f, -1.5f}};

// Buttons count from 0 in creation order: natural, quadratic, not a knot, Bessel, parabola,
// clamped. Inserting a kind in that list shifts this number.
constexpr int CLAMPED_BUTTON = 5;
constexpr int NATURAL_BUTTON = 0;
// Pixel rounding and the unprojection's arithmetic differ from the exact
// inverse of the view by far less than this, in stored units.
constexpr float UNPROJECTION_TOLERANCE = 1e-4f;
// Capture-pass window coordinates of a hand-projected point.
constexpr double WINDOW_TOLERANCE = 0.05;

// Returns a reference to the live global, so a test that compares before and after must copy the
// result into its own Vector3 first.
Vector3& tangent_at(const HandleEnd& end) {
  return end.pick_name == PICK_FIRST_HANDLE ? boundary_conditions.first_tangent
                                            : boundary_conditions.last_tangent;
}

// Each test runs once per end. SetUp leaves five points stored, the curve shown and only the end
// under test clamped, so one handle is on screen.
class FergusonHandles : public ::testing::TestWithParam<HandleEnd> {
 protected:
  void SetUp() override {
    test::start(ferguson_program);
    // The points come before the clamped choice so that the start tangent is derived at once; with
    // fewer than three points it would stay zero.
    test::store_points(FIVE);
    test::find_control<GLUI_Checkbox>(right_glui, "Ferguson spline")->simulate_user_int(1);
    (*GetParam().radio)->simulate_user_int(CLAMPED_BUTTON);
  }
  const HandleEnd& end() const { return GetParam(); }
  // Uses the constant start tip, not the live tangent, so it hits the handle only until a drag
  // moves the handle or its end point.
  Pixel tip_pixel() const { return test::pixel_of(end().tip.x, end().tip.y); }
  // Each call captures a new frame. Checks that must agree on one frame keep the returned Capture
  // instead of calling the helpers below again.
  test::Capture capture() { return test::capture_frame(ferguson_frame); }
  std::vector<ColoredVertex> curve_lines() {
    return test::vertices_in(capture(), GL_LINE_TOKEN, 1, 0.1f, 0.2f);
  }
  // With the point token this yields the handle's tip, with the line token the two ends of the
  // line from the end point to the tip.
  std::vector<ColoredVertex> magenta(GLenum token) {
    return test::vertices_in(capture(), token, 1, 0, 1);
  }
  void expect_at(const ColoredVertex& v, float x, float y) {
    test::WindowXY w = test::captured_xy(x, y);
    EXPECT_NEAR(v.x, w.x, WINDOW_TOLERANCE);
    EXPECT_NEAR(v.y, w.y, WINDOW_TOLERANCE);
  }
  void press_on_tip() { test::press_left(tip_pixel().x, tip_pixel().y); }
};

TEST_P(FergusonHandles, ClampedStartsTheTangentFromTheReversedInnerChordAndDrawsTheHandleThere) {
  Vector3 t = tangent_at(end());
  // Exact comparison works because the coordinates of FIVE are multiples of 0.25, which floats
  // subtract without rounding.
  EXPECT_EQ(t.x, end().start_tangent.x);
  EXPECT_EQ(t.y, end().start_tangent.y);
  EXPECT_EQ(t.z, end().start_tangent.z);

  auto tips = magenta(GL_POINT_TOKEN);
  ASSERT_EQ(tips.size(), 1u) << "one handle: the other end is natural";
  expect_at(tips[0], end().tip.x, end().tip.y);
  auto line = magenta(GL_LINE_TOKEN);
  ASSERT_EQ(line.size(), 2u);
  const HomogeneousPoint& p = FIVE[end().end_index];
  expect_at(line[0], p.xw, p.yw);
  expect_at(line[1], end().tip.x, end().tip.y);
  // The solved value has been through the solver's arithmetic, so a few units in the last place
  // are allowed here, unlike in the exact checks above.
  EXPECT_FLOAT_EQ(tangents[end().end_index].x, t.x) << "the solved tangent is the prescribed one";
  EXPECT_FLOAT_EQ(tangents[end().end_index].y, t.y);
  EXPECT_FLOAT_EQ(tangents[end().end_index].z, t.z);
}

TEST_P(FergusonHandles, ASetCoordinatesPickShowsTheHandleNumberAndZerosAndTypingChangesNothing) {
  test::choose_mode(MODE_SET_COORDINATES);
  Pixel p1 = test::pixel_of(FIVE[1].xw, FIVE[1].yw);
  // A data point is picked first to fill the spinners with nonzero values; otherwise the zeros
  // expected after the handle pick could be left over from the start.
  test::click_left(p1.x, p1.y);
  ASSERT_EQ(selected_point, 1);
  ASSERT_NE(coord_x_spinner->get_float_val(), 0.0f) << "a point pick shows its coordinates";

  test::click_left(tip_pixel().x, tip_pixel().y);
  EXPECT_EQ(selected_point, end().pick_name);
  std::string label = "# " + std::to_string(end().pick_name);
  EXPECT_EQ(coord_label, label);
  EXPECT_EQ(coord_label_text->text(), label);
  for (GLUI_Spinner* s : {coord_x_spinner, coord_y_spinner, coord_z_spinner})
    EXPECT_EQ(s->get_float_val(), 0.0f) << s->label();
  EXPECT_EQ(selected_weight, 0.0f);

  Vector3 centre = view_center;
  Vector3 tangent = tangent_at(end());
  test::find_control<GLUI_Spinner>(right_glui, "X:")->simulate_user_float(2.5f);
  test::find_control<GLUI_Spinner>(right_glui, "Z:")->simulate_user_float(-1.5f);
  // The handle's number stands in selected_point where a point index usually does, so typing must
  // not be taken as an edit of a point.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(points[i].xw, FIVE[i].xw) << "point " << i;
  EXPECT_EQ(tangent_at(end()).x, tangent.x);
  EXPECT_EQ(view_center.x, centre.x) << "no refit";
  EXPECT_EQ(view_center.y, centre.y);
  EXPECT_TRUE(glIsList(LIST_CURVE)) << "the lists stay";
  EXPECT_EQ(selected_point, end().pick_name) << "the selection stays";
}

TEST_P(FergusonHandles, AHandleIsNeverDeleted) {
  test::choose_mode(MODE_DELETE);
  // A deletion can be triggered from either side: by a pick while "selected" is on, and by
  // choosing "selected" while something is picked. The click tries the first way, the radio calls
  // after it the second.
  delete_radio->simulate_user_int(DELETE_SELECTED);
  test::click_left(tip_pixel().x, tip_pixel().y);
  EXPECT_EQ(selected_point, end().pick_name);
  EXPECT_EQ(point_count, 5);
  delete_radio->simulate_user_int(DELETE_NONE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  EXPECT_EQ(point_count, 5) << "choosing \"selected\" again deletes nothing either";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(points[i].yw, FIVE[i].yw) << "point " << i;
  EXPECT_EQ(magenta(GL_POINT_TOKEN).size(), 1u) << "the handle is still drawn";
}

TEST_P(FergusonHandles, WithTheCurveOffNoHandleIsDrawnOrPicked) {
  test::find_control<GLUI_Checkbox>(right_glui, "Ferguson spline")->simulate_user_int(0);
  auto drawn = test::captured_vertices(capture().buffer, GL_POINT_TOKEN);
  EXPECT_EQ(drawn.size(), 5u) << "only the data points";
  test::choose_mode(MODE_SET_COORDINATES);
  test::click_left(tip_pixel().x, tip_pixel().y);
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
  test::choose_mode(MODE_REPOSITION);
  press_on_tip();
  EXPECT_EQ(drag_index, -1) << "nothing to drag there";
}

TEST_P(FergusonHandles, ADragWithoutAnimateShowsAYellowBandFromTheEndPointAndSetsTheTangentAtRelease) {
  auto curve_before = curve_lines();
  Vector3 tangent_before = tangent_at(end());
  test::choose_mode(MODE_REPOSITION);
  drag_origin = {0, 0, 0, 0};  // as no earlier drag has left it
  press_on_tip();
  ASSERT_EQ(drag_index, end().pick_name);
  EXPECT_EQ(selected_point, end().pick_name);
  const HomogeneousPoint& p = FIVE[end().end_index];
  EXPECT_EQ(drag_origin.xw, p.xw);
  EXPECT_EQ(drag_origin.yw, p.yw);
  EXPECT_EQ(drag_origin.zw, p.zw);
  EXPECT_EQ(drag_origin.w, 1.0f) << "the band starts at a finite point";

  // First end: from (-5.5, 0) to about (-4, -2). Last end: from (3, 3.5) to about (4.5, 1.5). The
  // position is rounded to a pixel.
  Pixel to = test::pixel_of(end().tip.x + 1.5f, end().tip.y - 2);
  on_motion(to.x, to.y);
  test::Capture during = capture();
  auto band = test::vertices_in(during, GL_LINE_TOKEN, 1, 1, 0);
  ASSERT_EQ(band.size(), 2u) << "one yellow line";
  expect_at(band[0], p.xw, p.yw);
  // The capture pass unprojects the cursor through its own viewport.
  test::WindowXY band_end = test::captured_xy(drag_point.xw, drag_point.yw);
  EXPECT_NEAR(band[1].x, band_end.x, WINDOW_TOLERANCE);
  EXPECT_NEAR(band[1].y, band_end.y, WINDOW_TOLERANCE);
  EXPECT_EQ(tangent_at(end()).x, tangent_before.x) << "the tangent waits for the release";
  auto curve_during = curve_lines();
  ASSERT_EQ(curve_during.size(), curve_before.size());
  for (size_t i = 0; i < curve_before.size(); ++i) ASSERT_EQ(curve_during[i].y, curve_before[i].y);

  // Released at the pixel of the last motion, so the expected tangent is the unprojected cursor
  // minus the end point, checked on all three axes.
  test::release_left(to.x, to.y);
  Vector3 cursor = test::unprojection_of(to);
  test::WindowXY w = test::captured_xy(cursor.x, cursor.y);
  EXPECT_EQ(drag_index, -1);
  EXPECT_EQ(selected_point, -1);
  EXPECT_EQ(reposition_state, REPOSITION_WAITING);
  Vector3 t = tangent_at(end());
  EXPECT_NEAR(t.x, cursor.x - p.xw, UNPROJECTION_TOLERANCE);
  EXPECT_NEAR(t.y, cursor.y - p.yw, UNPROJECTION_TOLERANCE);
  EXPECT_NEAR(t.z, cursor.z - p.zw, UNPROJECTION_TOLERANCE);
  auto curve_after = curve_lines();
  ASSERT_EQ(curve_after.size(), curve_before.size());
  // The largest shift of a vertex between the two frames. One clear move of more than 5 window
  // units is enough, because vertices near the far end may hardly change.
  double moved = 0;
  for (size_t i = 0; i < curve_before.size(); ++i)
    moved = std::max(moved, std::hypot(double{curve_after[i].x} - curve_before[i].x,
                                       curve_after[i].y - curve_before[i].y));
  EXPECT_GT(moved, 5) << "the curve changes at the release";
  auto tips = magenta(GL_POINT_TOKEN);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NEAR(tips[0].x, w.x, 0.1) << "the handle sits at the drop";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(points[i].xw, FIVE[i].xw) << "no point moved";
}

TEST_P(FergusonHandles, ADragWithAnimateMovesTheHandleAndTheCurveWithTheCursor) {
  auto curve_before = curve_lines();
  test::choose_mode(MODE_REPOSITION);
  animate_checkbox->simulate_user_int(1);
  press_on_tip();
  ASSERT_EQ(drag_index, end().pick_name);
  const HomogeneousPoint& p = FIVE[end().end_index];
  // Two motions without a release show that the handle keeps following, not only that it jumps
  // once. For the first end the target heights are -1 and -2.5, for the last 2.5 and 1.
  for (float dy : {-1.0f, -2.5f}) {
    Pixel to = test::pixel_of(end().tip.x + 1, end().tip.y + dy);
    on_motion(to.x, to.y);
    Vector3 cursor = test::unprojection_of(to);
    // Checked before the capture, because the capture pass moves the handle again to the cursor as
    // seen in its own viewport.
    EXPECT_NEAR(tangent_at(end()).y, cursor.y - p.yw, UNPROJECTION_TOLERANCE);
    test::Capture frame = capture();
    EXPECT_TRUE(test::vertices_in(frame, GL_LINE_TOKEN, 1, 1, 0).empty()) << "no band";
    auto tips = test::vertices_in(frame, GL_POINT_TOKEN, 1, 0, 1);
    ASSERT_EQ(tips.size(), 1u);
    // The capture pass moved the handle to the cursor as its own
    // viewport unprojects it.
    test::WindowXY w = test::captured_xy(drag_point.xw, drag_point.yw);
    EXPECT_NEAR(tips[0].x, w.x, WINDOW_TOLERANCE);
    EXPECT_NEAR(tips[0].y, w.y, WINDOW_TOLERANCE);
  }
  auto curve_during = curve_lines();
  ASSERT_EQ(curve_during.size(), curve_before.size());
  // Four segments share the vertices equally, so 1/8 and 7/8 of the list lie midway in the first
  // and the last segment: of 400 vertices, 50 and 350. The curve's own ends stay on the data
  // points and would show no change.
  size_t middle_of_end_segment = end().end_index == 0 ? curve_before.size() / 8
                                                      : curve_before.size() * 7 / 8;
  EXPECT_NE(curve_during[middle_of_end_segment].y, curve_before[middle_of_end_segment].y)
      << "the curve follows before the release";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(points[i].yw, FIVE[i].yw) << "no point moved";
}

TEST_P(FergusonHandles, ASelectedHandleIsMarkedAtItsTipWhileDataPointsShow) {
  test::choose_mode(MODE_SET_COORDINATES);
  test::click_left(tip_pixel().x, tip_pixel().y);
  ASSERT_EQ(selected_point, end().pick_name);
  // A lambda, not a stored list, so that each call captures the state after the latest change.
  auto green = [&] { return test::vertices_in(capture(), GL_POINT_TOKEN, 0, 1, 0); };
  auto marks = green();
  ASSERT_EQ(marks.size(), 1u);
  expect_at(marks[0], end().tip.x, end().tip.y);

  // Neither another kind nor a hidden curve moves the mark.
  (*end().radio)->simulate_user_int(NATURAL_BUTTON);
  test::find_control<GLUI_Checkbox>(right_glui, "Ferguson spline")->simulate_user_int(0);
  marks = green();
  ASSERT_EQ(marks.size(), 1u);
  expect_at(marks[0], end().tip.x, end().tip.y);

  test::find_control<GLUI_Checkbox>(right_glui, "data points")->simulate_user_int(0);
  EXPECT_TRUE(green().empty());
}

TEST_P(FergusonHandles, MovingTheEndPointCarriesItsHandleAlong) {
  test::choose_mode(MODE_REPOSITION);
  animate_checkbox->simulate_user_int(1);
  const HomogeneousPoint& p = FIVE[end().end_index];
  Pixel from = test::pixel_of(p.xw, p.yw);
  test::press_left(from.x, from.y);
  ASSERT_EQ(drag_index, end().end_index);
  Pixel to = test::pixel_of(p.xw + 0.5f, p.yw - 1);
  on_motion(to.x, to.y);
  test::release_left(to.x, to.y);
  Vector3 t = tangent_at(end());
  EXPECT_EQ(t.x, end().start_tangent.x) << "the tangent stays the same vector";
  EXPECT_EQ(t.y, end().start_tangent.y);
  // Read from the store and not from the requested position, which pixel rounding misses slightly.
  const HomogeneousPoint& moved = points[end().end_index];
  auto tips = magenta(GL_POINT_TOKEN);
  ASSERT_EQ(tips.size(), 1u);
  expect_at(tips[0], moved.xw + t.x, moved.yw + t.y);
}

// The first handle's tip needs only the store's first element, which keeps
// P_0 after "all"; the last handle has no end point in an empty store.
TEST_P(FergusonHandles, AfterAllPointsAreDeletedOnlyTheFirstHandleKeepsItsMark) {
  test::choose_mode(MODE_DELETE);
  test::click_left(tip_pixel().x, tip_pixel().y);
  ASSERT_EQ(selected_point, end().pick_name);
  delete_radio->simulate_user_int(DELETE_ALL);
  EXPECT_EQ(point_count, 0);
  EXPECT_EQ(selected_point, end().pick_name) << "\"all\" keeps the selection";
  test::Capture frame = capture();
  // Runs before the early return so that both ends are checked for infinities and NaNs from an
  // empty store.
  for (float v : frame.buffer) EXPECT_TRUE(std::isfinite(v));
  auto drawn = test::captured_vertices(frame.buffer, GL_POINT_TOKEN);
  if (end().pick_name == PICK_LAST_HANDLE) {
    EXPECT_TRUE(drawn.empty());
    return;
  }
  ASSERT_EQ(drawn.size(), 1u) << "only the mark: no point, curve or handle is left";
  EXPECT_TRUE(test::same_color(drawn[0], {0, 1, 0}));
  expect_at(drawn[0], end().tip.x, end().tip.y);

  show_points = 0;
  EXPECT_TRUE(test::captured_vertices(capture().buffer, GL_POINT_TOKEN).empty())
      << "the mark follows \"data points\"";
}

INSTANTIATE_TEST_SUITE_P(BothEnds, FergusonHandles, ::testing::Values(FIRST_END, LAST_END),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Clamped chosen before three points exist ---------------------------------------

class FergusonEarlyClamped : public ::testing::Test {
 protected:
  void SetUp() override { test::start(ferguson_program); }
  // A real click in "specify" at a stored position.
  void click_point_at(float x, float y) {
    test::choose_mode(MODE_SPECIFY);
    Pixel p = test::pixel_of(x, y);
    test::click_left(p.x, p.y);
  }
};

TEST_F(FergusonEarlyClamped, TheTangentStartsAsZeroAndTheThirdPointGivesItTheStartRule) {
  click_point_at(-3, -1);
  click_point_at(-1, 2);
  // With two points there is no P_2, so the rule cannot be applied yet and both tangents wait at
  // zero.
  first_condition_radio->simulate_user_int(CLAMPED_BUTTON);
  last_condition_radio->simulate_user_int(CLAMPED_BUTTON);
  for (const Vector3& t : {boundary_conditions.first_tangent, boundary_conditions.last_tangent}) {
    EXPECT_EQ(t.x, 0.0f);
    EXPECT_EQ(t.y, 0.0f);
    EXPECT_EQ(t.z, 0.0f);
  }
  click_point_at(2, 1);
  ASSERT_EQ(point_count, 3);
  const BoundaryConditions& bc = boundary_conditions;
  // Compared with the stored points because clicks are rounded to pixels; the values are near (-1
  // - 2, 2 - 1) = (-3, 1).
  EXPECT_EQ(bc.first_tangent.x, points[1].xw - points[2].xw) << "P_1 - P_2";
  EXPECT_EQ(bc.first_tangent.y, points[1].yw - points[2].yw);
  EXPECT_EQ(bc.last_tangent.x, points[0].xw - points[1].xw) << "P_(n-3) - P_(n-2)";
  EXPECT_EQ(bc.last_tangent.y, points[0].yw - points[1].yw);
  Vector3 first = bc.first_tangent;
  click_point_at(4, -2);
  EXPECT_EQ(bc.first_tangent.x, first.x) << "later points leave it alone";
}

TEST_F(FergusonEarlyClamped, AStartedTangentIsNotRestartedWhenTheStoreRefillsToThreePoints) {
  test::store_points(FIVE);
  first_condition_radio->simulate_user_int(CLAMPED_BUTTON);
  Vector3 started = boundary_conditions.first_tangent;
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  click_point_at(-2, 0);
  click_point_at(0, 3);
  // Applying the rule again would give about (0 - 2, 3 + 1) = (-2, 4) instead of the kept (-2.5,
  // 1), so a restart would show on both axes.
  click_point_at(2, -1);
  ASSERT_EQ(point_count, 3);
  EXPECT_EQ(boundary_conditions.first_tangent.x, started.x);
  EXPECT_EQ(boundary_conditions.first_tangent.y, started.y);
}

TEST_F(FergusonEarlyClamped, ALoadThatBringsThePointsGivesThePendingTangentItsStartRule) {
  click_point_at(-3, -1);
  first_condition_radio->simulate_user_int(CLAMPED_BUTTON);
  ASSERT_EQ(boundary_conditions.first_tangent.x, 0.0f);
  // A load replaces the store; the next drawing of the curve starts the
  // tangent from the loaded points.
  test::store_points(FIVE);
  // Set directly, so no control callback can start the tangent; the drawing in run_frame has to do
  // it.
  show_curve = 1;
  test::run_frame();
  EXPECT_EQ(boundary_conditions.first_tangent.x, points[1].xw - points[2].xw);
  EXPECT_EQ(boundary_conditions.first_tangent.y, points[1].yw - points[2].yw);
  // Started once: emptying and refilling the store leaves it alone.
  Vector3 started = boundary_conditions.first_tangent;
  // Empties the store without the delete control. A restart from the three clicks would give x
  // near -2, not -2.5.
  point_count = 0;
  click_point_at(-2, 0);
  click_point_at(0, 3);
  click_point_at(2, -1);
  EXPECT_EQ(boundary_conditions.first_tangent.x, started.x);
}

TEST_F(FergusonEarlyClamped, NoHandleOrCurveShowsBelowThreePointsAndTheThirdBringsThemAll) {
  // Both displays are on from the beginning, so the lack of lines at two points comes from the
  // point count and not from a switch.
  show_curve = show_tangents = 1;
  first_condition_radio->simulate_user_int(CLAMPED_BUTTON);
  click_point_at(-3, -1);
  click_point_at(-1, 2);
  test::Capture two = test::capture_frame(ferguson_frame);
  EXPECT_TRUE(test::captured_vertices(two.buffer, GL_LINE_TOKEN).empty());
  EXPECT_EQ(test::captured_vertices(two.buffer, GL_POINT_TOKEN).size(), 2u);
  click_point_at(2, 1);
  test::Capture three = test::capture_frame(ferguson_frame);
  EXPECT_FALSE(test::vertices_in(three, GL_LINE_TOKEN, 1, 0.1f, 0.2f).empty()) << "curve";
  EXPECT_EQ(test::vertices_in(three, GL_POINT_TOKEN, 1, 0, 1).size(), 1u) << "handle";
  // A captured line gives two vertices, so one tangent vector at each of three points makes six.
  EXPECT_EQ(test::vertices_in(three, GL_LINE_TOKEN, 0.89f, 0.47f, 0.109f).size(), 6u)
      << "three tangent vectors";
}

}  // namespace
