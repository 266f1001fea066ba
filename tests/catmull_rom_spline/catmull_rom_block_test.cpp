// The block and dispatcher of catmull_rom_spline in its real window: when
// the tangent lines and the curve are drawn, where the tangents point for
// each "tau", how many samples the curve gets, how the lists are kept, and
// what its dispatcher does differently from the generic one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <cmath>
#include <string>
#include <vector>

#include "apps/catmull_rom_spline/catmull_rom_program.h"
#include "tests/overhauser_spline/curve_program_fixture.h"

namespace {

using test::Capture;
using test::ColoredVertex;
using test::Strip;

constexpr test::Rgb3 TANGENT = {0.8f, 0.8f, 0.8f};
constexpr test::Rgb3 CURVE = {1, 0.25f, 0.2f};
// Single-precision rounding of stored positions, in capture pixels.
constexpr double END_TOLERANCE = 0.05;
// Chords of 400 samples pass this close to the points they run through.
constexpr double THROUGH_TOLERANCE = 1.0;

const std::vector<HomogeneousPoint> THREE = {{-4, -1, 0.5f, 1}, {-0.5f, 2, 0, 1}, {2, 0, -1, 1}};
const std::vector<HomogeneousPoint> FOUR = {
    {-4, -1, 0.5f, 1}, {-1, 2, 0, 1}, {1.5f, -0.5f, 1, 1}, {4, 1.5f, -1, 1}};

class CatmullRomBlock : public ::testing::Test {
 protected:
  void SetUp() override { test::start(catmull_rom_program); }

  void tick(const char* label) {
    test::find_control<GLUI_Checkbox>(right_glui, label)->simulate_user_int(1);
  }
  void set_tau(float value) {
    test::find_control<GLUI_Spinner>(right_glui, "tau")->simulate_user_float(value);
  }
  void set_subdiv(int n) {
    test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(n);
  }
  Capture capture() { return test::capture_frame(catmull_rom_frame); }
  // The tangent lines of a frame, one (start, tip) pair each.
  std::vector<ColoredVertex> tangent_lines() {
    return test::vertices_in(capture(), GL_LINE_TOKEN, TANGENT);
  }
  static void expect_at(const ColoredVertex& v, float x, float y, const std::string& what) {
    test::WindowXY at = test::captured_xy(x, y);
    EXPECT_NEAR(v.x, at.x, END_TOLERANCE) << what;
    EXPECT_NEAR(v.y, at.y, END_TOLERANCE) << what;
  }
};

TEST_F(CatmullRomBlock, DrawsNothingBelowThreePointsWhateverTheCheckboxesSay) {
  tick("tangent");
  tick("Catmull-Rom spline");
  struct Case {
    size_t points, tangents, curves;
  };
  for (Case c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 3, 1}, Case{4, 4, 1}}) {
    test::store_points({FOUR.begin(), FOUR.begin() + c.points});
    Capture frame = capture();
    EXPECT_EQ(test::vertices_in(frame, GL_LINE_TOKEN, TANGENT).size(), 2 * c.tangents)
        << c.points << " points";
    EXPECT_EQ(test::strips_in(frame, CURVE).size(), c.curves) << c.points << " points";
  }
}

// T_0 = tau (P_1 - P_0), T_1 = tau (P_2 - P_0), T_2 = tau (P_2 - P_1), each
// line from the point to the point plus its tangent; "tau" set by the user,
// so each case also shows that a new tau redraws the lines.
TEST_F(CatmullRomBlock, TangentLinesOfThreePointsForEachTau) {
  tick("tangent");
  test::store_points(THREE);
  struct Case {
    float tau;
    Vector3 tips[3];  // P_i + T_i, computed by hand
  };
  const Case cases[] = {
      {0.0f, {{-4, -1, 0.5f}, {-0.5f, 2, 0}, {2, 0, -1}}},
      {0.5f, {{-2.25f, 0.5f, 0.25f}, {2.5f, 2.5f, -0.75f}, {3.25f, -1, -1.5f}}},
      {1.0f, {{-0.5f, 2, 0}, {5.5f, 3, -1.5f}, {4.5f, -2, -2}}},
  };
  for (const Case& c : cases) {
    set_tau(c.tau);
    std::vector<ColoredVertex> lines = tangent_lines();
    ASSERT_EQ(lines.size(), 6u) << "tau " << c.tau;
    for (int i = 0; i < 3; ++i) {
      std::string what = "tau " + std::to_string(c.tau) + ", point " + std::to_string(i);
      expect_at(lines[2 * i], THREE[i].xw, THREE[i].yw, what + " start");
      expect_at(lines[2 * i + 1], c.tips[i].x, c.tips[i].y, what + " tip");
    }
  }
}

