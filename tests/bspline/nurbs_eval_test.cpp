// Rational evaluation and the line-strip sampler (the sampler through a
// real GL_FEEDBACK pass).
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bspline/basis.h"
#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "bspline/nurbs_eval.h"
#include "tests/bspline/kernel_fixture.h"
#include "tests/harness/gl_harness.h"

namespace {

using bspline_test::set_knots;
using bspline_test::use_curve;
using bspline_test::weighted;

Vector3 cartesian(const HomogeneousPoint& p) { return {p.xw / p.w, p.yw / p.w, p.zw / p.w}; }

Vector3 midpoint(const HomogeneousPoint& p, const HomogeneousPoint& q) {
  const Vector3 a = cartesian(p), b = cartesian(q);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

Vector3 evaluate(float u) {
  Vector3 out = {-99.0f, -99.0f, -99.0f};
  evaluate_nurbs(u, &out);
  return out;
}

double distance(const Vector3& a, const Vector3& b) {
  return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2));
}

void expect_point_near(const Vector3& actual, const Vector3& expected, double tolerance = 1e-6) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::vector<HomogeneousPoint> five_points() {
  return {weighted(1, 2, 3), weighted(4, -1, 2), weighted(6, 5, -2), weighted(-3, 7, 1),
          weighted(2, -4, 6)};
}

struct ExampleCase {
  const char* name;
  std::vector<HomogeneousPoint> polygon;
  int k;
  int type;
  float u;
  Vector3 expected;
};

TEST(BsplineEvaluation, HandComputedExamples) {
  const auto two = std::vector<HomogeneousPoint>{weighted(1, 2, 3), weighted(4, -1, 7)};
  const auto five = five_points();
  const auto four = std::vector<HomogeneousPoint>{weighted(1, 2, 3), weighted(5, -1, 2),
                                                  weighted(6, 4, -2), weighted(-3, 7, 1)};
  const std::vector<ExampleCase> cases = {
      {"k2 N2 clamped, start", two, 2, KNOT_CLAMPED_UNIFORM, 0.0f, {1, 2, 3}},
      {"k2 N2 clamped, middle", two, 2, KNOT_CLAMPED_UNIFORM, 0.5f, {2.5f, 0.5f, 5}},
      {"k2 N2 clamped, end", two, 2, KNOT_CLAMPED_UNIFORM, 1.0f, {4, -1, 7}},
      {"k3 N5 clamped, start is the first point", five, 3, KNOT_CLAMPED_UNIFORM, 0.0f, {1, 2, 3}},
      {"k3 N5 clamped, knot 1 is the midpoint of P1 P2", five, 3, KNOT_CLAMPED_UNIFORM, 1.0f,
       midpoint(five[1], five[2])},
      {"k3 N5 clamped, end is the last point", five, 3, KNOT_CLAMPED_UNIFORM, 3.0f, {2, -4, 6}},
      {"k3 N4 unclamped, start inside the polygon", four, 3, KNOT_UNCLAMPED_UNIFORM, 2.0f,
       midpoint(four[0], four[1])},
      {"k3 N4 unclamped, middle", four, 3, KNOT_UNCLAMPED_UNIFORM, 3.0f, midpoint(four[1], four[2])},
      {"k3 N4 unclamped, end inside the polygon", four, 3, KNOT_UNCLAMPED_UNIFORM, 4.0f,
       midpoint(four[2], four[3])},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    use_curve(c.polygon, c.k, c.type);
    expect_point_near(evaluate(c.u), c.expected);
  }
}

TEST(BsplineEvaluation, LastPointOfTheSegmentIsExact) {
  std::vector<HomogeneousPoint> two = {weighted(1.1f, 2.3f, 3.7f), weighted(4.9f, -1.3f, 7.1f)};
  use_curve(two, 2, KNOT_CLAMPED_UNIFORM);
  const Vector3 end = evaluate(1.0f);
  EXPECT_EQ(bits::pattern(end.x), bits::pattern(4.9f));
  EXPECT_EQ(bits::pattern(end.y), bits::pattern(-1.3f));
  EXPECT_EQ(bits::pattern(end.z), bits::pattern(7.1f));
}

