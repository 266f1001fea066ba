// The Lagrange evaluator against an independent long-double reference (the
// barycentric form), its exact samples at the nodes, and its defined output
// when two parameter values coincide.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/curves_state.h"
#include "curves/lagrange.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "editor/editor_state.h"
#include "tests/harness/gl_harness.h"

namespace {

HomogeneousPoint point_storage[POINT_CAPACITY];
float value_storage[POINT_CAPACITY];

// n asymmetric points on a wobbly space curve (x != y != z), parametrised
// with the given exponent.
void load_curve_points(int n, float e) {
  points = point_storage;
  parameter_values = value_storage;
  point_count = n;
  for (int i = 0; i < n; ++i) {
    const double s = i;
    points[i] = {static_cast<float>(3.0 * std::cos(0.7 * s) + 0.1 * s),
                 static_cast<float>(2.0 * std::sin(1.3 * s) - 0.5),
                 static_cast<float>(0.25 * s * (i % 3) + 1.0), 1.0f};
  }
  exponent = e;
  compute_parameter_values();
}

struct Reference {
  long double value[3];
  long double magnitude[3];  // Σ |L_i(u)·P_i.c|, the scale of the rounding error
};

// First barycentric form: L_i(u) = ℓ(u)·w_i / (u - t_i) with
// ℓ(u) = Π_j (u - t_j) and w_i = 1 / Π_(j≠i) (t_i - t_j), over the stored
// (float) nodes and points. (The second, quotient form loses digits for
// fifty unevenly spaced nodes even in long double.)
Reference barycentric_reference(float u) {
  const int n = point_count;
  std::vector<long double> w(n, 1.0L);
  long double node_polynomial = 1.0L;
  int hit = -1;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j != i) w[i] /= (static_cast<long double>(parameter_values[i]) - parameter_values[j]);
    }
    node_polynomial *= u - static_cast<long double>(parameter_values[i]);
    if (static_cast<long double>(u) == parameter_values[i]) hit = i;
  }
  std::vector<long double> basis(n, 0.0L);
  for (int i = 0; i < n; ++i) {
    if (hit >= 0) {
      basis[i] = i == hit ? 1.0L : 0.0L;
    } else {
      basis[i] = node_polynomial * w[i] / (u - static_cast<long double>(parameter_values[i]));
    }
  }
  Reference r{};
  for (int i = 0; i < n; ++i) {
    const long double c[3] = {points[i].xw, points[i].yw, points[i].zw};
    for (int k = 0; k < 3; ++k) {
      r.value[k] += basis[i] * c[k];
      r.magnitude[k] += std::fabs(basis[i] * c[k]);
    }
  }
  return r;
}

// Each basis value takes n - 1 single-precision roundings and each sum n,
// every one at most half an ulp of a term of Σ |L_i·P_i|: the float result
// lies within 2n·FLT_EPSILON of that sum from the exact one. The absolute
// floor covers a component that cancels to zero.
constexpr long double ROUNDING_UNITS_PER_POINT = 2.0L;
constexpr long double ABSOLUTE_FLOOR = 1e-6L;

