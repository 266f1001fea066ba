// The Ferguson block in the real window: tangent vectors, the curve, their
// display lists, degenerate points, and what differs in the early edition's
// frame (polygon, labelled axes, CADL writer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <vector>

#include "ferguson_fixture.h"

namespace {

using test::ColoredVertex;

constexpr double WINDOW_TOLERANCE = 0.05;

class FergusonDisplay : public ::testing::Test {
 protected:
  void SetUp() override { test::start(ferguson_program); }
  test::Capture capture() { return test::capture_frame(ferguson_frame); }
  void expect_at(const ColoredVertex& v, float x, float y) {
    test::WindowXY w = test::captured_xy(x, y);
    EXPECT_NEAR(v.x, w.x, WINDOW_TOLERANCE);
    EXPECT_NEAR(v.y, w.y, WINDOW_TOLERANCE);
  }
};

// Equal chords give t = 0, 1, 2 under every exponent; under natural ends
// the tangents are (1, 1.5, 0), (1, 0, 0), (1, -1.5, 0).
const std::vector<HomogeneousPoint> ARCH = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}};

TEST_F(FergusonDisplay, TangentVectorsRunFromEachPointInTheDataPointColour) {
  test::find_control<GLUI_Checkbox>(right_glui, "tangent vectors")->simulate_user_int(1);
  test::store_points(ARCH);
  auto lines = test::vertices_in(capture(), GL_LINE_TOKEN, 0.89f, 0.47f, 0.109f);
  ASSERT_EQ(lines.size(), 6u);
  const float tips[3][2] = {{1, 1.5f}, {2, 1}, {3, -1.5f}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    expect_at(lines[2 * i], ARCH[i].xw, ARCH[i].yw);
    expect_at(lines[2 * i + 1], tips[i][0], tips[i][1]);
  }
}

// A loaded point may carry a negative weight: the lines that start at the
// stored point (tangent vector, handle line) start where it lies.
TEST_F(FergusonDisplay, LinesFromAPointWithNegativeWeightStartWhereItLies) {
  test::find_control<GLUI_Checkbox>(right_glui, "tangent vectors")->simulate_user_int(1);
  show_curve = 1;
  test::store_points({{-1, 0, 0, -2}, {1, 1, 0, 1}, {2, 0, 0, 1}});  // P_0 at (0.5, 0, 0)
  first_condition_radio->simulate_user_int(5);                       // "clamped"
  test::Capture frame = capture();
  auto tangent_lines = test::vertices_in(frame, GL_LINE_TOKEN, 0.89f, 0.47f, 0.109f);
  ASSERT_EQ(tangent_lines.size(), 6u);
  expect_at(tangent_lines[0], 0.5f, 0);
  expect_at(tangent_lines[2], 1, 1);
  auto handle_line = test::vertices_in(frame, GL_LINE_TOKEN, 1, 0, 1);
  ASSERT_EQ(handle_line.size(), 2u);
  expect_at(handle_line[0], 0.5f, 0);
}

TEST_F(FergusonDisplay, TheCurveIsOneStripOfSubdivSamplesPerSegmentThroughEveryPoint) {
  show_curve = 1;
  test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(12);
  const std::vector<HomogeneousPoint> four = {
      {-3, -1, 0.5f, 1}, {-1, 2, 0.25f, 1}, {1.5f, 1, -0.5f, 1}, {3, -1.5f, 0.75f, 1}};
  test::store_points(four);
  auto lines = test::vertices_in(capture(), GL_LINE_TOKEN, 1, 0.1f, 0.2f);
  ASSERT_EQ(lines.size(), 3u * 2 * 11) << "3 strips of 12 samples: 11 lines each";
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    expect_at(lines[k * 22], four[k].xw, four[k].yw);
    expect_at(lines[k * 22 + 21], four[k + 1].xw, four[k + 1].yw);
  }
  EXPECT_TRUE(test::vertices_in(capture(), GL_POINT_TOKEN, 1, 0, 1).empty())
      << "no handle under natural ends";
}

