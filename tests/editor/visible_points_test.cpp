// What the window shows: a point set of any size lies inside the view
// volume, stored points with negative weights are drawn where their
// coordinates put them, and a pending pick still shows the current state.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "editor/frame.h"
#include "editor/view.h"
#include "editor_fixture.h"
#include "scratch_directory.h"
#include "tests/harness/gl_harness.h"

namespace {

using test::ColoredVertex;

constexpr test::Rgb3 POINT_COLOR = {0.89f, 0.47f, 0.109f};
constexpr test::Rgb3 POLYGON_COLOR = {0.8f, 0.8f, 0.8f};
constexpr test::Rgb3 MARK_COLOR = {0, 1, 0};
constexpr test::Rgb3 RUBBER_BAND_COLOR = {1, 0, 0};
// Capture-pass window coordinates of a hand-projected point.
constexpr double WINDOW_TOLERANCE = 0.05;

class VisiblePoints : public ::testing::Test {
 protected:
  void SetUp() override { test::start_lagrange(); }
  void load(const char* text) {
    test::write_text("Bezier_curve", text);
    test::find_control<GLUI_Button>(right_glui, "load points")->simulate_click();
  }
  test::Capture capture() { return test::capture_frame(FrameDescription{}); }
  static void expect_at(const ColoredVertex& v, float x, float y) {
    test::WindowXY w = test::captured_xy(x, y);
    EXPECT_NEAR(v.x, w.x, WINDOW_TOLERANCE);
    EXPECT_NEAR(v.y, w.y, WINDOW_TOLERANCE);
  }
  test::ScratchDirectory directory_;
};

// --- Depth of the view volume --------------------------------------------------

TEST_F(VisiblePoints, APointSetWithinTwoHundredthsLoadsAndIsDrawn) {
  load("4\n-0.020000 0.015000 0.010000 1.000000\n0.018000 -0.020000 -0.015000 1.000000\n"
       "0.005000 0.020000 0.020000 1.000000\n0.020000 -0.005000 -0.020000 1.000000\n");
  ASSERT_EQ(point_count, 4);
  ASSERT_LT(view_radius, 0.05f);
  auto drawn = test::vertices_in(capture(), GL_POINT_TOKEN, POINT_COLOR);
  ASSERT_EQ(drawn.size(), 4u) << "every point inside the view volume";
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expect_at(drawn[i], points[i].xw, points[i].yw);
    EXPECT_GT(drawn[i].z, 0.0f);
    EXPECT_LT(drawn[i].z, 1.0f);
  }
}

// The two points at the front and the back of the sphere of radius R about
// the centre, seen along the view direction, which is the depth.
class SphereInsideDepth : public VisiblePoints, public ::testing::WithParamInterface<float> {};

TEST_P(SphereInsideDepth, TheFrontAndBackOfTheSphereAreDrawn) {
  const float r = GetParam();
  const Vector3 c = {0.3f, -0.2f, 0.1f};
  test::store_points({{c.x, c.y, c.z - r, 1}, {c.x, c.y, c.z + r, 1}});
  fit_view_to_points(points, point_count);
  ASSERT_NEAR(view_radius, r, 1e-6 * r + 1e-7);
  auto drawn = test::vertices_in(capture(), GL_POINT_TOKEN, POINT_COLOR);
  ASSERT_EQ(drawn.size(), 2u);
  for (const ColoredVertex& v : drawn) {
    EXPECT_GT(v.z, 0.0f);
    EXPECT_LT(v.z, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, SphereInsideDepth,
                         ::testing::Values(0.01f, 0.2f, 0.3f, 0.45f, 0.6f, 3.0f, 40.0f));

// glOrtho of the view volume, loaded by GL itself.
std::vector<double> ortho(double a, double r, double half_depth) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-a * r, a * r, -r, r, -half_depth, half_depth);
  std::vector<double> m(16);
  glGetDoublev(GL_PROJECTION_MATRIX, m.data());
  glPopMatrix();
  return m;
}

std::vector<double> frame_projection() {
  test::run_frame();
  std::vector<double> m(16);
  glGetDoublev(GL_PROJECTION_MATRIX, m.data());
  return m;
}

struct DepthCase {
  float radius;
  double half_depth;  // of the volume the frame must load
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << "R = " << c.radius; }

class ViewVolume : public VisiblePoints, public ::testing::WithParamInterface<DepthCase> {};