// A knot moved onto its neighbour: the quadratic passes through the control
// point at the double knot, and the zero-length interval divides by nothing.
TEST(BsplineEvaluation, DoubleKnotPassesThroughItsControlPoint) {
  auto five = five_points();
  use_curve(five, 3, KNOT_CLAMPED_UNIFORM);
  set_knots({-1, 0, 0, 2, 2, 3, 3, 4});
  expect_point_near(evaluate(2.0f), {6, 5, -2});
  for (int j = 0; j <= 30; ++j) {
    const Vector3 p = evaluate(3.0f * static_cast<float>(j) / 30.0f);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << j;
  }
}

TEST(BsplineEvaluation, WeightTwoPullsTheCurveTowardsItsPoint) {
  auto plain = five_points();
  auto heavy = five_points();
  heavy[2] = weighted(6, 5, -2, 2.0f);
  const Vector3 pulled_to = {6, 5, -2};
  for (float u : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
    use_curve(plain, 3, KNOT_CLAMPED_UNIFORM);
    const double before = distance(evaluate(u), pulled_to);
    use_curve(heavy, 3, KNOT_CLAMPED_UNIFORM);
    EXPECT_LT(distance(evaluate(u), pulled_to), before - 0.05) << "u = " << u;
  }
}

TEST(BsplineEvaluation, ScalingEveryWeightLeavesTheCurve) {
  const float weights[] = {1.0f, 2.0f, 0.5f, 3.0f, 1.5f};
  for (float factor : {7.0f, 0.001f}) {
    SCOPED_TRACE(testing::Message() << "factor " << factor);
    auto base = five_points();
    auto scaled = five_points();
    for (int i = 0; i < 5; ++i) {
      const Vector3 c = cartesian(base[i]);
      base[i] = weighted(c.x, c.y, c.z, weights[i]);
      scaled[i] = weighted(c.x, c.y, c.z, weights[i] * factor);
    }
    for (int j = 0; j <= 12; ++j) {
      const float u = 3.0f * static_cast<float>(j) / 12.0f;
      use_curve(base, 3, KNOT_CLAMPED_UNIFORM);
      const Vector3 expected = evaluate(u);
      use_curve(scaled, 3, KNOT_CLAMPED_UNIFORM);
      expect_point_near(evaluate(u), expected, 1e-5);
    }
  }
}

// The weight spinners' lower limit 1e-5 lies just below 1e-5 in single
// precision, so the weight sum is not divided by: the point is the
// homogeneous sum itself, close to the origin.
TEST(BsplineEvaluation, SmallestWeightsGiveTheUndividedSum) {
  auto polygon = five_points();
  for (auto& p : polygon) {
    const Vector3 c = cartesian(p);
    p = weighted(c.x, c.y, c.z, 1e-5f);
  }
  use_curve(polygon, 3, KNOT_CLAMPED_UNIFORM);
  const float u = 1.25f;
  const int s = find_knot_span(u);
  double X = 0, Y = 0, Z = 0;
  for (int i = s - 2; i <= s; ++i) {
    const double b = bspline_basis(i, 3, u, knots);
    X += b * polygon[i].xw;
    Y += b * polygon[i].yw;
    Z += b * polygon[i].zw;
  }
  const Vector3 p = evaluate(u);
  EXPECT_FLOAT_EQ(p.x, static_cast<float>(X));
  EXPECT_FLOAT_EQ(p.y, static_cast<float>(Y));
  EXPECT_FLOAT_EQ(p.z, static_cast<float>(Z));
  EXPECT_LT(distance(p, {0, 0, 0}), 1e-3);
}