TEST_F(CatmullRomBlock, InnerTangentsSpanBothNeighbours) {
  tick("tangent");
  test::store_points(FOUR);  // tau 0.5
  std::vector<ColoredVertex> lines = tangent_lines();
  ASSERT_EQ(lines.size(), 8u);
  // P_1 + 0.5 (P_2 - P_0) and P_2 + 0.5 (P_3 - P_1).
  expect_at(lines[3], -1 + 0.5f * 5.5f, 2 + 0.5f * 0.5f, "tip 1");
  expect_at(lines[5], 1.5f + 0.5f * 5, -0.5f + 0.5f * -0.5f, "tip 2");
  // The ends take one-sided differences.
  expect_at(lines[1], -4 + 0.5f * 3, -1 + 0.5f * 3, "tip 0");
  expect_at(lines[7], 4 + 0.5f * 2.5f, 1.5f + 0.5f * 2, "tip 3");
}

TEST_F(CatmullRomBlock, SubdivCountsTheSamplesOfTheWholeCurve) {
  tick("Catmull-Rom spline");
  set_subdiv(10);
  std::vector<HomogeneousPoint> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back({-4.75f + 0.5f * i, (i % 3) - 1.0f, 0, 1});
  test::store_points(twenty);
  std::vector<Strip> curve = test::strips_in(capture(), CURVE);
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_EQ(curve[0].vertices.size(), 10u) << "ten samples for nineteen segments";
  expect_at(curve[0].vertices.front(), twenty.front().xw, twenty.front().yw, "first sample");
  expect_at(curve[0].vertices.back(), twenty.back().xw, twenty.back().yw, "last sample");
}

TEST_F(CatmullRomBlock, TheCurvePassesThroughEveryPointAndIsThePolygonAtTauZero) {
  tick("Catmull-Rom spline");
  set_subdiv(400);
  test::store_points(FOUR);
  std::vector<Strip> curve = test::strips_in(capture(), CURVE);
  ASSERT_EQ(curve.size(), 1u);
  for (const HomogeneousPoint& p : FOUR) {
    test::WindowXY at = test::captured_xy(p.xw, p.yw);
    EXPECT_LT(test::distance_to_strip(at.x, at.y, curve[0].vertices), THROUGH_TOLERANCE);
  }
  set_tau(0);
  std::vector<ColoredVertex> polygon;
  for (const HomogeneousPoint& p : FOUR) {
    test::WindowXY at = test::captured_xy(p.xw, p.yw);
    polygon.push_back({static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, 0, 0});
  }
  std::vector<Strip> straight = test::strips_in(capture(), CURVE);
  ASSERT_EQ(straight.size(), 1u);
  double worst = 0;
  for (const ColoredVertex& v : straight[0].vertices)
    worst = std::fmax(worst, test::distance_to_strip(v.x, v.y, polygon));
  EXPECT_LT(worst, END_TOLERANCE) << "every sample on a chord";
}

TEST_F(CatmullRomBlock, ReplayedListsKeepTheirColoursWhileTheTangentsFollowThePoints) {
  tick("tangent");
  tick("Catmull-Rom spline");
  test::store_points(THREE);
  Capture recorded = capture();
  ASSERT_TRUE(glIsList(2));
  ASSERT_TRUE(glIsList(3));
  for (int points_shown : {0, 1}) {
    show_points = points_shown;
    points[1].yw = -3;  // behind the block's back
    Capture replayed = capture();
    std::vector<ColoredVertex> lines = test::vertices_in(replayed, GL_LINE_TOKEN, TANGENT);
    ASSERT_EQ(lines.size(), 6u);
    expect_at(lines[2], -0.5f, 2, "the replayed line keeps the old point");
    ASSERT_EQ(test::strips_in(replayed, CURVE).size(), 1u);
    // The tangents themselves are recomputed in every frame.
    EXPECT_FLOAT_EQ(tangents[0].y, 0.5f * (-3 - -1));
  }
}

