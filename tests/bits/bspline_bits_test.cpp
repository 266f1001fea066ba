// Exact bits of the B-spline kernel: the basis table (its vector code
// included, whichever clone the processor selects) and the rational point,
// against the Cox-de Boor recursion and the weighted sums formed here, on
// uneven knots with a repeated inner knot and weights other than 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bspline/basis.h"
#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "bspline/nurbs_eval.h"
#include "tests/bits/bits_support.h"

namespace {

using bits::stored;

// N(i, k)(u): terms (N(i, k-1)·(u - t_i)) / d1 and (N(i+1, k-1)·(t_(i+k) - u)) / d2,
// a term over an interval shorter than 1e-5 counting 0 unevaluated.
double recursion(int i, int k, float u, const std::vector<float>& t) {
  if (k == 1) return t[i] <= u && u < t[i + 1] ? 1.0 : 0.0;
  const double x = u;
  const double d1 = static_cast<double>(t[i + k - 1]) - t[i];
  const double d2 = static_cast<double>(t[i + k]) - t[i + 1];
  const double first = std::fabs(d1) < 1e-5 ? 0.0 : recursion(i, k - 1, u, t) * (x - t[i]) / d1;
  const double second = std::fabs(d2) < 1e-5 ? 0.0 : recursion(i + 1, k - 1, u, t) * (t[i + k] - x) / d2;
  return first + second;
}

struct Curve {
  std::vector<HomogeneousPoint> polygon;
  std::vector<float> knot_values;
  int order;
};

// Seven weighted points (stored as x·w, y·w, z·w, w) on uneven knots with
// a double inner knot, at orders 3 and 4.
Curve curve(int k) {
  auto weighted = [](float x, float y, float z, float w) {
    return HomogeneousPoint{stored(static_cast<double>(x) * w), stored(static_cast<double>(y) * w),
                            stored(static_cast<double>(z) * w), w};
  };
  Curve c;
  c.polygon = {weighted(-2.718281f, 1.414213f, 0.577215f, 1.0f),
               weighted(-1.303577f, 2.236067f, -0.693147f, 0.7316f),
               weighted(0.318309f, 1.732050f, 1.202056f, 1.6180f),
               weighted(1.618033f, -0.367879f, 0.434294f, 0.9183f),
               weighted(2.302585f, 0.915965f, -1.644934f, 2.3026f),
               weighted(3.141592f, 2.665144f, 0.261799f, 0.5772f),
               weighted(3.988712f, -1.202056f, 1.050701f, 1.1447f)};
  c.order = k;
  if (k == 4) c.knot_values = {-1, 0, 0, 0, 0.7318f, 1.3863f, 1.3863f, 2.9183f, 2.9183f, 2.9183f, 3.9183f};
  else c.knot_values = {-1, 0, 0, 0.6931f, 1.0986f, 1.0986f, 1.6094f, 2.3979f, 2.3979f, 3.3979f};
  return c;
}

void install(Curve& c) {
  eval_points = c.polygon.data();
  eval_point_count = static_cast<int>(c.polygon.size());
  eval_order = c.order;
  knot_count = static_cast<int>(c.knot_values.size());
  delete[] knots;
  knots = new float[knot_count];
  for (int i = 0; i < knot_count; ++i) knots[i] = c.knot_values[i];
}

// X, Y, Z, W summed from s - k + 1 to s, then divided by W and stored.
Vector3 point_by_hand(const Curve& c, int s, float u) {
  double X = 0, Y = 0, Z = 0, W = 0;
  for (int i = s - c.order + 1; i <= s; ++i) {
    const double b = recursion(i, c.order, u, c.knot_values);
    X += b * c.polygon[i].xw;
    Y += b * c.polygon[i].yw;
    Z += b * c.polygon[i].zw;
    W += b * c.polygon[i].w;
  }
  return {stored(X / W), stored(Y / W), stored(Z / W)};
}

// Parameters across the domain, four or more in most spans, none round.
std::vector<float> parameters(const Curve& c) {
  const float a = c.knot_values[c.order - 1];
  const float b = c.knot_values[c.polygon.size()];
  std::vector<float> u;
  for (int j = 0; j < 97; ++j) u.push_back(static_cast<float>(a + (b - a) * (j + 0.3183) / 97.0));
  return u;
}

class BsplineBits : public testing::TestWithParam<int> {};

TEST_P(BsplineBits, BasisTableEqualsTheRecursionBitForBit) {
  Curve c = curve(GetParam());
  install(c);
  const int k = c.order;
  std::vector<double> row(2 * k - 1);
  for (float u : parameters(c)) {
    const int s = find_knot_span(u);
    bspline_basis_row(s, k, u, knots, row.data());
    for (int q = 0; q < k; ++q) {
      EXPECT_SAME_BITS(row[q], recursion(s - k + 1 + q, k, u, c.knot_values)) << " at u = " << u << ", q = " << q;
      EXPECT_SAME_BITS(row[q], bspline_basis(s - k + 1 + q, k, u, knots)) << " at u = " << u << ", q = " << q;
    }
  }
}

TEST_P(BsplineBits, EvaluateNurbsAsSummedStepByStep) {
  Curve c = curve(GetParam());
  install(c);
  for (float u : parameters(c)) {
    Vector3 got;
    evaluate_nurbs(u, &got);
    const Vector3 want = point_by_hand(c, find_knot_span(u), u);
    EXPECT_TRUE(::bits::same_point_bits(got, want)) << " at u = " << u;
  }
}

// The sampler's path: four parameters of one span share one table.
TEST_P(BsplineBits, SamplesInLanesAsSummedStepByStep) {
  Curve c = curve(GetParam());
  install(c);
  const std::vector<float> u = parameters(c);
  std::vector<Vector3> got(u.size());
  evaluate_nurbs_samples(u.data(), static_cast<int>(u.size()), got.data());
  for (size_t j = 0; j < u.size(); ++j) {
    const Vector3 want = point_by_hand(c, find_knot_span(u[j]), u[j]);
    EXPECT_TRUE(::bits::same_point_bits(got[j], want)) << " at u = " << u[j];
  }
}

TEST(BsplineBits, SampleParametersAsFormedStepByStep) {
  const float a = 0.1234567f, b = 2.9183f;
  const int count = 211;
  std::vector<float> got(count);
  sample_parameters(a, b, count, got.data());
  const float h = stored(static_cast<double>(stored(static_cast<double>(b) - a)) / (count - 1));
  float u = a;
  EXPECT_SAME_BITS(got[0], a);
  for (int j = 1; j < count - 1; ++j) {
    u = stored(static_cast<double>(u) + h);
    EXPECT_SAME_BITS(got[j], u) << " at j = " << j;
  }
  EXPECT_SAME_BITS(got[count - 1], b);
}

INSTANTIATE_TEST_SUITE_P(Orders, BsplineBits, testing::Values(3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           return "order" + std::to_string(info.param);
                         });

}  // namespace
