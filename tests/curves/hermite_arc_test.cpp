// The Hermite arc: the worked example at its start handles, the arc against
// its Bernstein form in long double, the sampler through a real
// GL_FEEDBACK pass (count, parameters, exact end) and the Bezier form drawn
// by the GLU NURBS renderer coinciding with the arc.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/curves_state.h"
#include "curves/hermite_arc.h"
#include "tests/harness/gl_harness.h"

namespace {

using Real = long double;

// A float evaluation against the exact cubic, coordinates within ±5.
constexpr double ARC_TOLERANCE = 2e-6;
// Feedback coordinates are single-precision window positions of a few
// hundred pixels.
constexpr double PIXEL_TOLERANCE = 1e-3;
// The GLU tessellation evaluates the Bezier form in single precision, and
// the feedback pass reports it as window positions and depths in floats.
constexpr double BEZIER_TOLERANCE = 2e-5;

HomogeneousPoint at(float x, float y, float z, float w = 1.0f) { return {x * w, y * w, z * w, w}; }

// The handles of the program at start.
std::vector<HomogeneousPoint> start_handles() { return {at(-3, 0, 0), at(-1, 3, 0), at(1, 1, 0), at(4, -3, 0)}; }

// Asymmetric handles (x != y != z) off the z = 0 plane.
std::vector<HomogeneousPoint> spatial_handles() {
  return {at(-2, -1, 1.5f), at(0.5f, 3, -1), at(3, 0.5f, -2), at(1, -3, 2.5f)};
}

struct RealPoint {
  Real x, y, z;
};

// The arc as a cubic Bezier curve: C_1 = H_0 + T_0/3, C_2 = H_2 - T_1/3.
RealPoint bernstein(const std::vector<HomogeneousPoint>& h, Real s) {
  auto component = [&](Real h0, Real h1, Real h2, Real h3) {
    const Real c1 = h0 + (h1 - h0) / 3, c2 = h2 - (h3 - h2) / 3, r = 1 - s;
    return r * r * r * h0 + 3 * s * r * r * c1 + 3 * s * s * r * c2 + s * s * s * h2;
  };
  return {component(h[0].xw, h[1].xw, h[2].xw, h[3].xw), component(h[0].yw, h[1].yw, h[2].yw, h[3].yw),
          component(h[0].zw, h[1].zw, h[2].zw, h[3].zw)};
}

Vector3 arc(float u) {
  Vector3 out;
  evaluate_hermite_arc(u, &out);
  return out;
}

// --- evaluate_hermite_arc -------------------------------------------------------

TEST(HermiteArc, WorkedExampleAtTheStartHandles) {
  std::vector<HomogeneousPoint> h = start_handles();
  points = h.data();
  const Vector3 mid = arc(0.5f);
  EXPECT_EQ(mid.x, -1.125f);
  EXPECT_EQ(mid.y, 1.375f);
  EXPECT_EQ(mid.z, 0.0f);
}

struct HandleCase {
  const char* name;
  std::vector<HomogeneousPoint> h;
};

void PrintTo(const HandleCase& c, std::ostream* os) { *os << c.name; }

class HermiteArcShape : public ::testing::TestWithParam<HandleCase> {
 protected:
  void SetUp() override {
    h_ = GetParam().h;
    points = h_.data();
    point_count = 4;
  }
  std::vector<HomogeneousPoint> h_;
};

TEST_P(HermiteArcShape, MatchesTheBernsteinFormOfTheSameCubic) {
  for (float u : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 0.95f, 1.0f}) {
    SCOPED_TRACE(u);
    const Vector3 got = arc(u);
    const RealPoint want = bernstein(h_, u);
    EXPECT_NEAR(got.x, static_cast<double>(want.x), ARC_TOLERANCE);
    EXPECT_NEAR(got.y, static_cast<double>(want.y), ARC_TOLERANCE);
    EXPECT_NEAR(got.z, static_cast<double>(want.z), ARC_TOLERANCE);
  }
}

