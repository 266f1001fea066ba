// The curve block of both Overhauser programs in their real windows: when
// the Bessel parabolas and the curve are drawn, in which colours, through
// which points, how their display lists are kept, what coincident points
// give, and what the early edition does differently.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/overhauser_spline_early/overhauser_early_program.h"
#include "export/cadl_export.h"
#include "tests/overhauser_spline/curve_program_fixture.h"

namespace {

using test::Capture;
using test::ColoredVertex;
using test::Strip;

// The colours are how the tests recognise a drawing in a captured frame: strips are sorted by the
// colour of their first vertex. Two drawings sharing a colour could no longer be told apart.
constexpr test::Rgb3 EVEN_PARABOLA = {0, 1, 0.5f};
constexpr test::Rgb3 ODD_PARABOLA = {0, 0.8f, 1};
constexpr test::Rgb3 CURVE = {1, 0, 0};
constexpr test::Rgb3 POLYLINE = {0.8f, 0.8f, 0.8f};
// Display list numbers as the program uses them; the replay test asks OpenGL whether these lists
// exist.
constexpr int LIST_PARABOLAS = 2;
constexpr int LIST_CURVE = 3;
// Capture pixels (1000 x 1000) between a sample strip and a point it runs
// through: the chords of 200 samples stay this close to the curve.
constexpr double THROUGH_TOLERANCE = 1.0;
// Single-precision rounding of the fitted ends, in capture pixels.
constexpr double END_TOLERANCE = 0.05;

// Asymmetric, inside the start cube, x increasing with no two alike.
const std::vector<HomogeneousPoint> SIX = {{-4, -1, 0.5f, 1}, {-1.5f, 3, 0, 1},
                                           {0.5f, 1, -0.5f, 1}, {2, -2.5f, 1, 1},
                                           {3.5f, 0.5f, 0, 1}, {4.5f, 2.5f, -1, 1}};

// The first n points of SIX, in order. n must not exceed 6, or the range would run past the end.
std::vector<HomogeneousPoint> first(size_t n) { return {SIX.begin(), SIX.begin() + n}; }

// Starts the program anew for each test and drives it through its panel controls. OverhauserEarly
// inherits the helpers and replaces the start.
class OverhauserBlock : public ::testing::Test {
 protected:
  void SetUp() override { test::start(overhauser_program); }

  // Sets the checkbox to 1 as a user would, rather than toggling it, so a second call leaves it
  // ticked. The label has to match the panel's text.
  void tick(const char* label) {
    test::find_control<GLUI_Checkbox>(right_glui, label)->simulate_user_int(1);
  }
  void set_subdiv(int n) {
    test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(n);
  }
  // Tied to the frame of overhauser_spline. The tests of the early edition therefore call
  // test::capture_frame() with overhauser_early_frame instead.
  Capture capture() { return test::capture_frame(overhauser_frame); }

  // How far a strip passes from stored point p, in capture pixels.
  static double miss(const Strip& s, const HomogeneousPoint& p) {
    // The point is projected to capture pixels first, so the distance is measured in the picture
    // and not in space. It is taken to the nearest segment, so a point between two samples still
    // counts as met.
    test::WindowXY at = test::captured_xy(p.xw, p.yw);
    return test::distance_to_strip(at.x, at.y, s.vertices);
  }
  // An end of a strip is itself a sample at the data point, so it is held to the tight
  // END_TOLERANCE. Inner points usually fall between samples and need the looser
  // THROUGH_TOLERANCE.
  static void expect_starts_at(const Strip& s, const HomogeneousPoint& p) {
    test::WindowXY at = test::captured_xy(p.xw, p.yw);
    EXPECT_NEAR(s.vertices.front().x, at.x, END_TOLERANCE);
    EXPECT_NEAR(s.vertices.front().y, at.y, END_TOLERANCE);
  }
  static void expect_ends_at(const Strip& s, const HomogeneousPoint& p) {
    test::WindowXY at = test::captured_xy(p.xw, p.yw);
    EXPECT_NEAR(s.vertices.back().x, at.x, END_TOLERANCE);
    EXPECT_NEAR(s.vertices.back().y, at.y, END_TOLERANCE);
  }
};

// Keeps the strips in drawing order, so index i in the result is the parabola that starts at point
// i. The tests below rely on that.
std::vector<Strip> parabolas(const Capture& c) {
  std::vector<Strip> out;
  for (const Strip& s : test::captured_strips(c))
    if (test::same_color(s.vertices.front(), EVEN_PARABOLA) ||
        test::same_color(s.vertices.front(), ODD_PARABOLA))
      out.push_back(s);
  return out;
}

TEST_F(OverhauserBlock, DrawsNothingBelowFourPointsWhateverTheCheckboxesSay) {
  tick("Overhauser spline");
  tick("Bessel parabola");
  struct Case {
    size_t points;
    size_t curves, parabolas;
  };
  // The threshold lies at four points for both drawings. From there n points give n - 2 parabolas:
  // 4 give 2 and 5 give 3. Three points would be enough for one parabola, yet none is expected.
  for (Case c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 0, 0}, Case{4, 1, 2}, Case{5, 1, 3}}) {
    test::store_points(first(c.points));
    Capture frame = capture();
    EXPECT_EQ(test::strips_in(frame, CURVE).size(), c.curves) << c.points << " points";
    EXPECT_EQ(parabolas(frame).size(), c.parabolas) << c.points << " points";
  }
}