// From R = 1/2 on the volume is the 3R one to the bit, so every picture
// and every captured depth stays as it was; below, its depth stays 3/2.
TEST_P(ViewVolume, IsTheThreeRVolumeFromOneHalfOnAndKeepsDepthThreeHalvesBelow) {
  view_radius = GetParam().radius;
  const double r = view_radius;
  std::vector<double> want = ortho(aspect, r, GetParam().half_depth);
  std::vector<double> got = frame_projection();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], want[i]) << "element " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Radii, ViewVolume,
    ::testing::Values(DepthCase{0.5f, 1.5}, DepthCase{0.75f, 3 * 0.75},
                      DepthCase{1.0f, 3.0}, DepthCase{8.660254f, 3 * double{8.660254f}},
                      DepthCase{1234.5f, 3 * 1234.5}, DepthCase{0.49f, 1.5},
                      DepthCase{0.25f, 1.5}, DepthCase{0.02f, 1.5}));

// --- Negative weights ---------------------------------------------------------

// Three points, two with negative weights, and their Cartesian positions.
const char* const NEGATIVE_WEIGHTS =
    "3\n1.000000 2.000000 0.500000 -2.000000\n-1.500000 -0.500000 0.000000 -0.500000\n"
    "2.000000 -1.000000 -0.500000 1.000000\n";
const Vector3 AT[3] = {{1, 2, 0.5f}, {-1.5f, -0.5f, 0}, {2, -1, -0.5f}};

TEST_F(VisiblePoints, PointsWithNegativeWeightsLoadAndShowWhereTheirCoordinatesPutThem) {
  load(NEGATIVE_WEIGHTS);
  ASSERT_EQ(point_count, 3);
  ASSERT_EQ(points[0].w, -2.0f);
  ASSERT_EQ(points[0].xw, -2.0f) << "stored as (x·w, y·w, z·w, w)";
  show_polygon = 1;
  test::Capture frame = capture();
  auto drawn = test::vertices_in(frame, GL_POINT_TOKEN, POINT_COLOR);
  ASSERT_EQ(drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    expect_at(drawn[i], AT[i].x, AT[i].y);
  }
  auto polygon = test::vertices_in(frame, GL_LINE_TOKEN, POLYGON_COLOR);
  ASSERT_EQ(polygon.size(), 4u) << "two segments";
  expect_at(polygon[0], AT[0].x, AT[0].y);
  expect_at(polygon[1], AT[1].x, AT[1].y);
  expect_at(polygon[2], AT[1].x, AT[1].y);
  expect_at(polygon[3], AT[2].x, AT[2].y);
}

TEST_F(VisiblePoints, APickedPointWithNegativeWeightIsMarkedAndItsRubberBandStartsThere) {
  load(NEGATIVE_WEIGHTS);
  test::choose_mode(MODE_SET_COORDINATES);
  test::Pixel p0 = test::pixel_of(AT[0].x, AT[0].y);
  test::click_left(p0.x, p0.y);
  ASSERT_EQ(selected_point, 0) << "drawn where it lies, so it can be picked";
  EXPECT_EQ(coord_x, AT[0].x);
  auto mark = test::vertices_in(capture(), GL_POINT_TOKEN, MARK_COLOR);
  ASSERT_EQ(mark.size(), 1u);
  expect_at(mark[0], AT[0].x, AT[0].y);

  test::choose_mode(MODE_REPOSITION);
  test::Pixel p1 = test::pixel_of(AT[1].x, AT[1].y);
  test::press_left(p1.x, p1.y);
  ASSERT_EQ(drag_index, 1);
  on_motion(p1.x + 60, p1.y - 40);
  auto band = test::vertices_in(capture(), GL_LINE_TOKEN, RUBBER_BAND_COLOR);
  ASSERT_EQ(band.size(), 2u);
  expect_at(band[0], AT[1].x, AT[1].y);
  expect_at(band[1], drag_point.xw, drag_point.yw);
}

// --- A pending pick ---------------------------------------------------------

// The image the last frame swapped: Mesa's swap copies the back buffer to
// the window and leaves it in place, so reading it after the frame shows
// what the frame drew (a selection pass alone draws nothing into it).
test::Rgb drawn_pixel(test::Pixel p) {
  return test::read_pixel(p.x, glutGet(GLUT_WINDOW_HEIGHT) - 1 - p.y);
}

TEST_F(VisiblePoints, WhileAPickStaysPendingEveryFrameShowsTheCurrentState) {
  test::choose_mode(MODE_REPOSITION);
  test::click_in_area(0.2, 0.8);
  ASSERT_EQ(pick_request, 1);
  test::Pixel on_x_axis = test::pixel_of(2.5f, 0);
  test::run_frame();
  test::Rgb before = drawn_pixel(on_x_axis);
  EXPECT_EQ(before.r, 0);

  test::find_control<GLUI_Checkbox>(right_glui, "axes")->simulate_user_int(1);
  test::run_frame();
  ASSERT_EQ(pick_request, 1) << "the frame was a selection pass";
  test::Rgb after = drawn_pixel(on_x_axis);
  EXPECT_EQ(after.r, 255);
  EXPECT_EQ(after.g, 0);
  EXPECT_EQ(after.b, 0);
}

}  // namespace