TEST_P(HermiteArcShape, StartsOnHandleZeroAndEndsExactlyOnHandleTwo) {
  const Vector3 first = arc(0.0f), last = arc(1.0f);
  EXPECT_EQ(first.x, h_[0].xw);
  EXPECT_EQ(first.y, h_[0].yw);
  EXPECT_EQ(first.z, h_[0].zw);
  EXPECT_EQ(last.x, h_[2].xw);
  EXPECT_EQ(last.y, h_[2].yw);
  EXPECT_EQ(last.z, h_[2].zw);
}

INSTANTIATE_TEST_SUITE_P(Cases, HermiteArcShape,
                         ::testing::Values(HandleCase{"start_handles", start_handles()},
                                           HandleCase{"spatial_handles", spatial_handles()}),
                         [](const ::testing::TestParamInfo<HandleCase>& info) { return std::string(info.param.name); });

TEST(HermiteArcTangents, RunFromEachEndPointToItsTip) {
  std::vector<HomogeneousPoint> h = start_handles();
  points = h.data();
  Vector3 t[2];
  compute_hermite_arc_tangents(t);
  EXPECT_EQ(t[0].x, 2.0f);
  EXPECT_EQ(t[0].y, 3.0f);
  EXPECT_EQ(t[0].z, 0.0f);
  EXPECT_EQ(t[1].x, 3.0f);
  EXPECT_EQ(t[1].y, -4.0f);
  EXPECT_EQ(t[1].z, 0.0f);
  // A tip moved onto its end point leaves a zero tangent there.
  h[3] = h[2];
  compute_hermite_arc_tangents(t);
  EXPECT_EQ(t[1].x, 0.0f);
  EXPECT_EQ(t[1].y, 0.0f);
  EXPECT_EQ(t[1].z, 0.0f);
}

// --- Through OpenGL ---------------------------------------------------------------

// x, y, z in [-6, 6] map onto a 480 x 480 window: 40 pixels per unit,
// depth (6 - z)/12.
void open_window_with_view() {
  test::open_gl_window(480, 480);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-6, 6, -6, 6, -6, 6);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

RealPoint world_of(const test::FeedbackVertex3& v) {
  return {v.x / 40.0L - 6, v.y / 40.0L - 6, 6 - 12.0L * v.z};
}

test::FeedbackVertex3 window_of(const RealPoint& p) {
  return {static_cast<float>((p.x + 6) * 40), static_cast<float>((p.y + 6) * 40),
          static_cast<float>((6 - p.z) / 12)};
}

void expect_at_window(const test::FeedbackVertex3& got, const RealPoint& want, double pixels) {
  const test::FeedbackVertex3 w = window_of(want);
  EXPECT_NEAR(got.x, w.x, pixels);
  EXPECT_NEAR(got.y, w.y, pixels);
  EXPECT_NEAR(got.z, w.z, pixels / 480);
}

// Line-strip vertices from the feedback line tokens.
std::vector<test::FeedbackVertex3> strip_vertices(const std::vector<GLfloat>& buffer) {
  std::vector<test::FeedbackVertex3> lines = test::feedback_line_vertices(buffer);
  std::vector<test::FeedbackVertex3> strip;
  for (size_t i = 0; i < lines.size(); i += 2) strip.push_back(lines[i]);
  if (!lines.empty()) strip.push_back(lines.back());
  return strip;
}

class HermiteArcSampled : public ::testing::TestWithParam<int> {};