struct ReferenceCase {
  const char* name;
  int n;
  float exponent;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class LagrangeReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(LagrangeReference, AgreesWithTheBarycentricFormWithinItsRoundingBound) {
  const ReferenceCase c = GetParam();
  load_curve_points(c.n, c.exponent);
  for (int s = 0; s <= 97; ++s) {
    const float u = static_cast<float>(s / 97.0);
    Vector3 out;
    evaluate_lagrange(u, &out);
    const Reference r = barycentric_reference(u);
    const float got[3] = {out.x, out.y, out.z};
    for (int k = 0; k < 3; ++k) {
      const long double tolerance =
          ROUNDING_UNITS_PER_POINT * c.n * FLT_EPSILON * r.magnitude[k] + ABSOLUTE_FLOOR;
      EXPECT_LE(std::fabs(got[k] - r.value[k]), tolerance)
          << "u = " << u << ", component " << k << ", reference " << static_cast<double>(r.value[k]);
    }
  }
}

TEST_P(LagrangeReference, HitsEveryPointExactlyAtItsParameterValue) {
  const ReferenceCase c = GetParam();
  load_curve_points(c.n, c.exponent);
  EXPECT_EQ(parameter_values[0], 0.0f);
  EXPECT_EQ(parameter_values[c.n - 1], 1.0f);
  for (int i = 0; i < c.n; ++i) {
    Vector3 out;
    evaluate_lagrange(parameter_values[i], &out);
    EXPECT_EQ(out.x, points[i].xw) << i;
    EXPECT_EQ(out.y, points[i].yw) << i;
    EXPECT_EQ(out.z, points[i].zw) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(PointSets, LagrangeReference,
                         ::testing::Values(ReferenceCase{"Three", 3, 0.5f},
                                           ReferenceCase{"FiveUniform", 5, 0.0f},
                                           ReferenceCase{"TenChord", 10, 1.0f},
                                           ReferenceCase{"Twenty", 20, 0.5f},
                                           ReferenceCase{"FiftyUniform", 50, 0.0f},
                                           ReferenceCase{"Fifty", 50, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lagrange, ThreePointsGiveTheParabolaThroughThem) {
  // Parameters 0, 0.5, 1 (exponent 0): at u = 0.25 the basis values are
  // L_0 = (-1/4)(-3/4) / (1/2) = 3/8, L_1 = (1/4)(-3/4) / (-1/4) = 3/4 and
  // L_2 = (1/4)(-1/4) / (1/2) = -1/8.
  points = point_storage;
  parameter_values = value_storage;
  point_count = 3;
  points[0] = {0, 1, 2, 1};
  points[1] = {4, -2, 1, 1};
  points[2] = {8, 6, -4, 1};
  exponent = 0.0f;
  compute_parameter_values();
  Vector3 out;
  evaluate_lagrange(0.25f, &out);
  EXPECT_EQ(out.x, 0.0f * 3 / 8 + 4.0f * 3 / 4 - 8.0f / 8);
  EXPECT_EQ(out.y, 1.0f * 3 / 8 - 2.0f * 3 / 4 - 6.0f / 8);
  EXPECT_EQ(out.z, 2.0f * 3 / 8 + 1.0f * 3 / 4 + 4.0f / 8);
}

// Two consecutive points at one place under a positive exponent.
void load_coincident_pair() {
  points = point_storage;
  parameter_values = value_storage;
  point_count = 4;
  points[0] = {0, 0, 0, 1};
  points[1] = {2, 1, -1, 1};
  points[2] = {2, 1, -1, 1};
  points[3] = {5, 3, 2, 1};
  exponent = 0.5f;
  compute_parameter_values();
}

TEST(LagrangeDegenerate, EqualParameterValuesAreReported) {
  load_coincident_pair();
  ASSERT_EQ(parameter_values[1], parameter_values[2]);
  EXPECT_FALSE(parameter_values_distinct());

  points[2] = {3, 1, -1, 1};
  compute_parameter_values();
  EXPECT_TRUE(parameter_values_distinct());
}

TEST(LagrangeDegenerate, DistinctnessLooksAtEveryPairNotOnlyNeighbours) {
  points = point_storage;
  parameter_values = value_storage;
  point_count = 4;
  const float t[] = {0.0f, 0.75f, 0.25f, 0.75f};
  for (int i = 0; i < 4; ++i) parameter_values[i] = t[i];
  EXPECT_FALSE(parameter_values_distinct());
  parameter_values[3] = 1.0f;
  EXPECT_TRUE(parameter_values_distinct());
}

TEST(LagrangeDegenerate, EvaluatorFallsBackToTheNearestPointNeverNaN) {
  load_coincident_pair();
  struct Probe {
    float u;
    int nearest;
  };
  const float t1 = parameter_values[1];
  for (Probe p : {Probe{0.0f, 0}, Probe{0.01f, 0}, Probe{t1, 1}, Probe{0.97f, 3}, Probe{1.0f, 3}}) {
    Vector3 out;
    evaluate_lagrange(p.u, &out);
    EXPECT_EQ(out.x, points[p.nearest].xw) << p.u;
    EXPECT_EQ(out.y, points[p.nearest].yw) << p.u;
    EXPECT_EQ(out.z, points[p.nearest].zw) << p.u;
  }
}

TEST(LagrangeDegenerate, SampledCurveHasNoNaNVertex) {
  test::open_gl_window(200, 200);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-10, 10, -10, 10, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  load_coincident_pair();
  subdiv = 500;
  segment_evaluator = evaluate_lagrange;
  auto buffer = test::feedback_pass([] { sample_curve_segment(CURVE_STYLE_LINE_STRIP, 0.0f, 1.0f); });
  auto vertices = test::feedback_line_vertices(buffer);
  EXPECT_EQ(vertices.size(), 2u * 499);
  for (const auto& v : vertices) {
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  }
}

}  // namespace