TEST_F(CatmullRomBlock, AClickOnATangentLineSelectsNothing) {
  tick("tangent");
  set_tau(1);
  test::store_points(THREE);
  test::run_frame();
  test::choose_mode(MODE_SET_COORDINATES);
  // Halfway along T_1, far from every point.
  test::Pixel at = test::pixel_of(-0.5f + 3, 2 + 0.5f);
  test::click_left(at.x, at.y);
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
  test::Pixel on_point = test::pixel_of(THREE[1].xw, THREE[1].yw);
  test::click_left(on_point.x, on_point.y);
  EXPECT_EQ(selected_point, 1) << "the point itself is picked";
}

// --- Dispatcher ------------------------------------------------------------------

class CatmullRomDispatcher : public CatmullRomBlock {};

TEST_F(CatmullRomDispatcher, HasNoExportCase) {
  on_control_catmull_rom(ID_EXPORT_CADL);
  EXPECT_EQ(export_request, 0);
}

// "export CADL" is not offered; "save points" reaches the point file.
TEST_F(CatmullRomDispatcher, SavesThePointFileButOffersNoExport) {
  char folder[] = "/tmp/catmull_rom_file_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  for (GLUI_Control* c : right_glui->controls()) EXPECT_NE(c->label(), "export CADL");
  test::store_points(THREE);
  test::find_control<GLUI_Button>(right_glui, "save points")->simulate_click();
  std::ifstream saved("Bezier_curve");
  int count = 0;
  EXPECT_TRUE(saved >> count);
  EXPECT_EQ(count, 3);
  std::system((std::string("rm -rf ") + folder).c_str());
}

TEST_F(CatmullRomDispatcher, SpinnerSpeedReachesTauAndTheOthersButNotItself) {
  test::find_control<GLUI_Spinner>(right_glui, "spinner speed:")->simulate_user_float(0.125f);
  for (GLUI_Spinner* s : {factor_spinner, subdiv_spinner, tau_spinner, coord_x_spinner,
                          coord_y_spinner, coord_z_spinner})
    EXPECT_FLOAT_EQ(s->speed(), 0.125f) << s->label();
  EXPECT_FLOAT_EQ(speed_spinner->speed(), 0.5f);
}

TEST_F(CatmullRomDispatcher, TauIsClampedToItsLimitsAndKeepsFractions) {
  struct Case {
    const char* typed;
    float kept;
  };
  for (Case c : {Case{"12", 10}, Case{"-1", 0}, Case{"2.5", 2.5f}, Case{"0.25", 0.25f}}) {
    ASSERT_TRUE(tau_spinner->simulate_user_text(c.typed)) << c.typed;
    EXPECT_FLOAT_EQ(tau, c.kept) << c.typed;
  }
}

TEST_F(CatmullRomDispatcher, TypedCoordinatesMoveThePointAndRedrawItsTangent) {
  tick("tangent");
  test::store_points(THREE);
  test::run_frame();
  test::choose_mode(MODE_SET_COORDINATES);
  test::Pixel at = test::pixel_of(THREE[2].xw, THREE[2].yw);
  test::click_left(at.x, at.y);
  ASSERT_EQ(selected_point, 2);
  coord_y_spinner->simulate_user_float(3);
  EXPECT_FLOAT_EQ(points[2].yw, 3);
  EXPECT_FALSE(glIsList(2)) << "the edit deletes the tangent lines";
  test::run_frame();
  EXPECT_TRUE(glIsList(2)) << "and the next frame records them";
  // T_2 = 0.5 (P_2 - P_1) with the typed point. (The refitted view is too
  // narrow to show its tip, so the array is read instead of the capture.)
  EXPECT_FLOAT_EQ(tangents[2].x, 0.5f * 2.5f);
  EXPECT_FLOAT_EQ(tangents[2].y, 0.5f * 1);
  EXPECT_FLOAT_EQ(tangents[2].z, 0.5f * -1);
}

}  // namespace