TEST_P(HermiteArcSampled, DrawsSubdivArcPointsEndingExactlyOnHandleTwo) {
  std::vector<HomogeneousPoint> h = spatial_handles();
  points = h.data();
  open_window_with_view();
  subdiv = GetParam();
  const auto strip = strip_vertices(test::feedback_pass([] { sample_curve_hermite_arc(1.0f); }, GL_3D, 200000));
  ASSERT_EQ(strip.size(), static_cast<size_t>(subdiv));
  // The sample parameters: one float step, float partial sums, the end 1.
  const float step = static_cast<float>(1.0 / (subdiv - 1));
  float u = 0.0f;
  for (int k = 0; k + 1 < subdiv; ++k) {
    SCOPED_TRACE(k);
    expect_at_window(strip[k], bernstein(h, u), PIXEL_TOLERANCE);
    u = u + step;
  }
  expect_at_window(strip.back(), {h[2].xw, h[2].yw, h[2].zw}, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Counts, HermiteArcSampled, ::testing::Values(2, 10, 100, 5000));

std::vector<GLenum> nurbs_errors;
void record_nurbs_error(GLenum code) { nurbs_errors.push_back(code); }

// Handles given to the Bezier drawing, and the positions whose Hermite arc
// it must trace.
struct BezierCase {
  const char* name;
  std::vector<HomogeneousPoint> drawn;
  std::vector<HomogeneousPoint> positions;
};

void PrintTo(const BezierCase& c, std::ostream* os) { *os << c.name; }

std::vector<BezierCase> bezier_cases() {
  std::vector<HomogeneousPoint> weighted = spatial_handles();
  weighted[0] = at(-2, -1, 1.5f, 2.0f);
  weighted[2] = at(3, 0.5f, -2, 0.5f);
  // A weight this close to 0 is not divided out: the triple is the point.
  std::vector<HomogeneousPoint> tiny_weight = spatial_handles();
  tiny_weight[0].w = 1e-10f;
  tiny_weight[2].w = -1e-10f;
  return {{"start_handles", start_handles(), start_handles()},
          {"spatial_handles", spatial_handles(), spatial_handles()},
          {"weighted_ends_are_divided_out", weighted, spatial_handles()},
          {"near_zero_weights_are_taken_as_stored", tiny_weight, spatial_handles()}};
}

Real squared_distance(const RealPoint& a, const RealPoint& b) {
  const Real dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// The distance from p to the arc of the handles: the nearest of 1000 arc
// points, refined by a golden-section search on the two steps around it.
double distance_to_arc(const std::vector<HomogeneousPoint>& h, const RealPoint& p) {
  constexpr int coarse = 1000;
  int best = 0;
  for (int k = 1; k <= coarse; ++k)
    if (squared_distance(bernstein(h, Real(k) / coarse), p) < squared_distance(bernstein(h, Real(best) / coarse), p))
      best = k;
  Real lo = std::max<Real>(0, Real(best - 1) / coarse), hi = std::min<Real>(1, Real(best + 1) / coarse);
  const Real ratio = (std::sqrt(5.0L) - 1) / 2;
  for (int i = 0; i < 60; ++i) {
    const Real a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    if (squared_distance(bernstein(h, a), p) < squared_distance(bernstein(h, b), p)) hi = b;
    else lo = a;
  }
  return std::sqrt(static_cast<double>(squared_distance(bernstein(h, (lo + hi) / 2), p)));
}

class HermiteArcBezier : public ::testing::TestWithParam<BezierCase> {};

TEST_P(HermiteArcBezier, GluTessellationLiesOnTheHermiteArc) {
  const BezierCase& c = GetParam();
  open_window_with_view();
  nurbs_renderer = gluNewNurbsRenderer();
  gluNurbsCallback(nurbs_renderer, GLU_ERROR, reinterpret_cast<void (*)()>(record_nurbs_error));
  std::vector<HomogeneousPoint> positions = c.positions;
  points = positions.data();
  Vector3 t[2];
  compute_hermite_arc_tangents(t);
  const auto strip = strip_vertices(test::feedback_pass([&] { draw_hermite_arc_bezier(c.drawn.data(), t); }));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(nurbs_errors.empty());
  gluDeleteNurbsRenderer(nurbs_renderer);
  // A curve, not just the chord between its ends.
  ASSERT_GE(strip.size(), 4u);
  expect_at_window(strip.front(), bernstein(positions, 0), PIXEL_TOLERANCE);
  expect_at_window(strip.back(), bernstein(positions, 1), PIXEL_TOLERANCE);
  for (const auto& v : strip) {
    EXPECT_LT(distance_to_arc(positions, world_of(v)), BEZIER_TOLERANCE)
        << "vertex at " << v.x << ", " << v.y << ", " << v.z;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HermiteArcBezier, ::testing::ValuesIn(bezier_cases()),
                         [](const ::testing::TestParamInfo<BezierCase>& info) { return std::string(info.param.name); });

}  // namespace
