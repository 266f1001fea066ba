// hermite_arc in its real window: what its block draws, which handle a
// pick takes where handles overlap, handle drags with and without
// "animate", the Bezier form against the sampled arc, and its dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "apps/hermite_arc/hermite_arc_program.h"
#include "curves/curves_state.h"
#include "tests/overhauser_spline/curve_program_fixture.h"

namespace {

using test::Capture;
using test::ColoredVertex;
using test::Strip;

// Colours identify the parts of a captured frame, but not alone: red is used for handles 0 and 2
// and for the rubber band, yellow for handles 1 and 3 and the tangent segments. Searches therefore
// name the token type as well.
constexpr test::Rgb3 RED = {1, 0, 0};
constexpr test::Rgb3 YELLOW = {1, 1, 0};
constexpr test::Rgb3 ARC = {0, 0.8f, 0.9019608f};
constexpr test::Rgb3 MAGENTA = {1, 0, 1};
constexpr test::Rgb3 MARK = {0, 1, 0};
constexpr test::Rgb3 DATA_POINT = {0.89f, 0.47f, 0.109f};
// Single-precision rounding of stored positions, in capture pixels.
constexpr double END_TOLERANCE = 0.05;
// A vertex of the GLU Bezier drawing lies on the cubic; the sampled arc of
// 2000 samples is within this many capture pixels of every such vertex.
constexpr double COINCIDE_TOLERANCE = 0.25;

// The program's own mouse callback, as GLUT would call it.
void press_left(int x, int y) { on_mouse_hermite_arc(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y); }
// A drag ends here; tests release at the position of their last motion, so both events give the
// same cursor point.
void release_left(int x, int y) { on_mouse_hermite_arc(GLUT_LEFT_BUTTON, GLUT_UP, x, y); }
void click_left(int x, int y) {
  press_left(x, y);
  release_left(x, y);
}
void press_right(int x, int y) { on_mouse_hermite_arc(GLUT_RIGHT_BUTTON, GLUT_DOWN, x, y); }

// The handles the program starts with, as xw, yw, zw, w. Entries 0 and 2 are the ends of the arc,
// 1 and 3 the tips of the tangent segments that begin there. Since w is 1, the tests use xw and yw
// directly as positions.
const HomogeneousPoint START_HANDLES[4] = {
    {-3, 0, 0, 1}, {-1, 3, 0, 1}, {1, 1, 0, 1}, {4, -3, 0, 1}};

// The tests read and write the program's global state (points, selection, armed modes) directly,
// so each one starts the program again in SetUp and counts on finding START_HANDLES, the
// reposition mode and "animate" off.
class HermiteArc : public ::testing::Test {
 protected:
  void SetUp() override { test::start(hermite_arc_program); }

