// The view fit and the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/view.h"
#include "tests/harness/gl_harness.h"

namespace {

struct FitCase {
  const char* name;
  std::vector<HomogeneousPoint> points;
  Vector3 center;
  float radius;
};

const float EMPTY_BOX_RADIUS = 9000000.0f * std::sqrt(3.0f);

class ViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewFit, CentresOnTheBoxAndTakesHalfItsDiagonal) {
  const FitCase& c = GetParam();
  fit_view_to_points(c.points.data(), static_cast<int>(c.points.size()));
  EXPECT_FLOAT_EQ(view_center.x, c.center.x);
  EXPECT_FLOAT_EQ(view_center.y, c.center.y);
  EXPECT_FLOAT_EQ(view_center.z, c.center.z);
  EXPECT_NEAR(view_radius, c.radius, c.radius * 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewFit,
    ::testing::Values(
        FitCase{"start_cube",
                {{-5, -5, -5, 1}, {-5, 5, -5, 1}, {-5, 5, 5, 1}, {-5, -5, 5, 1},
                 {5, -5, -5, 1}, {5, 5, -5, 1}, {5, 5, 5, 1}, {5, -5, 5, 1}},
                {0, 0, 0}, 8.660254f},
        // The first point holds the largest x: both comparisons run for it.
        FitCase{"largest_first", {{3, 7, -2, 1}, {1, 7, -2, 1}, {2, 7, -2, 1}}, {2, 7, -2}, 1.0f},
        FitCase{"single_point", {{2, -1, 4, 1}}, {2, -1, 4}, 0.0f},
        FitCase{"equal_points", {{2, -1, 4, 1}, {2, -1, 4, 1}, {2, -1, 4, 1}}, {2, -1, 4}, 0.0f},
        FitCase{"no_point", {}, {0, 0, 0}, EMPTY_BOX_RADIUS},
        FitCase{"only_zero_weights", {{1, 2, 3, 0}, {4, 5, 6, 1e-10f}}, {0, 0, 0}, EMPTY_BOX_RADIUS},
        FitCase{"zero_weight_left_out", {{1, 2, 3, 1}, {100, 200, 300, 0}, {3, 2, 1, 1}},
                {2, 2, 2}, std::sqrt(2.0f)},
        // Weights are divided out: (2, 4, 6, 2) is the position (1, 2, 3).
        FitCase{"weights_divided_out", {{2, 4, 6, 2}, {-3, 0, 9, 3}}, {0, 1, 3},
                std::sqrt(2.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

// Draws the axes under an orthographic view of [-10, 10]² on a 200 x 200
// window, so a point (x, y) lands at window (100 + 10x, 100 + 10y).
std::vector<test::FeedbackVertex3> axes_vertices(void (*draw)(float), float s) {
  test::open_gl_window(200, 200);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-10, 10, -10, 10, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return test::feedback_line_vertices(test::feedback_pass([&] { draw(s); }));
}

TEST(Axes, ThreeSegmentsOfLengthSFromTheOrigin) {
  auto v = axes_vertices(draw_axes, 5);
  ASSERT_EQ(v.size(), 6u);
  const float expected[6][2] = {{100, 100}, {150, 100}, {100, 100}, {100, 150}, {100, 100}, {100, 100}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[i].x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(v[i].y, expected[i][1]) << i;
  }
  // The z axis points at the viewer: its far end is nearer in depth.
  EXPECT_LT(v[5].z, v[4].z);
}

TEST(Axes, LabelledAxesDrawAnXBesideTheTipOfTheXAxis) {
  auto v = axes_vertices(draw_axes_labelled, 5);
  ASSERT_EQ(v.size(), 10u);
  // Two strokes (0.8, 0.05)-(1, 0.25) and (0.8, 0.25)-(1, 0.05), scaled by 5.
  EXPECT_FLOAT_EQ(v[0].x, 140);
  EXPECT_FLOAT_EQ(v[0].y, 102.5f);
  EXPECT_FLOAT_EQ(v[1].x, 150);
  EXPECT_FLOAT_EQ(v[1].y, 112.5f);
  EXPECT_FLOAT_EQ(v[2].y, 112.5f);
  EXPECT_FLOAT_EQ(v[3].y, 102.5f);
  EXPECT_FLOAT_EQ(v[5].x, 150);  // then the x axis itself
}

}  // namespace