TEST_F(OverhauserBlock, EachParabolaRunsFromItsFirstToItsThirdPointInAlternatingColours) {
  set_subdiv(200);
  tick("Bessel parabola");
  test::store_points(SIX);
  std::vector<Strip> drawn = parabolas(capture());
  // Six points give four parabolas. The count is asserted first because the loop reads SIX[i + 2],
  // which stays in range only for i up to 3.
  ASSERT_EQ(drawn.size(), SIX.size() - 2);
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE("parabola " + std::to_string(i));
    const Strip& s = drawn[i];
    // The colour follows the parity of the index: parabolas 0 and 2 have the even colour, 1 and 3
    // the odd one.
    EXPECT_TRUE(test::same_color(s.vertices.front(), i % 2 == 0 ? EVEN_PARABOLA : ODD_PARABOLA));
    // subdiv counts samples, not segments: 200 gives 200 vertices joined by 199 chords.
    EXPECT_EQ(s.vertices.size(), 200u);
    expect_starts_at(s, SIX[i]);
    expect_ends_at(s, SIX[i + 2]);
    EXPECT_LT(miss(s, SIX[i + 1]), THROUGH_TOLERANCE);
  }
  EXPECT_TRUE(test::strips_in(capture(), CURVE).empty()) << "the curve stays unticked";
}

TEST_F(OverhauserBlock, TheCurveRunsFromTheFirstPointThroughEveryPointToTheLast) {
  set_subdiv(200);
  tick("Overhauser spline");
  test::store_points(SIX);
  std::vector<Strip> curve = test::strips_in(capture(), CURVE);
  // One strip for the whole curve, not one per span: its 200 samples are shared by all five spans
  // between the six points. The assertion also guards the curve[0] accesses that follow.
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_EQ(curve[0].vertices.size(), 200u);
  expect_starts_at(curve[0], SIX.front());
  expect_ends_at(curve[0], SIX.back());
  // Covers the inner points 1 to 4; the first and last were held to the tighter end check above.
  for (size_t i = 1; i + 1 < SIX.size(); ++i) EXPECT_LT(miss(curve[0], SIX[i]), THROUGH_TOLERANCE) << i;
  EXPECT_TRUE(parabolas(capture()).empty()) << "the parabolas stay unticked";
}

TEST_F(OverhauserBlock, ReplayedListsDrawInTheirOwnColoursUntilAnEdit) {
  tick("Overhauser spline");
  tick("Bessel parabola");
  test::store_points(first(4));
  // The first frame records both lists. It is also the reference that the replayed frames are
  // compared with.
  Capture recorded = capture();
  ASSERT_TRUE(glIsList(LIST_PARABOLAS));
  ASSERT_TRUE(glIsList(LIST_CURVE));
  // The data-point colour is current when the block starts; with the points
  // hidden it is whatever the last frame left. Both replays keep theirs.
  for (int points_shown : {1, 0}) {
    show_points = points_shown;
    // Writing to the store directly tells the program nothing about a change. If the frame were
    // computed again instead of replayed, the middle point of parabola 0 would move and vertex 20
    // with it.
    points[1].yw = -4;  // behind the block's back: a replay does not see it
    Capture replayed = capture();
    std::vector<Strip> a = parabolas(recorded), b = parabolas(replayed);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(test::same_color(b[0].vertices.front(), EVEN_PARABOLA));
    EXPECT_TRUE(test::same_color(b[1].vertices.front(), ODD_PARABOLA));
    // Vertex 20 lies well inside the strip, where a moved points[1] would show; the ends stay in
    // place either way. Equality is exact because a replay repeats the same coordinates.
    EXPECT_EQ(b[0].vertices[20].y, a[0].vertices[20].y);
    std::vector<Strip> curve = test::strips_in(replayed, CURVE);
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].vertices[20].y, test::strips_in(recorded, CURVE)[0].vertices[20].y);
  }
  // A new exponent is an edit: both drawings follow the moved point.
  test::find_control<GLUI_Spinner>(right_glui, "exponent")->simulate_user_float(1);
  Capture edited = capture();
  EXPECT_LT(miss(parabolas(edited)[0], points[1]), THROUGH_TOLERANCE * 2);
  EXPECT_LT(miss(test::strips_in(edited, CURVE)[0], points[1]), THROUGH_TOLERANCE * 2);
}

