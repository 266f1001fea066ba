// The view fit and the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/view.h"
#include "editor_fixture.h"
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
// window, so a point (x, y) lands at window (100 + 10x, 100 + 10y); a
// GL_3D_COLOR pass gives every vertex with the colour it was drawn in.
std::vector<test::ColoredVertex> axes_vertices(void (*draw)(float), float s) {
  test::open_gl_window(200, 200);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-10, 10, -10, 10, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return test::captured_vertices(test::feedback_pass([&] { draw(s); }, GL_3D_COLOR),
                                 GL_LINE_TOKEN);
}

// One drawn segment in window coordinates and its colour.
struct Segment {
  float x0, y0, x1, y1;
  test::Rgb3 color;
};
const test::Rgb3 RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

void expect_segments(const std::vector<test::ColoredVertex>& v,
                     const std::vector<Segment>& expected) {
  ASSERT_EQ(v.size(), 2 * expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Segment& e = expected[i];
    const test::ColoredVertex ends[2] = {v[2 * i], v[2 * i + 1]};
    const float at[2][2] = {{e.x0, e.y0}, {e.x1, e.y1}};
    for (int k = 0; k < 2; ++k) {
      EXPECT_FLOAT_EQ(ends[k].x, at[k][0]) << "segment " << i << " end " << k;
      EXPECT_FLOAT_EQ(ends[k].y, at[k][1]) << "segment " << i << " end " << k;
      EXPECT_TRUE(test::same_color(ends[k], e.color))
          << "segment " << i << " end " << k << " drawn in (" << ends[k].r << ", " << ends[k].g
          << ", " << ends[k].b << "), expected (" << e.color.r << ", " << e.color.g << ", "
          << e.color.b << ")";
    }
  }
}

TEST(Axes, ThreeSegmentsOfLengthSFromTheOriginInRedGreenAndBlue) {
  auto v = axes_vertices(draw_axes, 5);
  expect_segments(v, {{100, 100, 150, 100, RED},
                      {100, 100, 100, 150, GREEN},
                      {100, 100, 100, 100, BLUE}});
  // The z axis points at the viewer: its far end is nearer in depth.
  ASSERT_EQ(v.size(), 6u);
  EXPECT_LT(v[5].z, v[4].z);
}

TEST(Axes, LabelledAxesDrawARedXBesideTheTipOfTheXAxis) {
  auto v = axes_vertices(draw_axes_labelled, 5);
  // Two strokes (0.8, 0.05)-(1, 0.25) and (0.8, 0.25)-(1, 0.05), scaled by
  // 5, before the axes themselves.
  expect_segments(v, {{140, 102.5f, 150, 112.5f, RED},
                      {140, 112.5f, 150, 102.5f, RED},
                      {100, 100, 150, 100, RED},
                      {100, 100, 100, 150, GREEN},
                      {100, 100, 100, 100, BLUE}});
  ASSERT_EQ(v.size(), 10u);
  EXPECT_LT(v[9].z, v[8].z);
}

// The frame draws the axes under the rotation and the centring: they start
// at the origin of the point space, not at the view centre, and keep their
// colours.
TEST(AxesInTheFrame, StartAtTheOriginOfThePointSpaceInTheirColours) {
  test::start_lagrange();
  test::find_control<GLUI_Checkbox>(right_glui, "axes")->simulate_user_int(1);
  // A view centred at (2, 2) with R = sqrt(61): the origin off the centre,
  // the axes inside the view.
  const HomogeneousPoint box[] = {{-4, -3, 0, 1}, {8, 7, 0, 1}};
  fit_view_to_points(box, 2);
  test::Capture frame = test::capture_frame(FrameDescription{});
  const test::WindowXY origin = test::captured_xy(0, 0);
  const test::WindowXY x_tip = test::captured_xy(5, 0), y_tip = test::captured_xy(0, 5);
  const struct {
    test::Rgb3 color;
    test::WindowXY to;
  } axes[] = {{RED, x_tip}, {GREEN, y_tip}, {BLUE, origin}};
  for (const auto& axis : axes) {
    auto v = test::vertices_in(frame, GL_LINE_TOKEN, axis.color);
    ASSERT_EQ(v.size(), 2u) << "one segment in (" << axis.color.r << ", " << axis.color.g
                            << ", " << axis.color.b << ")";
    EXPECT_NEAR(v[0].x, origin.x, 1e-3);
    EXPECT_NEAR(v[0].y, origin.y, 1e-3);
    EXPECT_NEAR(v[1].x, axis.to.x, 1e-3);
    EXPECT_NEAR(v[1].y, axis.to.y, 1e-3);
  }
}

}  // namespace