  Capture capture() { return test::capture_frame(hermite_arc_frame); }
  // Takes x and y in the curve's own coordinates and converts them to capture pixels, the unit of
  // both the vertex and END_TOLERANCE. Depth is not compared.
  static void expect_at(const ColoredVertex& v, float x, float y, const std::string& what) {
    test::WindowXY at = test::captured_xy(x, y);
    EXPECT_NEAR(v.x, at.x, END_TOLERANCE) << what;
    EXPECT_NEAR(v.y, at.y, END_TOLERANCE) << what;
  }
  // Uses the handle's present position, not its start position, so a test that moves a handle has
  // to ask again afterwards.
  static test::Pixel pixel_of_handle(int i) { return test::pixel_of(points[i].xw, points[i].yw); }
  // Finds the checkbox by its visible label in the right panel, so renaming a label there breaks
  // these tests; a value of 0 unticks it.
  void tick(const char* label, int value = 1) {
    test::find_control<GLUI_Checkbox>(right_glui, label)->simulate_user_int(value);
  }
};

// Checks the first frame after the start. Feedback keeps drawing order, so the sequence of the
// captured point vertices is the order in which the handles were drawn.
TEST_F(HermiteArc, DrawsTheHandlesInPickOrderTheTangentSegmentsAndTheArc) {
  Capture frame = capture();
  std::vector<ColoredVertex> handles = test::captured_vertices(frame.buffer, GL_POINT_TOKEN);
  ASSERT_EQ(handles.size(), 4u) << "four handles, no data points";
  // Both arc ends come before both tips; the overlap test below relies on the same order for
  // picking.
  const int order[4] = {0, 2, 1, 3};
  for (int k = 0; k < 4; ++k) {
    int i = order[k];
    EXPECT_TRUE(test::same_color(handles[k], i % 2 == 0 ? RED : YELLOW)) << "handle " << i;
    expect_at(handles[k], START_HANDLES[i].xw, START_HANDLES[i].yw, "handle " + std::to_string(i));
  }
  std::vector<ColoredVertex> segments = test::vertices_in(frame, GL_LINE_TOKEN, YELLOW);
  // Two separate segments with two vertices each, 0 to 1 and 2 to 3, so vertex k belongs to handle
  // k.
  ASSERT_EQ(segments.size(), 4u);
  for (int k = 0; k < 4; ++k)
    expect_at(segments[k], START_HANDLES[k].xw, START_HANDLES[k].yw, "segment end " + std::to_string(k));
  std::vector<Strip> arc = test::strips_in(frame, ARC);
  ASSERT_EQ(arc.size(), 1u);
  // The count is the "subdiv" value at the start: it counts the vertices of the strip, not the
  // pieces between them.
  EXPECT_EQ(arc[0].vertices.size(), 100u);
  expect_at(arc[0].vertices.front(), -3, 0, "arc start");
  expect_at(arc[0].vertices.back(), 1, 1, "arc end");
  EXPECT_TRUE(test::vertices_in(frame, GL_POINT_TOKEN, DATA_POINT).empty());
  EXPECT_TRUE(test::strips_in(frame, MAGENTA).empty()) << "no Bezier arc until it is ticked";
}

// Handle 3 is selected first because the mark is drawn only for a selection; the frame must then
// keep everything except the arc.
TEST_F(HermiteArc, UntickingTheArcLeavesHandlesSegmentsAndTheMark) {
  tick("Hermite arc", 0);
  test::choose_mode(HERMITE_MODE_SET_COORDINATES);
  test::Pixel at = pixel_of_handle(3);
  click_left(at.x, at.y);
  ASSERT_EQ(selected_point, 3);
  Capture frame = capture();
  EXPECT_TRUE(test::strips_in(frame, ARC).empty());
  // Four handles and the mark, which is a point of its own on top of handle 3.
  EXPECT_EQ(test::captured_vertices(frame.buffer, GL_POINT_TOKEN).size(), 5u);
  EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, YELLOW).size(), 4u);
  std::vector<ColoredVertex> mark = test::vertices_in(frame, GL_POINT_TOKEN, MARK);
  ASSERT_EQ(mark.size(), 1u) << "marked with no \"data points\" checkbox";
  expect_at(mark[0], 4, -3, "mark on handle 3");
}

// Handles moved onto one spot: the one drawn first wins, in the order
// 0, 2, 1, 3, whatever their indices.
TEST_F(HermiteArc, WhereHandlesOverlapTheOneDrawnFirstIsPicked) {
  // `stacked` lists the handles put on the common spot, `picked` the one that a click there must
  // select.
  struct Case {
    std::set<int> stacked;
    int picked;
  };
  // The case {1, 2} gives 2, and {1, 2, 3} does too, because 2 is drawn before 1; the lowest index
  // would give 1 in both. {3} alone shows that the spot can select the last handle as well.
  const Case cases[] = {{{0, 1, 2, 3}, 0}, {{1, 2}, 2}, {{1, 2, 3}, 2}, {{1, 3}, 1},
                        {{2, 3}, 2},       {{0, 2}, 0}, {{3}, 3}};
  const HomogeneousPoint spot = {0.5f, -1.5f, 0.25f, 1};
  test::choose_mode(HERMITE_MODE_SET_COORDINATES);
  for (const Case& c : cases) {
    // Handles outside the set go back to their start positions, so nothing carries over from the
    // case before.
    for (int i = 0; i < 4; ++i) points[i] = c.stacked.count(i) ? spot : START_HANDLES[i];
    test::Pixel at = test::pixel_of(spot.xw, spot.yw);
    click_left(at.x, at.y);
    EXPECT_EQ(selected_point, c.picked);
    EXPECT_EQ(std::string(coord_label), "# " + std::to_string(c.picked));
    EXPECT_FLOAT_EQ(coord_x, spot.xw);
    EXPECT_FLOAT_EQ(coord_y, spot.yw);
    EXPECT_FLOAT_EQ(coord_z, spot.zw);
  }
  // No handle lies at (-2, -2.5): the last case left handle 3 on the spot and the others at their
  // start. A click that hits nothing has to clear the selection, the label and the coordinates
  // shown.
  test::Pixel empty = test::pixel_of(-2, -2.5f);
  click_left(empty.x, empty.y);
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
  EXPECT_EQ(coord_x, 0.0f);
}