TEST_F(OverhauserBlock, TickingTheParabolasRecordsOnlyTheirList) {
  set_subdiv(200);
  tick("Overhauser spline");
  test::store_points(first(5));
  // Run for its effect only: with the parabolas still unticked, this frame records the curve's
  // list and nothing else.
  capture();
  // A copy and not a reference, since the next statement overwrites the stored point and the old
  // position is needed for the check.
  const HomogeneousPoint old_point = points[2];
  points[2] = {0.5f, -2, 0, 1};  // behind the block's back
  tick("Bessel parabola");
  Capture frame = capture();
  // The two checks together separate the lists: the curve still passes the old position, while
  // parabola 0, which ends at points[2], already reaches the new one. Recording both lists again
  // would fail the first check.
  EXPECT_LT(miss(test::strips_in(frame, CURVE)[0], old_point), THROUGH_TOLERANCE)
      << "the curve is replayed";
  EXPECT_LT(miss(parabolas(frame)[0], points[2]), THROUGH_TOLERANCE)
      << "the parabolas are recorded from the current points";
}

TEST_F(OverhauserBlock, CoincidentPointsGiveFiniteDrawingsThroughTheRemainingPoints) {
  set_subdiv(200);
  tick("Overhauser spline");
  tick("Bessel parabola");
  struct Case {
    const char* what;
    std::vector<HomogeneousPoint> at;
  };
  // Three ways to put neighbours at zero distance: points 2 and 3 inside the row, points 3 and 4
  // at its end, and five copies of one point, where no two points differ.
  std::vector<HomogeneousPoint> pair = SIX;
  pair[3] = pair[2];
  std::vector<HomogeneousPoint> last_pair = first(5);
  last_pair[4] = last_pair[3];
  const HomogeneousPoint one = {1, -2, 0.5f, 1};
  for (const Case& c : {Case{"an inner pair", pair}, Case{"the last two", last_pair},
                        Case{"all at one place", {one, one, one, one, one}}}) {
    SCOPED_TRACE(c.what);
    test::store_points(c.at);
    Capture frame = capture();
    // A division by a zero distance would show up here as a NaN or an infinity in the captured
    // coordinates. The checks after it make sure the drawings are still there, coincident points
    // included: five equal points still give one curve and three parabolas.
    EXPECT_TRUE(test::all_finite(frame));
    std::vector<Strip> curve = test::strips_in(frame, CURVE);
    ASSERT_EQ(curve.size(), 1u);
    for (const HomogeneousPoint& p : c.at) EXPECT_LT(miss(curve[0], p), THROUGH_TOLERANCE);
    EXPECT_EQ(parabolas(frame).size(), c.at.size() - 2);
  }
}

TEST_F(OverhauserBlock, DeletingTheFourthPointRemovesBothDrawings) {
  tick("Overhauser spline");
  tick("Bessel parabola");
  test::store_points(first(4));
  test::run_frame();
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  // The pixel is worked out before the click, while points[3] still exists.
  test::Pixel at = test::pixel_of(points[3].xw, points[3].yw);
  test::click_left(at.x, at.y);
  // Asserted so that empty drawings can be put down to the fall from four points to three, and not
  // to a click that missed.
  ASSERT_EQ(point_count, 3);
  Capture frame = capture();
  EXPECT_TRUE(test::strips_in(frame, CURVE).empty());
  EXPECT_TRUE(parabolas(frame).empty());
}

// --- The early edition -------------------------------------------------------------

