// The Overhauser spline and the Bessel parabolas: the parabola fit and the
// blended curve against an independent long-double reference (Lagrange
// form), interpolation of every point, and coincident points, which must
// leave a finite curve through the remaining points, also as drawn through
// a real GL_FEEDBACK pass.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "curves/curves_state.h"
#include "curves/overhauser.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "tests/harness/gl_harness.h"

namespace {

using Real = long double;

// The monomial coefficients cancel in single precision: on coordinates
// within ±5 the curve meets the exact values to about 3e-5.
constexpr double CURVE_TOLERANCE = 3e-5;
// Two evaluations of the same parabolas that may differ in the rounding of
// a blend of two equal values: two float steps at coordinates up to 5.
constexpr double ROUNDING_TOLERANCE = 1e-6;

// Stores the coordinates already multiplied by w: at(1, 2, 3, 2) gives {2, 4, 6, 2}. The tests
// compare curves with this stored triple and do not divide by w.
HomogeneousPoint at(float x, float y, float z, float w = 1.0f) { return {x * w, y * w, z * w, w}; }

struct RealPoint {
  Real x, y, z;
};

// The point store the evaluators read, kept alive by the test.
struct Store {
  // The two vectors run in parallel, p[i] being reached at t[i]. The count comes from p alone, so
  // t needs at least as many entries but may be longer.
  std::vector<HomogeneousPoint> p;
  std::vector<float> t;
  // Hands the globals raw pointers into the vectors, without a copy. The store must therefore
  // outlive each evaluation that follows, and neither vector may be resized in between. Installing
  // another store replaces this one.
  void install() {
    points = p.data();
    parameter_values = t.data();
    point_count = static_cast<int>(p.size());
  }
};

// Five asymmetric points (x != y != z) at uneven parameter values.
Store five_points() {
  return {{at(-4, 1, 0.5f), at(-2, 3, -1), at(0.5f, 2.5f, 1.5f), at(2, -1, 0.25f), at(4.5f, 0.5f, -2)},
          {0.0f, 0.2f, 0.45f, 0.7f, 1.0f}};
}

// The quadratic through three stored triples, in Lagrange form.
RealPoint lagrange(const HomogeneousPoint& p0, const HomogeneousPoint& p1, const HomogeneousPoint& p2,
                   Real t0, Real t1, Real t2, Real t) {
  // Each basis value is 1 at its own parameter and 0 at the other two, so the result meets the
  // three points exactly. The denominators are differences of the parameters, so t0, t1 and t2
  // must be pairwise distinct.
  const Real l0 = (t - t1) * (t - t2) / ((t0 - t1) * (t0 - t2));
  const Real l1 = (t - t0) * (t - t2) / ((t1 - t0) * (t1 - t2));
  const Real l2 = (t - t0) * (t - t1) / ((t2 - t0) * (t2 - t1));
  return {l0 * p0.xw + l1 * p1.xw + l2 * p2.xw, l0 * p0.yw + l1 * p1.yw + l2 * p2.yw,
          l0 * p0.zw + l1 * p1.zw + l2 * p2.zw};
}

// The parabola of the store centred on point c, in long double.
RealPoint reference_parabola(int c, Real t) {
  // c must lie in 1 .. point_count - 2, since both neighbours are read. The stored float
  // parameters are widened, not recomputed, so the reference uses the same rounded nodes as the
  // curve under test.
  return lagrange(points[c - 1], points[c], points[c + 1], parameter_values[c - 1],
                  parameter_values[c], parameter_values[c + 1], t);
}

// The Overhauser curve of the installed store, in long double.
RealPoint reference_overhauser(float t) {
  const int n = point_count;
  // The last interval is the default: a t that no interval contains, such as -0.25, 1.0 or 1.5,
  // ends up there.
  int i = n - 2;
  for (int k = 0; k <= n - 2; ++k) {
    // The intervals are half open, so an inner parameter value belongs to the interval on its
    // right. An interval between two equal values is empty and cannot be chosen.
    if (parameter_values[k] <= t && t < parameter_values[k + 1]) {
      i = k;
      break;
    }
  }
  // The end intervals have just one parabola that covers them, so nothing is blended there. With
  // three points both intervals lead to the parabola centred on point 1.
  if (i == 0) return reference_parabola(1, t);
  if (i == n - 2) return reference_parabola(n - 2, t);
  const RealPoint a = reference_parabola(i, t);
  const RealPoint b = reference_parabola(i + 1, t);
  // u runs from 0 at the left end of the interval to 1 at the right end; for [0.3, 0.55] and t =
  // 0.425 it is 0.5. Both parabolas pass through both end points, so the blend does too, whatever
  // the weights.
  const Real u = (t - static_cast<Real>(parameter_values[i])) /
                 (static_cast<Real>(parameter_values[i + 1]) - parameter_values[i]);
  return {b.x * u + a.x * (1 - u), b.y * u + a.y * (1 - u), b.z * u + a.z * (1 - u)};
}

void expect_near(const Vector3& got, const RealPoint& want, double tolerance) {
  EXPECT_NEAR(got.x, static_cast<double>(want.x), tolerance);
  EXPECT_NEAR(got.y, static_cast<double>(want.y), tolerance);
  EXPECT_NEAR(got.z, static_cast<double>(want.z), tolerance);
}

// The expected value is the stored triple, without division by the weight: for at(1, 2, 3, 2) the
// curve has to reach (2, 4, 6).
void expect_near(const Vector3& got, const HomogeneousPoint& want, double tolerance) {
  expect_near(got, RealPoint{want.xw, want.yw, want.zw}, tolerance);
}

Vector3 overhauser(float t) {
  Vector3 out;
  evaluate_overhauser(t, &out);
  return out;
}

// evaluate_parabola takes its parabola from the global current_parabola, so this sets it on each
// call. The global still points to q afterwards; a direct call to evaluate_parabola needs q alive
// or a new assignment first.
Vector3 parabola_at(const Parabola& q, float t) {
  current_parabola = &q;
  Vector3 out;
  evaluate_parabola(t, &out);
  return out;
}

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Parameters 0, 1/400, ..., 1 and every parameter value of the store.
std::vector<float> dense_parameters() {
  // Reads the installed store, so install() has to come first. The grid of 401 steps can miss a
  // parameter value such as 0.35f; adding the stored values tests those places exactly, where the
  // curve changes from one interval to the next.
  std::vector<float> ts;
  for (int k = 0; k <= 400; ++k) ts.push_back(static_cast<float>(k / 400.0));
  for (int i = 0; i < point_count; ++i) ts.push_back(parameter_values[i]);
  return ts;
}

// --- fit_parabola and evaluate_parabola -----------------------------------

struct FitCase {
  const char* name;
  HomogeneousPoint p0, p1, p2;
  float t0, t1, t2;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitParabola : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitParabola, CoefficientsMatchTheLongDoubleQuadraticThroughTheThreePoints) {
  const FitCase& c = GetParam();
  Parabola q;
  fit_parabola(&q, c.p0, c.p1, c.p2, c.t0, c.t1, c.t2);
  const Real t0 = c.t0, t1 = c.t1, t2 = c.t2;
  // Expanding the Lagrange form by powers of t gives the three coefficients: each point
  // contributes p/d to a2, minus p/d times the sum of the other two parameters to a1, and p/d
  // times their product to a0.
  const Real d0 = (t0 - t1) * (t0 - t2), d1 = (t1 - t0) * (t1 - t2), d2 = (t2 - t0) * (t2 - t1);
  auto check = [&](float got_a0, float got_a1, float got_a2, Real p0, Real p1, Real p2) {
    const Real a2 = p0 / d0 + p1 / d1 + p2 / d2;
    const Real a1 = -(p0 * (t1 + t2) / d0 + p1 * (t0 + t2) / d1 + p2 * (t0 + t1) / d2);
    const Real a0 = p0 * t1 * t2 / d0 + p1 * t0 * t2 / d1 + p2 * t0 * t1 / d2;
    // Short parameter steps make the coefficients large, and their rounding error grows along. In
    // the short_steps case a2.y is about -53.3, which allows about 5.4e-5 for a2 and twice that
    // for a1 and a0.
    const double scale = 1e-6 * (1.0 + std::fabs(static_cast<double>(a2)));
    EXPECT_NEAR(got_a2, static_cast<double>(a2), scale);
    EXPECT_NEAR(got_a1, static_cast<double>(a1), 2 * scale);
    EXPECT_NEAR(got_a0, static_cast<double>(a0), 2 * scale);
  };
  check(q.a0.x, q.a1.x, q.a2.x, c.p0.xw, c.p1.xw, c.p2.xw);
  check(q.a0.y, q.a1.y, q.a2.y, c.p0.yw, c.p1.yw, c.p2.yw);
  check(q.a0.z, q.a1.z, q.a2.z, c.p0.zw, c.p1.zw, c.p2.zw);
}

TEST_P(FitParabola, PassesThroughItsThreePointsAtTheirParameters) {
  const FitCase& c = GetParam();
  Parabola q;
  fit_parabola(&q, c.p0, c.p1, c.p2, c.t0, c.t1, c.t2);
  // Checks the fit and the evaluator together: the coefficients may each be slightly off as long
  // as their sum still meets the point.
  expect_near(parabola_at(q, c.t0), c.p0, CURVE_TOLERANCE);
  expect_near(parabola_at(q, c.t1), c.p1, CURVE_TOLERANCE);
  expect_near(parabola_at(q, c.t2), c.p2, CURVE_TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitParabola,
    ::testing::Values(
        FitCase{"uneven_from_zero", at(-4, 1, 0.5f), at(-2, 3, -1), at(0.5f, 2.5f, 1.5f), 0.0f, 0.2f, 0.45f},
        FitCase{"near_the_end_of_the_parameter", at(0.5f, 2.5f, 1.5f), at(2, -1, 0.25f),
                at(4.5f, 0.5f, -2), 0.45f, 0.7f, 1.0f},
        FitCase{"short_steps", at(1, -2, 3), at(1.25f, -1.5f, 2.5f), at(1.75f, -1.25f, 2.0f), 0.5f, 0.55f,
                0.625f},
        FitCase{"stored_triple_of_a_weighted_point", at(1, 2, 3, 2.0f), at(-1, 0.5f, 2), at(3, -2, -1, 0.5f),
                0.0f, 0.3f, 1.0f}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(FitParabolaLine, CollinearPointsAtProportionalParametersGiveTheLineItself) {
  // (1, 2, -1) + s·(3, -1.5, 2) at s = 0, 1, 3 with parameters 0.1 + 0.2 s.
  Parabola q;
  fit_parabola(&q, at(1, 2, -1), at(4, 0.5f, 1), at(10, -2.5f, 5), 0.1f, 0.3f, 0.7f);
  // The points advance in proportion to their parameters, so the quadratic part has to vanish, up
  // to what cancellation in single precision leaves behind.
  EXPECT_NEAR(q.a2.x, 0.0, 1e-4);
  EXPECT_NEAR(q.a2.y, 0.0, 1e-4);
  EXPECT_NEAR(q.a2.z, 0.0, 1e-4);
  // The line moves by (3, -1.5, 2) per 0.2 of parameter.
  EXPECT_NEAR(q.a1.x, 15.0, 1e-4);
  EXPECT_NEAR(q.a1.y, -7.5, 1e-4);
  EXPECT_NEAR(q.a1.z, 10.0, 1e-4);
  // Parameter 0.5 corresponds to s = 2, which is none of the fitted points: (1 + 6, 2 - 3, -1 + 4)
  // = (7, -1, 3).
  expect_near(parabola_at(q, 0.5f), at(7, -1, 3), CURVE_TOLERANCE);
}

TEST(EvaluateParabola, EvaluatesTheParabolaThatCurrentParabolaNames) {
  // The initialisers are a0, a1, a2, the constant term first: the x component of the first
  // parabola is 1 + 3t - 2t².
  const Parabola first = {{1, -2, 0.5f}, {3, 0.25f, -4}, {-2, 1.5f, 6}};
  const Parabola second = {{-1, 2, -0.5f}, {0, 1, 2}, {0.5f, 0, -1}};
  // Both parabolas are evaluated in turn within one pass, so a result kept from the previous
  // pointer would show. The value -0.5 shows that t is not clamped to the unit interval.
  for (float t : {0.0f, 0.3f, 1.0f, -0.5f}) {
    const Real td = t;
    expect_near(parabola_at(first, t),
                RealPoint{1 + 3 * td - 2 * td * td, -2 + 0.25L * td + 1.5L * td * td, 0.5L - 4 * td + 6 * td * td},
                1e-6);
    expect_near(parabola_at(second, t), RealPoint{-1 + 0.5L * td * td, 2 + td, -0.5L + 2 * td - td * td}, 1e-6);
  }
}

// --- evaluate_overhauser ---------------------------------------------------

struct CurveCase {
  const char* name;
  // The points and their parameter values, equally many, with the values strictly increasing from
  // 0 to 1. The long-double reference divides by their differences, so a case with equal values
  // does not belong here.
  std::vector<HomogeneousPoint> p;
  std::vector<float> t;
};

std::vector<CurveCase> curve_cases() {
  const Store five = five_points();
  return {
      {"three_points", {at(-1, 2, 0.5f), at(1.5f, -0.5f, 2), at(3, 1, -1)}, {0.0f, 0.35f, 1.0f}},
      {"four_points", {at(-3, -1, 1), at(-1, 2, 0), at(2, 1.5f, -2), at(4, -2, 0.5f)}, {0.0f, 0.3f, 0.55f, 1.0f}},
      {"five_points", five.p, five.t},
      {"seven_points_uniform",
       {at(-5, 0, 1), at(-3.5f, 2, -1), at(-1, 3.5f, 0), at(0, 1, 2.5f), at(2, -1.5f, 1), at(3.5f, -3, -0.5f),
        at(5, -1, 0)},
       {0.0f, 1 / 6.0f, 2 / 6.0f, 0.5f, 4 / 6.0f, 5 / 6.0f, 1.0f}},
      {"weighted_points_enter_with_their_stored_triple",
       {at(-2, 1, 0.5f), at(-1, 2, 1, 2.0f), at(1, 1.5f, -1, 0.5f), at(2, -1, 2)},
       {0.0f, 0.25f, 0.6f, 1.0f}},
  };
}

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class OverhauserCurve : public ::testing::TestWithParam<CurveCase> {
 protected:
  void SetUp() override {
    // The data is copied into the fixture before install(), because install() keeps pointers into
    // the vectors. The member lives as long as the test body, which a local store in SetUp would
    // not.
    store_ = {GetParam().p, GetParam().t};
    store_.install();
  }
  Store store_;
};

TEST_P(OverhauserCurve, PassesThroughEveryPoint) {
  for (int i = 0; i < point_count; ++i) {
    SCOPED_TRACE(i);
    // At an inner parameter value the interval starting there is used with u = 0, and at the last
    // one the final parabola is evaluated at its end. The test thus covers the choice of interval
    // as well as the fit.
    expect_near(overhauser(parameter_values[i]), points[i], CURVE_TOLERANCE);
  }
}

TEST_P(OverhauserCurve, MatchesTheLongDoubleBlendOfParabolas) {
  for (float t : dense_parameters()) {
    SCOPED_TRACE(t);
    expect_near(overhauser(t), reference_overhauser(t), CURVE_TOLERANCE);
  }
}

TEST_P(OverhauserCurve, ExtrapolatesTheLastParabolaOutsideTheUnitInterval) {
  const int n = point_count;
  // None of these three values lies in a half-open interval. Even -0.25, left of the first point,
  // follows the parabola of the last three points, not that of the first three.
  for (float t : {-0.25f, 1.0f, 1.5f}) {
    SCOPED_TRACE(t);
    expect_near(overhauser(t), reference_parabola(n - 2, t), CURVE_TOLERANCE);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverhauserCurve, ::testing::ValuesIn(curve_cases()),
                         [](const ::testing::TestParamInfo<CurveCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(OverhauserFourPoints, EndIntervalsFollowOneParabolaAndTheInnerOneBlendsBoth) {
  Store s = {{at(-3, -1, 1), at(-1, 2, 0), at(2, 1.5f, -2), at(4, -2, 0.5f)}, {0.0f, 0.3f, 0.55f, 1.0f}};
  s.install();
  Parabola q1, q2;
  // The literals are the same floats as in the store, so these fits can agree bit for bit with the
  // ones made inside the evaluator.
  fit_parabola(&q1, points[0], points[1], points[2], 0.0f, 0.3f, 0.55f);
  fit_parabola(&q2, points[1], points[2], points[3], 0.3f, 0.55f, 1.0f);
  for (float t : {0.0f, 0.1f, 0.29f}) {
    const Vector3 got = overhauser(t), want = parabola_at(q1, t);
    // Exact equality is intended: in an end interval the curve has to be the parabola itself. A
    // blend of two nearly equal values could differ in the last bit.
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
  }
  // 0.55 is already part of the last interval, as the intervals are half open, so it has to give
  // Q_2 exactly.
  for (float t : {0.55f, 0.8f, 1.0f}) {
    const Vector3 got = overhauser(t), want = parabola_at(q2, t);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
  }
  // A third of the way through [0.3, 0.55]: two thirds Q_1, one third Q_2.
  const float t = 0.3f + (0.55f - 0.3f) / 3.0f;
  const Vector3 a = parabola_at(q1, t), b = parabola_at(q2, t);
  // u is recomputed from the rounded t instead of being set to 1/3, so the expected weights belong
  // to the parameter that is really evaluated.
  const Real u = (static_cast<Real>(t) - 0.3f) / (static_cast<Real>(0.55f) - 0.3f);
  expect_near(overhauser(t), RealPoint{a.x * (1 - u) + b.x * u, a.y * (1 - u) + b.y * u, a.z * (1 - u) + b.z * u},
              1e-6);
}

// --- Coincident points -------------------------------------------------------

// A store with one or more coincident consecutive pairs (equal parameter
// values), and the same store with one point of every pair removed.
struct CoincidentCase {
  const char* name;
  // Both stores have to contain the same distinct parameter values with the same points. The
  // merged curve then serves as the expected result for the store with pairs.
  Store with_pairs;
  Store merged;
};

std::vector<CoincidentCase> coincident_cases() {
  const HomogeneousPoint p0 = at(-4, 1, 0.5f), p1 = at(-2, 3, -1), p2 = at(0.5f, 2.5f, 1.5f),
                         p3 = at(2, -1, 0.25f), p4 = at(4.5f, 0.5f, -2);
  // The pairs sit in each position that changes the neighbours differently: inside, at an end,
  // next to an end, three in a row, and at both ends. In the last case the merged store has two
  // points, too few for a parabola, so a straight line remains.
  return {
      {"pair_in_the_middle",
       {{p0, p1, p2, p2, p3, p4}, {0.0f, 0.2f, 0.45f, 0.45f, 0.7f, 1.0f}},
       {{p0, p1, p2, p3, p4}, {0.0f, 0.2f, 0.45f, 0.7f, 1.0f}}},
      {"pair_at_the_start",
       {{p0, p0, p1, p2, p3}, {0.0f, 0.0f, 0.3f, 0.6f, 1.0f}},
       {{p0, p1, p2, p3}, {0.0f, 0.3f, 0.6f, 1.0f}}},
      {"pair_after_the_first_point",
       {{p0, p1, p1, p2, p3}, {0.0f, 0.3f, 0.3f, 0.6f, 1.0f}},
       {{p0, p1, p2, p3}, {0.0f, 0.3f, 0.6f, 1.0f}}},
      {"pair_at_the_end",
       {{p0, p1, p2, p3, p3}, {0.0f, 0.3f, 0.6f, 1.0f, 1.0f}},
       {{p0, p1, p2, p3}, {0.0f, 0.3f, 0.6f, 1.0f}}},
      {"pair_before_the_last_point",
       {{p0, p1, p2, p2, p3}, {0.0f, 0.3f, 0.6f, 0.6f, 1.0f}},
       {{p0, p1, p2, p3}, {0.0f, 0.3f, 0.6f, 1.0f}}},
      {"three_at_one_place",
       {{p0, p1, p2, p2, p2, p3, p4}, {0.0f, 0.2f, 0.45f, 0.45f, 0.45f, 0.7f, 1.0f}},
       {{p0, p1, p2, p3, p4}, {0.0f, 0.2f, 0.45f, 0.7f, 1.0f}}},
      {"pairs_at_both_ends",
       {{p0, p0, p1, p2, p3, p3}, {0.0f, 0.0f, 0.3f, 0.6f, 1.0f, 1.0f}},
       {{p0, p1, p2, p3}, {0.0f, 0.3f, 0.6f, 1.0f}}},
      {"two_pairs_leave_a_line",
       {{p0, p0, p4, p4}, {0.0f, 0.0f, 1.0f, 1.0f}},
       {{p0, p4}, {0.0f, 1.0f}}},
  };
}

void PrintTo(const CoincidentCase& c, std::ostream* os) { *os << c.name; }

class OverhauserCoincident : public ::testing::TestWithParam<CoincidentCase> {
 protected:
  // A copy is needed because install() is not const while GetParam() returns a const reference. As
  // a member, the copy also keeps the installed pointers valid through the test.
  void SetUp() override { c_ = GetParam(); }
  CoincidentCase c_;
};

TEST_P(OverhauserCoincident, EverySampleIsTheFiniteCurveThroughTheRemainingPoints) {
  c_.merged.install();
  // Taken while the merged store is installed; its parameter values are the distinct ones of the
  // other store, so the same list serves both curves.
  const std::vector<float> ts = dense_parameters();
  std::vector<Vector3> want;
  // The expected samples are collected before the second install(), as both curves are read
  // through the same globals. The evaluator is compared with itself here; that it is right without
  // coincident points is shown by the OverhauserCurve tests.
  for (float t : ts) want.push_back(overhauser(t));
  c_.with_pairs.install();
  for (size_t k = 0; k < ts.size(); ++k) {
    SCOPED_TRACE(ts[k]);
    const Vector3 got = overhauser(ts[k]);
    ASSERT_TRUE(finite(got));
    expect_near(got, RealPoint{want[k].x, want[k].y, want[k].z}, ROUNDING_TOLERANCE);
  }
}

TEST_P(OverhauserCoincident, PassesThroughEveryPoint) {
  c_.with_pairs.install();
  for (int i = 0; i < point_count; ++i) {
    SCOPED_TRACE(i);
    // Both indices of a pair ask for the same parameter and expect the same point, so no
    // contradiction arises from the equal values.
    expect_near(overhauser(parameter_values[i]), points[i], CURVE_TOLERANCE);
  }
}

TEST_P(OverhauserCoincident, BesselParabolasAreFiniteAndThroughTheirPoints) {
  c_.with_pairs.install();
  // Each consecutive triple is tried, also those that contain a pair. In three_at_one_place the
  // triple from index 2 has three equal parameters, and a plain fit would divide by zero.
  for (int i = 0; i + 2 < point_count; ++i) {
    SCOPED_TRACE(i);
    Parabola q;
    fit_bessel_parabola(&q, i);
    for (int k = i; k <= i + 2; ++k) expect_near(parabola_at(q, parameter_values[k]), points[k], CURVE_TOLERANCE);
    // The second probe lies midway across the triple. If its three parameters are equal, both
    // probes are the same value.
    for (float t : {parameter_values[i], 0.5f * (parameter_values[i] + parameter_values[i + 2])})
      EXPECT_TRUE(finite(parabola_at(q, t)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverhauserCoincident, ::testing::ValuesIn(coincident_cases()),
                         [](const ::testing::TestParamInfo<CoincidentCase>& info) {
                           return std::string(info.param.name);
                         });

// The parametrisation itself gives the equal values: exponent > 0 makes a
// zero chord a zero step, exponent 0 keeps uniform steps.
class OverhauserChordParameters : public ::testing::TestWithParam<float> {};

TEST_P(OverhauserChordParameters, CoincidentPointsLeaveAFiniteCurveThroughEveryPoint) {
  Store s = {{at(-4, 1, 0.5f), at(-2, 3, -1), at(-2, 3, -1), at(0.5f, 2.5f, 1.5f), at(2, -1, 0.25f),
              at(4.5f, 0.5f, -2), at(4.5f, 0.5f, -2)},
             std::vector<float>(POINT_CAPACITY)};
  // compute_parameter_values reads the points and writes through the installed pointer, so the
  // store is installed first. Its value vector has full capacity, and point_count is 7, from the
  // points.
  s.install();
  exponent = GetParam();
  compute_parameter_values();
  for (int i = 0; i < point_count; ++i) {
    SCOPED_TRACE(i);
    expect_near(overhauser(parameter_values[i]), points[i], CURVE_TOLERANCE);
  }
  // With exponent 0 the seven values are uniform, and the curve spends a whole step between two
  // equal points. With 0.5 or 1 the values coincide instead. The curve has to stay finite in both
  // situations.
  for (float t : dense_parameters()) ASSERT_TRUE(finite(overhauser(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(Exponents, OverhauserChordParameters, ::testing::Values(0.0f, 0.5f, 1.0f));

TEST(OverhauserCoincidentLine, TwoRemainingPointsAreJoinedByTheStraightLine) {
  Store s = {{at(-4, 1, 0.5f), at(-4, 1, 0.5f), at(4, -3, 2.5f), at(4, -3, 2.5f)}, {0.0f, 0.0f, 1.0f, 1.0f}};
  s.install();
  // A quarter of the way from (-4, 1, 0.5) to (4, -3, 2.5): (-4 + 2, 1 - 1, 0.5 + 0.5) = (-2, 0,
  // 1). This value is worked out by hand and does not depend on the evaluator for a merged store.
  expect_near(overhauser(0.25f), at(-2, 0, 1), CURVE_TOLERANCE);
  expect_near(overhauser(0.5f), at(0, -1, 1.5f), CURVE_TOLERANCE);
}

TEST(BesselParabola, WithoutEqualParametersIsThePlainFitOfItsTriple) {
  Store s = five_points();
  s.install();
  for (int i = 0; i + 2 < point_count; ++i) {
    SCOPED_TRACE(i);
    Parabola got, want;
    fit_bessel_parabola(&got, i);
    fit_parabola(&want, points[i], points[i + 1], points[i + 2], parameter_values[i], parameter_values[i + 1],
                 parameter_values[i + 2]);
    // Compared with exact equality: for distinct parameters the Bessel fit has to pass its triple
    // on unchanged, so not even the last bit may differ.
    for (auto [g, w] : {std::pair{got.a0, want.a0}, std::pair{got.a1, want.a1}, std::pair{got.a2, want.a2}}) {
      EXPECT_EQ(g.x, w.x);
      EXPECT_EQ(g.y, w.y);
      EXPECT_EQ(g.z, w.z);
    }
  }
}

TEST(BesselParabola, APairInItsTripleGivesTheParabolaOfTheMergedPoints) {
  // P_2 = P_3: the triple 1, 2, 3 becomes 1, 2, 4.
  Store s = {{at(-4, 1, 0.5f), at(-2, 3, -1), at(0.5f, 2.5f, 1.5f), at(0.5f, 2.5f, 1.5f), at(2, -1, 0.25f)},
             {0.0f, 0.25f, 0.5f, 0.5f, 1.0f}};
  s.install();
  Parabola q;
  fit_bessel_parabola(&q, 1);
  // The samples go on to 1.0, past the triple's own last parameter 0.5, where a parabola that
  // ignored point 4 would be far off.
  for (float t : {0.25f, 0.4f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(t);
    // The literals match the stored floats exactly, as 0.25, 0.5 and 1 are binary fractions.
    expect_near(parabola_at(q, t), lagrange(points[1], points[2], points[4], 0.25L, 0.5L, 1.0L, t), CURVE_TOLERANCE);
  }
}

// --- Through OpenGL ------------------------------------------------------------

// x, y in [-8, 8] map onto a 400 x 400 window.
void open_window_with_view() {
  // The window comes first because GL calls need a current context. glOrtho multiplies the current
  // matrix, so each matrix is reset to identity before use.
  test::open_gl_window(400, 400);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-8, 8, -8, 8, -8, 8);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void expect_finite_inside_window(const std::vector<test::FeedbackVertex3>& vertices) {
  for (const auto& v : vertices) {
    // Feedback vertices are in window coordinates, hence the bounds of 0 and 400 below. A failing
    // ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_GE(v.x, 0.0f);
    EXPECT_LE(v.x, 400.0f);
    EXPECT_GE(v.y, 0.0f);
    EXPECT_LE(v.y, 400.0f);
  }
}

class OverhauserDrawn : public ::testing::TestWithParam<CoincidentCase> {};

TEST_P(OverhauserDrawn, CoincidentPointsDrawEveryCurveSegmentWithFiniteVertices) {
  // The local copy owns the vectors that the globals point to, so it has to stay in scope until
  // the drawing is done.
  CoincidentCase c = GetParam();
  c.with_pairs.install();
  open_window_with_view();
  subdiv = 50;
  auto buffer = test::feedback_pass([] { sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_overhauser, 0.0f, 1.0f); });
  auto lines = test::feedback_line_vertices(buffer);
  // 50 samples make 49 segments, each reported with its two end vertices. A segment clipped away
  // entirely would be absent from the feedback buffer, so the count also shows that none was lost.
  ASSERT_EQ(lines.size(), 2u * 49u);
  expect_finite_inside_window(lines);
  // The strip starts on the first point and ends on the last (25 pixels per unit).
  EXPECT_NEAR(lines.front().x, (points[0].xw + 8) * 25.0, 1e-2);
  // The first point is (-4, 1) in each case, which lands on pixel (100, 225).
  EXPECT_NEAR(lines.front().y, (points[0].yw + 8) * 25.0, 1e-2);
  EXPECT_NEAR(lines.back().x, (points[point_count - 1].xw + 8) * 25.0, 1e-2);
  EXPECT_NEAR(lines.back().y, (points[point_count - 1].yw + 8) * 25.0, 1e-2);
}

TEST_P(OverhauserDrawn, CoincidentPointsDrawEveryBesselParabolaWithFiniteVertices) {
  CoincidentCase c = GetParam();
  c.with_pairs.install();
  open_window_with_view();
  subdiv = 20;
  auto buffer = test::feedback_pass([] {
    for (int i = 0; i + 2 < point_count; ++i) {
      Parabola q;
      fit_bessel_parabola(&q, i);
      // The global points to a variable of this loop pass, so the sampling has to take place
      // before the pass ends.
      current_parabola = &q;
      sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_parabola, parameter_values[i], parameter_values[i + 2]);
    }
  });
  auto lines = test::feedback_line_vertices(buffer);
  // Each of the point_count - 2 parabolas gives 19 segments, for six points 2 · 19 · 4 = 152
  // vertices. A triple with three equal parameters is drawn over an empty range, and its
  // zero-length segments are counted too.
  EXPECT_EQ(lines.size(), 2u * 19u * (point_count - 2));
  expect_finite_inside_window(lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverhauserDrawn, ::testing::ValuesIn(coincident_cases()),
                         [](const ::testing::TestParamInfo<CoincidentCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