// A drag from the start mode: press on a handle, move, release.
struct DragCase {
  const char* name;
  int handle;
  bool animate;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// message instead of the bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

// HermiteArc already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HermiteArcDrag : public HermiteArc, public ::testing::WithParamInterface<DragCase> {};

// Both variants must end with the same handle position. They differ between motion and release:
// with "animate" the stored point changes at once, without it the point stays and a red line shows
// the pending move.
TEST_P(HermiteArcDrag, TheHandleFollowsOrWaitsForTheReleaseAndTheArcKeepsItsOtherEnd) {
  const DragCase& c = GetParam();
  if (c.animate) tick("animate");
  test::Pixel from = pixel_of_handle(c.handle);
  test::Pixel to = {from.x + 40, from.y + 25};
  // Computed before the press, so the expected position comes from the view as it was when the
  // drag began.
  Vector3 cursor = test::unprojection_of(to);
  press_left(from.x, from.y);
  ASSERT_EQ(drag_index, c.handle);
  on_motion(to.x, to.y);
  if (c.animate) {
    EXPECT_NEAR(points[c.handle].xw, cursor.x, 1e-4) << "follows the cursor";
    EXPECT_NEAR(points[c.handle].yw, cursor.y, 1e-4);
  } else {
    // Exact comparison is right here, because an untouched point keeps its very bits.
    EXPECT_EQ(points[c.handle].xw, START_HANDLES[c.handle].xw) << "waits for the release";
    EXPECT_EQ(points[c.handle].yw, START_HANDLES[c.handle].yw);
    // Handles 0 and 2 are red too, but they are point tokens, so the line search returns just the
    // band's two vertices.
    std::vector<ColoredVertex> band = test::vertices_in(capture(), GL_LINE_TOKEN, RED);
    ASSERT_EQ(band.size(), 2u) << "a red rubber band";
    expect_at(band[0], START_HANDLES[c.handle].xw, START_HANDLES[c.handle].yw, "band start");
  }
  release_left(to.x, to.y);
  EXPECT_NEAR(points[c.handle].xw, cursor.x, 1e-4);
  EXPECT_NEAR(points[c.handle].yw, cursor.y, 1e-4);
  EXPECT_EQ(points[c.handle].w, 1.0f);
  // A drag leaves nothing selected, and the program waits for the next drag without the mode being
  // chosen again.
  EXPECT_EQ(selected_point, -1);
  EXPECT_EQ(reposition_state, REPOSITION_WAITING);
  for (int i = 0; i < 4; ++i) {
    if (i == c.handle) continue;
    EXPECT_EQ(points[i].xw, START_HANDLES[i].xw) << "handle " << i << " stays";
    EXPECT_EQ(points[i].yw, START_HANDLES[i].yw) << "handle " << i << " stays";
  }
  // The arc runs from H_0 to H_2 as they are now: a dragged end moves it,
  // a dragged tip leaves both ends.
  std::vector<Strip> arc = test::strips_in(capture(), ARC);
  ASSERT_EQ(arc.size(), 1u);
  expect_at(arc[0].vertices.front(), points[0].xw, points[0].yw, "arc start");
  expect_at(arc[0].vertices.back(), points[2].xw, points[2].yw, "arc end");
}

// Covers each handle once, with one end and one tip for either setting of "animate". The names
// become part of the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Handles, HermiteArcDrag,
                         ::testing::Values(DragCase{"tip_1_animated", 1, true},
                                           DragCase{"tip_3_on_release", 3, false},
                                           DragCase{"start_0_animated", 0, true},
                                           DragCase{"end_2_on_release", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses right on a handle, where the reposition mode would start a drag, so the unchanged state
// is due to the mode and not to a miss.
TEST_F(HermiteArc, ALeftPressInNoManipulationDoesNothing) {
  test::choose_mode(HERMITE_MODE_NO_MANIPULATION);
  test::Pixel at = pixel_of_handle(1);
  press_left(at.x, at.y);
  on_motion(at.x + 30, at.y + 30);
  release_left(at.x + 30, at.y + 30);
  EXPECT_EQ(drag_index, -1);
  EXPECT_EQ(selected_point, -1);
  EXPECT_EQ(point_count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].xw, START_HANDLES[i].xw) << i;
}

// The program starts in the reposition mode, so the state has to fall from REPOSITION_WAITING to 0
// and "animate" has to be disabled with it.
TEST_F(HermiteArc, ARightPressChoosesNoManipulation) {
  press_right(100, 100);
  EXPECT_EQ(manipulation_radio->get_int_val(), HERMITE_MODE_NO_MANIPULATION);
  EXPECT_EQ(reposition_state, 0);
  EXPECT_FALSE(animate_checkbox->enabled());
}

// --- The Bezier form ----------------------------------------------------------------

TEST_F(HermiteArc, TheBezierArcCoincidesWithTheHermiteArc) {
  tick("Bezier arc");
  EXPECT_EQ(show_bezier_arc, 1);
  // A dense strip keeps its chords close to the cubic, so the distance measured below is that
  // between the two curves rather than the coarseness of the sampling.
  test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(2000);
  struct Case {
    const char* what;
    HomogeneousPoint handles[4];
  };
  // Besides the start handles, a curve that leaves the plane z = 0, and one whose handles 2 and 3
  // coincide, so that the tangent at its end has no length.
  const Case cases[] = {
      {"start handles", {{-3, 0, 0, 1}, {-1, 3, 0, 1}, {1, 1, 0, 1}, {4, -3, 0, 1}}},
      {"bent and lifted", {{-2, -1, 0.5f, 1}, {2, 2.5f, -1, 1}, {3, -1, 1, 1}, {-1, -2, 0, 1}}},
      {"zero end tangent", {{-3, 0, 0, 1}, {-1, 3, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 4; ++i) points[i] = c.handles[i];
    Capture frame = capture();
    std::vector<Strip> arc = test::strips_in(frame, ARC);
    std::vector<ColoredVertex> bezier = test::vertices_in(frame, GL_LINE_TOKEN, MAGENTA);
    ASSERT_EQ(arc.size(), 1u);
    ASSERT_GE(bezier.size(), 4u);
    expect_at(bezier.front(), c.handles[0].xw, c.handles[0].yw, "Bezier start");
    expect_at(bezier.back(), c.handles[2].xw, c.handles[2].yw, "Bezier end");
    double worst = 0;
    // Measures each Bezier vertex against the whole strip, not against a vertex of the same index,
    // since the two drawings place their vertices differently.
    for (const ColoredVertex& v : bezier)
      worst = std::fmax(worst, test::distance_to_strip(v.x, v.y, arc[0].vertices));
    EXPECT_LT(worst, COINCIDE_TOLERANCE);
  }
}

// --- Dispatcher --------------------------------------------------------------------

TEST_F(HermiteArc, EachModeResetsThenArmsWhatItNeeds) {
  struct Case {
    int mode;
    int reposition, pick;
    bool animate_enabled, set_coord_enabled;
  };
  // The reposition mode comes last, after a mode that disarms everything, so its armed state
  // cannot be left over from the program's start.
  const Case cases[] = {
      {HERMITE_MODE_SET_COORDINATES, 0, 1, false, true},
      {HERMITE_MODE_NO_MANIPULATION, 0, 0, false, false},
      {HERMITE_MODE_REPOSITION, REPOSITION_WAITING, 0, true, false},
  };
  for (const Case& c : cases) {
    // Set before each choice, so that the -1 expected below shows that the mode itself cleared the
    // selection.
    selected_point = 2;
    test::choose_mode(c.mode);
    EXPECT_EQ(reposition_state, c.reposition) << "mode " << c.mode;
    EXPECT_EQ(pick_armed, c.pick) << "mode " << c.mode;
    EXPECT_EQ(specify_armed, 0) << "no mode adds a point";
    EXPECT_EQ(animate_checkbox->enabled(), c.animate_enabled) << "mode " << c.mode;
    EXPECT_EQ(set_coord_rollout->enabled(), c.set_coord_enabled) << "mode " << c.mode;
    EXPECT_EQ(selected_point, -1);
    EXPECT_STREQ(coord_label, "# -1");
  }
}

// With handle 3 at its start x of 4 the box's middle would be x = 0.5; moving it to 2 shrinks the
// range to [-3, 2] and the middle becomes -0.5.
TEST_F(HermiteArc, TypedCoordinatesMoveTheSelectedHandleAndRefitTheView) {
  test::choose_mode(HERMITE_MODE_SET_COORDINATES);
  test::Pixel at = pixel_of_handle(3);
  click_left(at.x, at.y);
  ASSERT_EQ(selected_point, 3);
  coord_x_spinner->simulate_user_float(2);
  EXPECT_EQ(points[3].xw, 2.0f);
  EXPECT_EQ(points[3].yw, -3.0f);
  // Box x [-3, 2], y [-3, 3], z [0, 0].
  EXPECT_FLOAT_EQ(view_center.x, -0.5f);
  // The radius is half the box's diagonal: half extents 2.5 and 3 give the root of 15.25, about
  // 3.905.
  EXPECT_NEAR(view_radius, std::sqrt(2.5 * 2.5 + 3.0 * 3.0), 1e-5);
}

// Choosing the mode has left selected_point at -1, which must not be used as an index when the
// coordinate callback runs.
TEST_F(HermiteArc, TypedCoordinatesWithNoSelectionChangeNothing) {
  test::choose_mode(HERMITE_MODE_SET_COORDINATES);
  const Vector3 center = view_center;
  // Writes the variable and calls the dispatcher directly, without going through the spinner.
  coord_x = 2;
  on_control_hermite_arc(ID_SET_COORD);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].xw, START_HANDLES[i].xw) << i;
  EXPECT_EQ(view_center.x, center.x);
}

// The speed spinner keeps its own 0.5, so the value typed into it does not alter how fast it turns
// itself.
TEST_F(HermiteArc, SpinnerSpeedReachesTheListedSpinnersButNotItself) {
  test::find_control<GLUI_Spinner>(right_glui, "spinner speed:")->simulate_user_float(0.25f);
  for (GLUI_Spinner* s :
       {factor_spinner, coord_x_spinner, coord_y_spinner, coord_z_spinner, subdiv_spinner})
    EXPECT_FLOAT_EQ(s->speed(), 0.25f) << s->label();
  EXPECT_FLOAT_EQ(speed_spinner->speed(), 0.5f);
}

// The ids belong to a set shared between programs, and this dispatcher has to let those it does
// not serve pass without touching points, export or selection.
TEST_F(HermiteArc, IdsOfOtherProgramsDoNothing) {
  selected_point = 1;
  for (int id : {ID_EXPORT_CADL, ID_DELETE_CHOICE, ID_CURVE_SPINNER, ID_POINT_FILE}) {
    // Armed with the most drastic choice before each id, so that a delete carried out by mistake
    // would show in point_count.
    delete_choice = DELETE_ALL;
    on_control_hermite_arc(id);
    EXPECT_EQ(point_count, 4) << id;
    EXPECT_EQ(export_request, 0) << id;
    EXPECT_EQ(selected_point, 1) << id;
  }
}

// One value below and one above the 100 of the start, so the strip has to shrink and then grow.
TEST_F(HermiteArc, ANewSubdivShowsInTheNextFrame) {
  for (int n : {37, 250}) {
    test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(n);
    std::vector<Strip> arc = test::strips_in(capture(), ARC);
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_EQ(arc[0].vertices.size(), static_cast<size_t>(n));
  }
}

}  // namespace