class OverhauserEarly : public OverhauserBlock {
 protected:
  void SetUp() override { test::start(overhauser_early_program); }
};

TEST_F(OverhauserEarly, PolylineRunsThroughThePointsInStoreOrder) {
  test::store_points(first(5));
  // Checked before ticking, so that the strip found afterwards is known to come from the checkbox.
  EXPECT_TRUE(test::strips_in(test::capture_frame(overhauser_early_frame), POLYLINE).empty());
  tick("polyline");
  std::vector<Strip> line = test::strips_in(test::capture_frame(overhauser_early_frame), POLYLINE);
  ASSERT_EQ(line.size(), 1u);
  // The polyline isn't sampled: it has one vertex per stored point, so vertex i can be compared
  // directly with point i.
  ASSERT_EQ(line[0].vertices.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    test::WindowXY at = test::captured_xy(SIX[i].xw, SIX[i].yw);
    EXPECT_NEAR(line[0].vertices[i].x, at.x, END_TOLERANCE) << i;
    EXPECT_NEAR(line[0].vertices[i].y, at.y, END_TOLERANCE) << i;
  }
}

// The same kind of click is tried before and after choosing the mode. The first must leave the
// store empty; the second must store the point that the clicked pixel unprojects to, within 1e-4.
TEST_F(OverhauserEarly, ClicksAddNothingUntilSpecifyIsChosen) {
  test::click_in_area(0.3, 0.4);
  EXPECT_EQ(point_count, 0);
  test::choose_mode(MODE_SPECIFY);
  test::Pixel at = {test::drawing_area().left + 200, test::drawing_area().top + 150};
  test::click_left(at.x, at.y);
  ASSERT_EQ(point_count, 1);
  Vector3 expected = test::unprojection_of(at);
  EXPECT_NEAR(points[0].xw, expected.x, 1e-4);
  EXPECT_NEAR(points[0].yw, expected.y, 1e-4);
}

// --- The CADL writer of each edition ---------------------------------------------

std::string read_file(const std::string& name) {
  // A file that can't be opened reads as an empty string, the same as an empty file. The caller
  // has to rule that out before it compares two files.
  std::ifstream in(name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ties an edition to its start description, its frame and its writer. The three must belong
// together, since the test compares the program's own export with what this writer makes of this
// frame.
struct WriterCase {
  const char* name;
  const ProgramDescription* program;
  const FrameDescription* frame;
  CadlWriter writer;
};

void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class OverhauserExport : public ::testing::TestWithParam<WriterCase> {};

// The export of a real frame is the edition's writer applied to that frame.
TEST_P(OverhauserExport, WritesTheCapturedFrameWithItsEditionsWriter) {
  const WriterCase& c = GetParam();
  // A writable array and not a string constant, because mkdtemp() replaces the X characters in
  // place.
  char folder[] = "/tmp/overhauser_export_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The export goes to the fixed name kep.cdl in the working directory, so each run moves to a
  // folder of its own first.
  ASSERT_EQ(chdir(folder), 0);
  test::start(*c.program);
  show_curve = show_parabolas = 1;
  test::store_points(first(5));
  Capture frame = test::capture_frame(*c.frame);
  // The writer is called directly on the captured buffer to make the reference file. The other
  // writer below gets the same arguments, so a difference between the files can only come from the
  // writer.
  c.writer(frame.buffer.data(), frame.value_count, "expected.cdl", 0.1f, 0.1f, 0.1f);
  test::find_control<GLUI_Button>(right_glui, "export CADL")->simulate_click();
  test::run_frame();
  std::string written = read_file("kep.cdl");
  // Without this check two missing files would compare as equal and the test would pass.
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, read_file("expected.cdl"));
  // The other edition's writer makes a different file of the same frame.
  auto other = c.writer == write_cadl_file ? write_cadl_file_early : write_cadl_file;
  other(frame.buffer.data(), frame.value_count, "other.cdl", 0.1f, 0.1f, 0.1f);
  EXPECT_NE(written, read_file("other.cdl"));
  // The path is absolute, so the removal works although the process is still inside the folder.
  std::system((std::string("rm -rf ") + folder).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, OverhauserExport,
    ::testing::Values(
        WriterCase{"overhauser_spline", &overhauser_program, &overhauser_frame, write_cadl_file},
        WriterCase{"overhauser_spline_early", &overhauser_early_program, &overhauser_early_frame,
                   write_cadl_file_early}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