// The point is the specified weighted sum of the recursion's basis values,
// in its order, for every parameter: bit for bit.
TEST(BsplineEvaluation, EqualsTheSumOverTheRecursionBitForBit) {
  std::vector<HomogeneousPoint> polygon;
  for (int i = 0; i < 12; ++i) {
    const float f = static_cast<float>(i);
    polygon.push_back(weighted(0.7f * f - 3.1f, std::sin(f) * 4.3f, 1.3f - 0.2f * f * f / 3.0f,
                               0.5f + 0.25f * static_cast<float>(i % 4)));
  }
  for (int type : {KNOT_CLAMPED_UNIFORM, KNOT_UNCLAMPED_UNIFORM}) {
    use_curve(polygon, 9, type);
    knots[10] = knots[11] - 0.3f;  // an edited knot, so the arithmetic rounds
    const float a = knots[8], b = knots[12];
    for (int j = 0; j <= 50; ++j) {
      const float u = j == 50 ? b : a + (b - a) * static_cast<float>(j) / 50.0f;
      const int s = find_knot_span(u);
      double X = 0, Y = 0, Z = 0, W = 0;
      for (int i = s - 8; i <= s; ++i) {
        const double basis = bspline_basis(i, 9, u, knots);
        X += basis * polygon[i].xw;
        Y += basis * polygon[i].yw;
        Z += basis * polygon[i].zw;
        W += basis * polygon[i].w;
      }
      const Vector3 p = evaluate(u);
      ASSERT_EQ(bits::pattern(p.x), bits::pattern(static_cast<float>(X / W))) << "u = " << u;
      ASSERT_EQ(bits::pattern(p.y), bits::pattern(static_cast<float>(Y / W))) << "u = " << u;
      ASSERT_EQ(bits::pattern(p.z), bits::pattern(static_cast<float>(Z / W))) << "u = " << u;
    }
  }
}

// The polygon sits between two far-away sentinels, so a read past either
// end of it would show in the result (and under the ASan preset, abort).
struct GuardedPolygon {
  std::vector<HomogeneousPoint> storage;
  explicit GuardedPolygon(const std::vector<HomogeneousPoint>& polygon) {
    storage.push_back(weighted(9.5f, 9.5f, 9.5f));
    storage.insert(storage.end(), polygon.begin(), polygon.end());
    storage.push_back(weighted(9.5f, 9.5f, 9.5f));
  }
  void use(int k, int type) {
    eval_points = storage.data() + 1;
    eval_point_count = static_cast<int>(storage.size()) - 2;
    eval_order = k;
    knot_count = eval_point_count + k;
    knot_type = type;
    build_knot_vector();
  }
};

struct OutsideCase {
  float u;
  Vector3 expected;
};

// Outside the domain no new point is made: the nearer end of the domain is
// returned, also where the span search finds no span (u = t_(n-1)).
TEST(BsplineEvaluation, OutsideTheDomainGivesTheNearerEnd) {
  GuardedPolygon guarded(five_points());
  guarded.use(3, KNOT_CLAMPED_UNIFORM);  // -1, 0, 0, 1, 2, 3, 3, 4
  const Vector3 first = {1, 2, 3}, last = {2, -4, 6};
  const std::vector<OutsideCase> cases = {
      {4.0f, last},    // t_(n-1): no span at all
      {3.5f, last},    // a span beyond t_N
      {3.001f, last},
      {9.0f, last},
      {std::nanf(""), last},
      {-0.5f, first},  // a span before t_(k-1)
      {-1.0f, first},
      {-7.0f, first},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u = " << c.u);
    expect_point_near(evaluate(c.u), c.expected);
  }
}

TEST(BsplineEvaluation, UnusableStateLeavesTheOutputAlone) {
  auto polygon = five_points();
  use_curve(polygon, 3, KNOT_CLAMPED_UNIFORM);
  eval_order = 6;  // the order briefly above the point count
  expect_point_near(evaluate(1.0f), {-99, -99, -99});
  eval_order = 3;
  knot_count = 7;  // a knot vector built for fewer points
  expect_point_near(evaluate(1.0f), {-99, -99, -99});
  knot_count = 8;
  eval_points = nullptr;
  expect_point_near(evaluate(1.0f), {-99, -99, -99});
}

