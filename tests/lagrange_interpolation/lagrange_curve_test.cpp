// The Lagrange curve block of lagrange_interpolation in its real window:
// when it draws, what it draws, and how its display list is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curves/lagrange.h"
#include "tests/editor/editor_fixture.h"
#include "tests/harness/gl_harness.h"

namespace {

using test::ColoredVertex;

class LagrangeCurve : public ::testing::Test {
 protected:
  void SetUp() override { test::start_lagrange(); }

  void store(const std::vector<HomogeneousPoint>& at) {
    point_count = static_cast<int>(at.size());
    for (int i = 0; i < point_count; ++i) points[i] = at[i];
    invalidate_display_lists();
  }
  // The curve's vertices in a captured frame: lines in the curve colour.
  std::vector<ColoredVertex> curve_vertices() {
    std::vector<ColoredVertex> curve;
    for (const ColoredVertex& v :
         test::captured_vertices(test::capture_frame(lagrange_frame).buffer, GL_LINE_TOKEN)) {
      if (std::fabs(v.g - 0.8f) < 1e-3 && std::fabs(v.b - 0.9019608f) < 1e-3) curve.push_back(v);
    }
    return curve;
  }
};

const std::vector<HomogeneousPoint> THREE = {{-3, -1, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}};

TEST_F(LagrangeCurve, DrawsNothingWithTheCheckboxOffOrFewerThanThreePoints) {
  store(THREE);
  EXPECT_TRUE(curve_vertices().empty()) << "checkbox off";
  test::find_control<GLUI_Checkbox>(right_glui, "Lagrange interpolation")->simulate_user_int(1);
  store({THREE[0], THREE[1]});
  EXPECT_TRUE(curve_vertices().empty()) << "two points";
  store(THREE);
  EXPECT_FALSE(curve_vertices().empty()) << "the third point brings the curve";
}

TEST_F(LagrangeCurve, IsOneStripOfSubdivSamplesFromTheFirstToTheLastPoint) {
  show_curve = 1;
  test::find_control<GLUI_Spinner>(right_glui, "subdiv =")->simulate_user_int(20);
  store(THREE);
  auto v = curve_vertices();
  ASSERT_EQ(v.size(), 2u * 19) << "20 samples make 19 line segments";
  // Project the end points as the capture pass does (1000 x 1000 viewport).
  double half_width = aspect * view_radius;
  auto window_x = [&](float x) { return 500 + 500 * (x - view_center.x) / half_width; };
  auto window_y = [&](float y) { return 500 + 500 * (y - view_center.y) / view_radius; };
  EXPECT_NEAR(v.front().x, window_x(-3), 1e-2);
  EXPECT_NEAR(v.front().y, window_y(-1), 1e-2);
  EXPECT_NEAR(v.back().x, window_x(4), 1e-2);
  EXPECT_NEAR(v.back().y, window_y(0), 1e-2);
  for (size_t i = 2; i < v.size(); i += 2) EXPECT_EQ(v[i].x, v[i - 1].x) << "one strip";
}

TEST_F(LagrangeCurve, TheListIsReplayedInTheCurrentColourUntilAnEdit) {
  show_curve = 1;
  store(THREE);
  auto first = curve_vertices();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(glIsList(4));
  // A change behind the block's back shows in the curve only after an edit.
  points[1].yw = -5;
  auto replayed = curve_vertices();
  ASSERT_EQ(replayed.size(), first.size());
  EXPECT_EQ(replayed[first.size() / 2].y, first[first.size() / 2].y);
  test::find_control<GLUI_Spinner>(right_glui, "exponent")->simulate_user_float(1);
  auto recomputed = curve_vertices();
  EXPECT_LT(recomputed[recomputed.size() / 2].y, first[first.size() / 2].y);
}

TEST_F(LagrangeCurve, TheListHoldsNoColourOfItsOwn) {
  show_curve = 1;
  store(THREE);
  test::run_frame();
  ASSERT_TRUE(glIsList(4));
  // Replayed after another colour, the curve takes that colour: the block
  // sets its colour before the list in every frame.
  auto replayed = test::captured_vertices(test::feedback_pass([] {
    glColor3f(1, 1, 1);
    glCallList(4);
  }, GL_3D_COLOR), GL_LINE_TOKEN);
  ASSERT_FALSE(replayed.empty());
  for (const test::ColoredVertex& v : replayed) {
    EXPECT_EQ(v.r, 1.0f);
    EXPECT_EQ(v.g, 1.0f);
    EXPECT_EQ(v.b, 1.0f);
  }
}

TEST_F(LagrangeCurve, ClickingOnTheCurveSelectsNothing) {
  show_curve = 1;
  store(THREE);
  test::run_frame();
  // A pixel on the curve between the points, far from each of them.
  Vector3 mid;
  evaluate_lagrange(0.75f, &mid);
  test::DrawingArea a = test::drawing_area();
  double half_width = aspect * view_radius;
  int mx = a.left + static_cast<int>((0.5 + 0.5 * (mid.x - view_center.x) / half_width) * a.width);
  int my = a.top + static_cast<int>((0.5 - 0.5 * (mid.y - view_center.y) / view_radius) * a.height);
  test::choose_mode(MODE_SET_COORDINATES);
  test::click_left(mx, my);
  EXPECT_EQ(selected_point, -1);
}

TEST_F(LagrangeCurve, CoincidentPointsDrawNoCurveAndNoNaNUntilTheyAreApart) {
  show_curve = 1;
  // Points 1 and 2 coincide: with exponent 0.5 their parameter values are equal.
  store({{-3, -1, 0, 1}, {0, 2, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}});
  test::Capture capture = test::capture_frame(lagrange_frame);
  for (float value : capture.buffer) EXPECT_TRUE(std::isfinite(value));
  EXPECT_TRUE(curve_vertices().empty());
  points[2] = {1, 1, 0, 1};
  invalidate_display_lists();
  EXPECT_FALSE(curve_vertices().empty()) << "drawn again once the points are apart";
}

TEST_F(LagrangeCurve, AllPointsAtOnePlaceDrawNoNaN) {
  show_curve = 1;
  store({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
  test::Capture capture = test::capture_frame(lagrange_frame);
  for (float value : capture.buffer) EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