TEST_F(FergusonDisplay, ListsAreReplayedUntilAKindExponentOrSubdivChangeRebuildsThem) {
  show_curve = show_tangents = 1;
  test::store_points(ARCH);
  test::run_frame();
  EXPECT_TRUE(glIsList(LIST_TANGENTS));
  EXPECT_TRUE(glIsList(LIST_CURVE));
  struct Edit {
    const char* what;
    void (*apply)();
  };
  const Edit edits[] = {
      {"first kind", [] { first_condition_radio->simulate_user_int(1); }},
      {"last kind", [] { last_condition_radio->simulate_user_int(2); }},
      {"exponent", [] { exponent_spinner->simulate_user_float(1); }},
      {"subdiv", [] { subdiv_spinner->simulate_user_int(30); }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    // A change behind the block's back stays unseen while the lists replay.
    points[1].yw += 1;
    auto before = test::vertices_in(capture(), GL_LINE_TOKEN, 1, 0.1f, 0.2f);
    e.apply();
    EXPECT_FALSE(glIsList(LIST_CURVE));
    EXPECT_FALSE(glIsList(LIST_TANGENTS));
    auto rebuilt = test::vertices_in(capture(), GL_LINE_TOKEN, 1, 0.1f, 0.2f);
    ASSERT_FALSE(rebuilt.empty());
    // The middle sample of the first segment rises with the moved point.
    EXPECT_GT(rebuilt[rebuilt.size() / 4].y, before[before.size() / 4].y);
  }
}

TEST_F(FergusonDisplay, EveryPairOfKindsFromThePanelDrawsCoincidentPointsWithoutNaN) {
  show_curve = show_tangents = 1;
  // Two equal consecutive points make a zero parameter step.
  test::store_points({{-2, -1, 0.5f, 1}, {1, 2, 0, 1}, {1, 2, 0, 1}, {3, -1, -0.5f, 1}});
  for (int first = 0; first < 6; ++first) {
    for (int last = 0; last < 6; ++last) {
      SCOPED_TRACE(::testing::Message() << "kinds " << first + 1 << ", " << last + 1);
      first_condition_radio->simulate_user_int(first);
      last_condition_radio->simulate_user_int(last);
      ASSERT_EQ(boundary_conditions.first_kind, first + 1);
      ASSERT_EQ(boundary_conditions.last_kind, last + 1);
      test::Capture frame = capture();
      ASSERT_GT(frame.value_count, 0);
      for (float v : frame.buffer) ASSERT_TRUE(std::isfinite(v));
      EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, 1, 0.1f, 0.2f).size(), 3u * 2 * 49)
          << "no vertex was lost";
    }
  }
}

TEST_F(FergusonDisplay, FergusonSplineHasNoPolygonWhateverShowPolygonHolds) {
  EXPECT_EQ(show_polygon, 0);
  for (GLUI_Control* c : right_glui->controls()) EXPECT_NE(c->label(), "polygon");
}

// --- The early edition's frame ----------------------------------------------------------

class FergusonEarlyDisplay : public ::testing::Test {
 protected:
  void SetUp() override { test::start(ferguson_early_program); }
};

TEST_F(FergusonEarlyDisplay, RunsTheSameBlockWithPolygonLabelledAxesAndItsOwnFrame) {
  EXPECT_EQ(active_ferguson_frame, &ferguson_early_frame);
  test::find_control<GLUI_Checkbox>(right_glui, "polygon")->simulate_user_int(1);
  test::find_control<GLUI_Checkbox>(right_glui, "Ferguson spline")->simulate_user_int(1);
  test::find_control<GLUI_Checkbox>(right_glui, "axes")->simulate_user_int(1);
  test::store_points(ARCH);
  test::Capture frame = test::capture_frame(ferguson_early_frame);
  auto grey = test::vertices_in(frame, GL_LINE_TOKEN, 0.8f, 0.8f, 0.8f);
  EXPECT_EQ(grey.size(), 4u) << "the polygon through three points";
  EXPECT_FALSE(test::vertices_in(frame, GL_LINE_TOKEN, 1, 0.1f, 0.2f).empty()) << "curve";
  // The labelled axes: the letter X (two strokes) and the x axis in red,
  // the y axis in green, the z axis in blue; nothing else has these colours.
  EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, 1, 0, 0).size(), 6u)
      << "x axis and the letter";
  EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, 0, 1, 0).size(), 2u) << "y axis";
  EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, 0, 0, 1).size(), 2u) << "z axis";
}

// Both writers produce a CADL file of the real frame; the early one closes a
// polyline's "}" on its last point's line.
struct WriterCase {
  const char* name;
  const ProgramDescription* program;
  const FrameDescription* frame;
  bool closes_on_point_line;
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class FergusonWriters : public ::testing::TestWithParam<WriterCase> {};

TEST_P(FergusonWriters, TheExportRequestWritesTheProgramsCadlFile) {
  // The file goes to the working directory: one of its own per test, so
  // parallel tests never share "kep.cdl".
  char dir[] = "/tmp/ferguson_cadl_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  test::start(*GetParam().program);
  show_curve = 1;
  test::store_points(ARCH);
  export_request = 1;
  run_display_frame(*GetParam().frame);
  EXPECT_EQ(export_request, 0);
  std::ifstream in("kep.cdl");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  std::string cadl = text.str();
  ASSERT_FALSE(cadl.empty());
  bool brace_alone = cadl.find("\n}") != std::string::npos;
  EXPECT_NE(brace_alone, GetParam().closes_on_point_line) << cadl.substr(0, 400);
  std::remove("kep.cdl");
  rmdir(dir);
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, FergusonWriters,
    ::testing::Values(WriterCase{"ferguson_spline", &ferguson_program, &ferguson_frame, false},
                      WriterCase{"ferguson_spline_early", &ferguson_early_program,
                                 &ferguson_early_frame, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