struct SamplesCase {
  const char* name;
  int k;
  int type;
  std::vector<std::pair<int, float>> edits;  // knot index, new value
};

// The sampler's batch gives evaluate_nurbs's points bit for bit, also at the
// domain's ends, outside the domain and around repeated or tiny intervals.
TEST(BsplineEvaluation, SamplesEqualSinglePointsBitForBit) {
  std::vector<HomogeneousPoint> polygon;
  for (int i = 0; i < 50; ++i) {
    const float f = static_cast<float>(i);
    polygon.push_back(weighted(std::cos(f * 0.4f) * 5, 0.3f * f - 7, std::sin(f * 0.9f) * 2,
                               0.5f + 0.25f * static_cast<float>(i % 5)));
  }
  const std::vector<SamplesCase> cases = {
      {"k4 clamped", 4, KNOT_CLAMPED_UNIFORM, {}},
      {"k10 unclamped", 10, KNOT_UNCLAMPED_UNIFORM, {}},
      {"k3 double and tiny", 3, KNOT_CLAMPED_UNIFORM, {{5, 4.0f}, {9, 8.0f - 3e-6f}}},
      {"k7 triple", 7, KNOT_UNCLAMPED_UNIFORM, {{20, 22.0f}, {21, 22.0f}}},
      {"k50 clamped", 50, KNOT_CLAMPED_UNIFORM, {}},
      {"k2 unclamped", 2, KNOT_UNCLAMPED_UNIFORM, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    use_curve(polygon, c.k, c.type);
    for (const auto& edit : c.edits) knots[edit.first] = edit.second;
    const float a = knots[c.k - 1], b = knots[50];
    std::vector<float> u(1003);
    sample_parameters(a, b, 1000, u.data());
    u[1000] = b + 0.5f;            // beyond the domain
    u[1001] = a - 0.5f;            // before it
    u[1002] = b - 5e-6f;           // inside the end tolerance
    for (int i = 0; i < knot_count; ++i)
      if (knots[i] >= a && knots[i] <= b) u.push_back(knots[i]);
    std::vector<Vector3> batch(u.size());
    evaluate_nurbs_samples(u.data(), static_cast<int>(u.size()), batch.data());
    for (size_t j = 0; j < u.size(); ++j) {
      const Vector3 single = evaluate(u[j]);
      ASSERT_EQ(bits::pattern(batch[j].x), bits::pattern(single.x)) << "u = " << u[j];
      ASSERT_EQ(bits::pattern(batch[j].y), bits::pattern(single.y)) << "u = " << u[j];
      ASSERT_EQ(bits::pattern(batch[j].z), bits::pattern(single.z)) << "u = " << u[j];
    }
  }
}

// Orders above the point store's room only come from multiplicities in a
// point file; they still evaluate (here a polygon of one repeated point).
TEST(BsplineEvaluation, OrdersBeyondFiftyStillEvaluate) {
  std::vector<HomogeneousPoint> polygon(80, weighted(3, -4, 5, 2));
  use_curve(polygon, 70, KNOT_CLAMPED_UNIFORM);
  std::vector<float> u(7);
  sample_parameters(knots[69], knots[80], 7, u.data());
  std::vector<Vector3> batch(u.size());
  evaluate_nurbs_samples(u.data(), 7, batch.data());
  for (size_t j = 0; j < u.size(); ++j) {
    expect_point_near(evaluate(u[j]), {3, -4, 5}, 1e-5);
    expect_point_near(batch[j], {3, -4, 5}, 1e-5);
  }
}

// --- The sampler through OpenGL feedback ----------------------------------

void set_up_view() {
  test::open_gl_window(200, 200);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-10, 10, -10, 10, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

test::FeedbackVertex3 window_position(const Vector3& p) {
  GLdouble model[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble x, y, z;
  gluProject(p.x, p.y, p.z, model, projection, viewport, &x, &y, &z);
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void expect_vertex_at(const test::FeedbackVertex3& v, const Vector3& p) {
  const auto expected = window_position(p);
  EXPECT_NEAR(v.x, expected.x, 1e-3);
  EXPECT_NEAR(v.y, expected.y, 1e-3);
  EXPECT_NEAR(v.z, expected.z, 1e-5);
}

// Distinct vertices of a strip's feedback: each line token repeats the
// previous end as its start.
std::vector<test::FeedbackVertex3> strip_vertices(const std::vector<GLfloat>& buffer) {
  const auto lines = test::feedback_line_vertices(buffer);
  std::vector<test::FeedbackVertex3> out;
  for (size_t i = 0; i < lines.size(); i += 2) {
    if (i == 0) out.push_back(lines[0]);
    out.push_back(lines[i + 1]);
  }
  return out;
}

// The strip the sampler must draw for the given parameters.
void draw_reference_strip(const std::vector<float>& parameters) {
  glBegin(GL_LINE_STRIP);
  for (float u : parameters) {
    Vector3 p;
    evaluate_nurbs(u, &p);
    glVertex3fv(&p.x);
  }
  glEnd();
}

// Parameters accumulated in single precision from a, the last one b.
std::vector<float> accumulated_parameters(float a, float b, int count, bool hold_at_b) {
  const float h = static_cast<float>(static_cast<double>(static_cast<float>(b - a)) / (count - 1));
  std::vector<float> out = {a};
  for (int j = 1; j < count - 1; ++j) {
    float next = static_cast<float>(static_cast<double>(out.back()) + h);
    if (hold_at_b && next > b) next = b;
    out.push_back(next);
  }
  out.push_back(b);
  return out;
}

TEST(BsplineSampler, TwoSamplesAreTheDomainEnds) {
  set_up_view();
  auto polygon = five_points();
  use_curve(polygon, 3, KNOT_CLAMPED_UNIFORM);
  subdiv = 2;
  const auto buffer = test::feedback_pass([] { sample_curve_bspline(knots[2], knots[5]); });
  const auto lines = test::feedback_line_vertices(buffer);
  ASSERT_EQ(lines.size(), 2u);  // one line: exactly two vertices
  expect_vertex_at(lines[0], {1, 2, 3});
  expect_vertex_at(lines[1], {2, -4, 6});
}

TEST(BsplineSampler, SegmentOfOrderTwoEndsExactlyAtTheSecondPoint) {
  set_up_view();
  std::vector<HomogeneousPoint> two = {weighted(-4, 1, 2), weighted(5, 3, -1)};
  use_curve(two, 2, KNOT_CLAMPED_UNIFORM);
  subdiv = 11;
  const auto vertices =
      strip_vertices(test::feedback_pass([] { sample_curve_bspline(knots[1], knots[2]); }));
  ASSERT_EQ(vertices.size(), 11u);
  for (size_t j = 0; j < vertices.size(); ++j) {
    const float f = static_cast<float>(j) / 10.0f;
    expect_vertex_at(vertices[j], {-4 + 9 * f, 1 + 2 * f, 2 - 3 * f});
  }
  const auto last = window_position({5, 3, -1});
  EXPECT_FLOAT_EQ(vertices.back().x, last.x);
  EXPECT_FLOAT_EQ(vertices.back().y, last.y);
}

TEST(BsplineSampler, SamplesAtTheAccumulatedParameters) {
  set_up_view();
  std::vector<HomogeneousPoint> polygon;
  for (int i = 0; i < 7; ++i)
    polygon.push_back(weighted(static_cast<float>(i) - 3.3f, std::cos(i * 1.1f) * 5, 0.4f * i - 1,
                               1.0f + 0.3f * (i % 3)));
  use_curve(polygon, 4, KNOT_CLAMPED_UNIFORM);
  subdiv = 37;
  const float a = knots[3], b = knots[7];
  const auto sampled = test::feedback_pass([&] { sample_curve_bspline(a, b); });
  const auto expected =
      test::feedback_pass([&] { draw_reference_strip(accumulated_parameters(a, b, 37, false)); });
  EXPECT_EQ(sampled, expected);
  EXPECT_EQ(strip_vertices(sampled).size(), 37u);
}

// N = k, unclamped, t_(k-1) moved to within 1e-4 of t_N: the single-precision
// sums pass t_N by more than the end tolerance, where the span search finds
// the span N, whose last basis function belongs to a point past the polygon.
TEST(BsplineSampler, ShortDomainStaysInsideThePolygon) {
  set_up_view();
  GuardedPolygon guarded({weighted(-5, 1, 2), weighted(1, 6, -3), weighted(4, -2, 5)});
  guarded.use(3, KNOT_UNCLAMPED_UNIFORM);  // 0 .. 5; domain [2, 3]
  knots[2] = 3.0f - 1e-4f;
  subdiv = 500;
  const float a = knots[2], b = knots[3];
  const auto plain = accumulated_parameters(a, b, 500, false);
  ASSERT_GT(plain[498] - b, 1e-5f) << "the setting no longer shows the overshoot";

  const auto sampled = test::feedback_pass([&] { sample_curve_bspline(a, b); });
  const auto vertices = strip_vertices(sampled);
  ASSERT_EQ(vertices.size(), 500u);
  const auto low = window_position({-5, -2, -3}), high = window_position({4, 6, 5});
  for (const auto& v : vertices) {
    ASSERT_TRUE(v.x >= low.x && v.x <= high.x && v.y >= low.y && v.y <= high.y)
        << "a vertex left the polygon's box: " << v.x << ", " << v.y;
  }
  Vector3 end;
  evaluate_nurbs(b, &end);
  EXPECT_FLOAT_EQ(vertices.back().x, window_position(end).x);
  // Only the parameters that passed b changed: they are b now.
  const auto expected =
      test::feedback_pass([&] { draw_reference_strip(accumulated_parameters(a, b, 500, true)); });
  EXPECT_EQ(sampled, expected);
}

// The same rounding on a short interval inside the domain: the sums pass b
// (but not t_N), and the samples there are held at b.
TEST(BsplineSampler, ParametersNeverPassTheIntervalEnd) {
  set_up_view();
  std::vector<HomogeneousPoint> polygon = {weighted(-5, 1, 2), weighted(1, 6, -3),
                                           weighted(4, -2, 5), weighted(-1, -3, 0.5f)};
  use_curve(polygon, 3, KNOT_UNCLAMPED_UNIFORM);  // 0 .. 6; domain [2, 4]
  subdiv = 500;
  const float a = 3.0f - 1e-4f, b = 3.0f;
  ASSERT_GT(accumulated_parameters(a, b, 500, false)[498] - b, 1e-5f);
  const auto sampled = test::feedback_pass([&] { sample_curve_bspline(a, b); });
  const auto held =
      test::feedback_pass([&] { draw_reference_strip(accumulated_parameters(a, b, 500, true)); });
  const auto passing =
      test::feedback_pass([&] { draw_reference_strip(accumulated_parameters(a, b, 500, false)); });
  EXPECT_EQ(sampled, held);
  EXPECT_NE(sampled, passing);
}

TEST(BsplineSampler, DrawsNothingWithoutAUsableState) {
  set_up_view();
  auto polygon = five_points();
  use_curve(polygon, 3, KNOT_CLAMPED_UNIFORM);
  eval_order = 7;  // above the point count
  subdiv = 20;
  EXPECT_TRUE(test::feedback_pass([] { sample_curve_bspline(0.0f, 3.0f); }).empty());
}

}  // namespace
