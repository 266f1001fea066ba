// Exact bits of the parametrisation, the samplers and every interpolating
// curve kernel. Each expected value is formed here in the order the kernel
// documents, double arithmetic between stores, each stored value rounded
// through a volatile float. The inputs are asymmetric and far from round,
// so that every rounding moves the last bits.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "curves/catmull_rom.h"
#include "curves/curves_state.h"
#include "curves/ferguson.h"
#include "curves/hermite_arc.h"
#include "curves/lagrange.h"
#include "curves/overhauser.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "tests/bits/bits_support.h"
#include "tests/harness/gl_harness.h"

namespace {

using bits::stored;

// The point store and its parallel arrays, owned by the test, which
// installs them before the kernels run.
struct Store {
  // The globals set by install are raw pointers into these three vectors, so the Store must
  // outlive every kernel call, and a change that reallocates a vector calls for install again.
  std::vector<HomogeneousPoint> p;
  // Filled with -7, which lies outside both ranges the tests expect (0 to 1, and 0 to n - 1), so
  // an element the kernel leaves unwritten shows up as a mismatch.
  std::vector<float> t;
  std::vector<Vector3> tangent;
  // Members are initialised in the order they are declared, so p already holds the points when t
  // and tangent take their length from it. Moving p below them would size both arrays from an
  // empty vector.
  explicit Store(std::vector<HomogeneousPoint> given)
      : p(std::move(given)), t(p.size(), -7.0f), tangent(p.size(), Vector3{0, 0, 0}) {
    install();
  }
  void install() {
    points = p.data();
    point_count = static_cast<int>(p.size());
    parameter_values = t.data();
    tangents = tangent.data();
  }
  // The number of points; the last valid index, which solve_ferguson_tangents takes as its first
  // argument, is one less.
  int n() const { return static_cast<int>(p.size()); }
};

// Returns double, so a difference of two point coordinates is formed in double without a cast at
// the call. Any c other than 0 or 1 selects z.
double coordinate(const HomogeneousPoint& p, int c) { return c == 0 ? p.xw : c == 1 ? p.yw : p.zw; }
// Returns a reference so that the loops over c can assign through it. Reads come back as float,
// unlike those from a point: two of them combined without a cast would be computed in float.
float& coordinate(Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }
float coordinate(const Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }

// Six points with x, y, z all different and no two chords alike.
std::vector<HomogeneousPoint> six_points() {
  // With w = 1 the stored xw, yw, zw are the coordinates themselves, so the expected values need
  // no division by w.
  return {{-2.718281f, 1.414213f, 0.577215f, 1},  {-1.303577f, 2.236067f, -0.693147f, 1},
          {0.318309f, 1.732050f, 1.202056f, 1},   {1.618033f, -0.367879f, 0.434294f, 1},
          {2.302585f, 0.915965f, -1.644934f, 1},  {3.141592f, 2.665144f, 0.261799f, 1}};
}

// --- Parametrisation -----------------------------------------------------------

// d_j = float(float(sqrt(float(dy² + dx² + dz²)))^e), S = float(S + d_j),
// t_k = float(t_(k-1) + (d_(k-1)·scale) / S) (the product only when scaled).
std::vector<float> parameters_by_hand(const std::vector<HomogeneousPoint>& p, float e, bool ferguson) {
  // n points give n - 1 chords. The function needs at least two points, and not all of them equal,
  // since the steps below are divided by the summed chord powers.
  const int n = static_cast<int>(p.size());
  std::vector<float> d(n - 1);
  float sum = 0.0f;
  for (int j = 0; j + 1 < n; ++j) {
    const double dx = static_cast<double>(p[j + 1].xw) - p[j].xw;
    const double dy = static_cast<double>(p[j + 1].yw) - p[j].yw;
    const double dz = static_cast<double>(p[j + 1].zw) - p[j].zw;
    // The y square comes first: floating-point addition is not associative, so another order of
    // the three terms could change the stored bits.
    const float squared = stored(dy * dy + dx * dx + dz * dz);
    const float root = stored(std::sqrt(static_cast<double>(squared)));
    // The exponent applies to the stored chord length: 0.5 gives its square root, 1 the length
    // itself. Raising the squared length to e / 2 would skip one rounding.
    d[j] = stored(std::pow(static_cast<double>(root), static_cast<double>(e)));
    sum = stored(static_cast<double>(sum) + d[j]);
  }
  std::vector<float> t(n);
  t[0] = 0.0f;
  // The last value is set outright, not accumulated, so it carries no rounding from the steps. For
  // six points it is 5 with the Ferguson scaling and 1 otherwise.
  t[n - 1] = ferguson ? static_cast<float>(n - 1) : 1.0f;
  for (int k = 1; k + 1 < n; ++k) {
    // The product with n - 1 is formed before the division. The step stays in double; just its sum
    // with the previous stored value is rounded.
    const double step = ferguson ? (static_cast<double>(d[k - 1]) * (n - 1)) / sum
                                 : static_cast<double>(d[k - 1]) / sum;
    t[k] = stored(static_cast<double>(t[k - 1]) + step);
  }
  return t;
}

struct ParametrisationCase {
  float exponent;
  bool ferguson;
};

class ParametrisationBits : public testing::TestWithParam<ParametrisationCase> {};

TEST_P(ParametrisationBits, EveryValueAsFormedStepByStep) {
  // Constructing the Store points the globals at its arrays; the kernel then reads the points and
  // the global exponent and writes its results into store.t.
  Store store(six_points());
  exponent = GetParam().exponent;
  if (GetParam().ferguson) compute_parameter_values_ferguson();
  else compute_parameter_values();
  const std::vector<float> want = parameters_by_hand(store.p, exponent, GetParam().ferguson);
  for (int i = 0; i < store.n(); ++i) EXPECT_SAME_BITS(store.t[i], want[i]) << " at i = " << i;
}

INSTANTIATE_TEST_SUITE_P(BothScalings, ParametrisationBits,
                         testing::Values(ParametrisationCase{0.5f, false}, ParametrisationCase{0.5f, true},
                                         ParametrisationCase{0.73f, false}, ParametrisationCase{1.0f, true}),
                         [](const testing::TestParamInfo<ParametrisationCase>& info) {
                           // Test names may hold letters, digits and underscores but no decimal
                           // point, so the exponent appears in hundredths: 0.73 becomes 73, giving
                           // "unit_exponent_73".
                           return std::string(info.param.ferguson ? "ferguson" : "unit") + "_exponent_" +
                                  std::to_string(static_cast<int>(info.param.exponent * 100));
                         });

// --- Samplers ------------------------------------------------------------------

std::vector<float> seen;
// Stands in for a curve: it notes each parameter the sampler asks for. The signature has no room
// for a context argument, hence the record at file scope. The point returned is arbitrary but
// differs from one parameter to the next.
void recording_evaluator(float t, Vector3* out) {
  seen.push_back(t);
  *out = {t, -t, 0.5f * t};
}

// h = float(float(b - a) / (N - 1)), u_(i+1) = float(u_i + h), u_(N-1) = b.
std::vector<float> sample_parameters_by_hand(int count, float a, float b) {
  // The interval is rounded once here and again after the division. With two samples the division
  // is skipped and h goes unused, since the loop below has no inner values to fill.
  float h = stored(static_cast<double>(b) - a);
  if (count > 2) h = stored(static_cast<double>(h) / (count - 1));
  std::vector<float> u(count);
  u[0] = a;
  // Each value builds on the stored one before it, so rounding errors accumulate: with 37 samples
  // the last inner value carries 35 additions. Forming a + i·h directly would give other bits.
  for (int i = 1; i < count - 1; ++i) u[i] = stored(static_cast<double>(u[i - 1]) + h);
  // The end is b itself, not the accumulated sum, so the curve's last point is taken exactly at
  // the end of the interval.
  u[count - 1] = b;
  return u;
}

struct SamplerCase {
  int count;
  float a, b;
  // Selects the route: sample_curve_segment finds its evaluator in the global segment_evaluator,
  // while sample_curve is handed one as an argument.
  bool segment;  // through sample_curve_segment
};

class SamplerBits : public testing::TestWithParam<SamplerCase> {};

TEST_P(SamplerBits, ParametersAsFormedStepByStep) {
  test::open_gl_window(200, 200);
  const SamplerCase& c = GetParam();
  subdiv = c.count;
  // The record is shared by all cases in the process; without this, values from the previous case
  // would still be in front.
  seen.clear();
  if (c.segment) {
    segment_evaluator = recording_evaluator;
    sample_curve_segment(CURVE_STYLE_LINE_STRIP, c.a, c.b);
  } else {
    sample_curve(CURVE_STYLE_LINE_STRIP, recording_evaluator, c.a, c.b);
  }
  const std::vector<float> want = sample_parameters_by_hand(c.count, c.a, c.b);
  // Stops the test on a wrong count, because the loop below indexes seen by the length of want. An
  // evaluator called twice for one sample would fail here too.
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_SAME_BITS(seen[i], want[i]) << " at i = " << i;
}

INSTANTIATE_TEST_SUITE_P(Intervals, SamplerBits,
                         testing::Values(SamplerCase{37, 0.1234567f, 0.9137f, false},
                                         SamplerCase{501, -0.3183f, 4.6692f, false},
                                         SamplerCase{2, 0.2718f, 0.7071f, true},
                                         SamplerCase{113, 1.4142f, 2.7182f, true}),
                         [](const testing::TestParamInfo<SamplerCase>& info) {
                           return std::string(info.param.segment ? "segment_" : "curve_") +
                                  std::to_string(info.param.count) + "_samples";
                         });

// --- Lagrange --------------------------------------------------------------------

// L_i = float(((u - t_j) / (t_i - t_j))·L_i) for j != i ascending;
// out.c = float(L_i·P_i.c + out.c) for i ascending, x first.
Vector3 lagrange_by_hand(const Store& s, float u) {
  const int n = s.n();
  // Each basis value starts at 1 and is rounded after every factor, five times for six points. At
  // u = t_0 every factor of L_0 is exactly 1 and each other L_i meets a zero factor, so the result
  // is the first point.
  std::vector<float> basis(n, 1.0f);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      // The parameter values must be pairwise distinct, or the denominator is zero.
      const double factor = (static_cast<double>(u) - s.t[j]) / (static_cast<double>(s.t[i]) - s.t[j]);
      basis[i] = stored(factor * basis[i]);
    }
  }
  Vector3 out = {0, 0, 0};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < n; ++i)
      coordinate(out, c) = stored(static_cast<double>(basis[i]) * coordinate(s.p[i], c) + coordinate(out, c));
  return out;
}

TEST(LagrangeBits, EvaluateLagrangeAsFormedStepByStep) {
  Store store(six_points());
  exponent = 0.5f;
  compute_parameter_values();
  // The ends 0 and 1 are themselves parameter values, where all basis values but one vanish; the
  // others fall in between.
  for (float u : {0.0f, 0.0917f, 0.3183f, 0.5f, 0.6931f, 0.8862f, 1.0f}) {
    Vector3 got;
    evaluate_lagrange(u, &got);
    const Vector3 want = lagrange_by_hand(store, u);
    EXPECT_TRUE(::bits::same_point_bits(got, want)) << " at u = " << u;
  }
}

// --- Ferguson ----------------------------------------------------------------------

struct Rows {
  // One entry per point. lower[0] and the last entry of upper lie outside the matrix; they stay 0
  // and the solver does not read them.
  std::vector<float> lower, main, upper, rhs;
};

// The step is left in double; whoever calls it decides whether to round the step, its square or
// neither.
double step_of(const Store& s, int j) { return static_cast<double>(s.t[j + 1]) - s.t[j]; }
double difference_of(const Store& s, int i, int c) { return coordinate(s.p[i + 1], c) - coordinate(s.p[i], c); }

// The system of one coordinate: inner rows from the stored squares h_j²,
// the first row not-a-knot or parabola, the last row Bessel or not-a-knot.
Rows ferguson_rows_by_hand(const Store& s, int c, int first_kind, int last_kind) {
  // m is the index of the last point. The end rows reach two chords inwards, so at least three
  // points are needed.
  const int n = s.n(), m = n - 1;
  Rows r{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n)};
  for (int j = 1; j < m; ++j) {
    // The square is taken of the unrounded step and then stored, whereas the end rows below cube
    // steps that were rounded first. With all steps equal to 1, a row reads 1, 4, 1 with right
    // side 3·(P_(j+1) - P_(j-1)).
    const float before = stored(step_of(s, j - 1) * step_of(s, j - 1));
    const float after = stored(step_of(s, j) * step_of(s, j));
    r.lower[j] = after;
    r.main[j] = stored(2.0 * (static_cast<double>(before) + after));
    r.upper[j] = before;
    r.rhs[j] = stored(3.0 * (static_cast<double>(after) * difference_of(s, j - 1, c) +
                             static_cast<double>(before) * difference_of(s, j, c)));
  }
  const double a = stored(step_of(s, 0)), b = stored(step_of(s, 1));
  // The steps counted from the far end: cs is the last and d the one before it, as a and b are the
  // first and second. They are doubles holding rounded floats, so the products below run in
  // double.
  const double cs = stored(step_of(s, m - 1)), d = stored(step_of(s, m - 2));
  const double d0 = difference_of(s, 0, c), d1 = difference_of(s, 1, c);
  const double dm = difference_of(s, m - 1, c), dp = difference_of(s, m - 2, c);
  // Any kind other than BC_NOT_A_KNOT takes the parabola row, and any last kind other than
  // BC_BESSEL the not-a-knot row. A case with another kind needs its own branch first.
  if (first_kind == BC_NOT_A_KNOT) {
    // With a = b = 1 the row is 2·T_0 + 4·T_1 = d1 + 5·d0.
    r.main[0] = stored(a * b * b + b * b * b);
    r.upper[0] = stored(a * a * a + b * b * b + 2.0 * a * b * b);
    r.rhs[0] = stored(a * a * a * d1 + (3.0 * a * b * b + 2.0 * b * b * b) * d0);
  } else {  // BC_PARABOLA
    r.main[0] = 1.0f;
    r.upper[0] = 1.0f;
    r.rhs[0] = stored((2.0 / a) * d0);
  }
  if (last_kind == BC_BESSEL) {
    // The zero detaches this row from its neighbour, so the last tangent is given directly: with
    // unit steps it is 1.5·dm - 0.5·dp.
    r.lower[m] = 0.0f;
    r.main[m] = 1.0f;
    r.rhs[m] = stored((1.0 / cs + 1.0 / (d + cs)) * dm - (cs / (d * (d + cs))) * dp);
  } else {  // BC_NOT_A_KNOT
    // The first row mirrored, with cs for a and d for b, but with some terms summed in another
    // order; copying the expressions across could change the last bits.
    r.lower[m] = stored(d * d * d + cs * cs * cs + 2.0 * d * d * cs);
    r.main[m] = stored(d * d * d + d * d * cs);
    r.rhs[m] = stored(cs * cs * cs * dp + (2.0 * d * d * d + 3.0 * d * d * cs) * dm);
  }
  return r;
}

// Elimination downwards, substitution upwards, every factor, pivot and
// solution value stored.
std::vector<float> tridiagonal_by_hand(const Rows& r) {
  const int n = static_cast<int>(r.main.size());
  std::vector<float> f(n), x(n);
  // There is no row exchange, so every pivot must be non-zero. For unit steps and a not-a-knot
  // start (2, 4 above 1, 4, 1), f[1] = 4 / 2 = 2 and the next pivot is 4 - 1·2 = 2.
  float bet = r.main[0];
  x[0] = stored(static_cast<double>(r.rhs[0]) / bet);
  for (int j = 1; j < n; ++j) {
    f[j] = stored(static_cast<double>(r.upper[j - 1]) / bet);
    bet = stored(r.main[j] - static_cast<double>(r.lower[j]) * f[j]);
    x[j] = stored((r.rhs[j] - static_cast<double>(r.lower[j]) * x[j - 1]) / bet);
  }
  // x holds the eliminated right sides until this loop replaces them by the solution. The last
  // entry is already final, so the walk starts one above it.
  for (int j = n - 2; j >= 0; --j) x[j] = stored(x[j] - static_cast<double>(f[j + 1]) * x[j + 1]);
  return x;
}

struct FergusonCase {
  int first_kind, last_kind;
};

class FergusonBits : public testing::TestWithParam<FergusonCase> {};

TEST_P(FergusonBits, TangentsAsSolvedStepByStep) {
  Store store(six_points());
  exponent = 0.5f;
  compute_parameter_values_ferguson();
  const FergusonCase& k = GetParam();
  // One call fills all three coordinates of the tangents, while the expected values come from a
  // separate system for each coordinate.
  solve_ferguson_tangents(store.n() - 1, {k.first_kind, k.last_kind, {0, 0, 0}, {0, 0, 0}});
  for (int c = 0; c < 3; ++c) {
    const std::vector<float> want = tridiagonal_by_hand(ferguson_rows_by_hand(store, c, k.first_kind, k.last_kind));
    for (int i = 0; i < store.n(); ++i)
      EXPECT_SAME_BITS(coordinate(store.tangent[i], c), want[i]) << " at i = " << i << ", c = " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(EndRows, FergusonBits,
                         testing::Values(FergusonCase{BC_NOT_A_KNOT, BC_BESSEL},
                                         FergusonCase{BC_PARABOLA, BC_NOT_A_KNOT}),
                         [](const testing::TestParamInfo<FergusonCase>& info) {
                           return info.param.first_kind == BC_NOT_A_KNOT ? "not_a_knot_to_bessel"
                                                                         : "parabola_to_not_a_knot";
                         });

// s = float((t - t_k) / (t_(k+1) - t_k)); H00, H01, H10, H11 stored;
// out.c = float(H01·end + H00·start + H10·T_k + H11·T_(k+1)).
Vector3 ferguson_segment_by_hand(const Store& s, int k, float t) {
  // Rounded to float, then held in a double so that the polynomials run in double. At 0.5 the four
  // weights are 0.5, 0.5, 0.125 and -0.125.
  const double sd = stored((static_cast<double>(t) - s.t[k]) / (static_cast<double>(s.t[k + 1]) - s.t[k]));
  const double h00 = stored(2.0 * sd * sd * sd - 3.0 * sd * sd + 1.0);
  const double h01 = stored(3.0 * sd * sd - 2.0 * sd * sd * sd);
  const double h10 = stored(sd * sd * sd - 2.0 * sd * sd + sd);
  const double h11 = stored(sd * sd * sd - sd * sd);
  Vector3 out = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    // The end point's term leads the sum; the order is part of the expected bits.
    coordinate(out, c) = stored(h01 * coordinate(s.p[k + 1], c) + h00 * coordinate(s.p[k], c) +
                                h10 * coordinate(s.tangent[k], c) + h11 * coordinate(s.tangent[k + 1], c));
  }
  return out;
}

TEST(FergusonBits, SegmentPointsAsFormedStepByStep) {
  Store store(six_points());
  exponent = 0.5f;
  compute_parameter_values_ferguson();
  // No tangents are predicted here: the expected points use whatever the solver wrote to the
  // store, so a failure below points to the segment evaluation.
  solve_ferguson_tangents(store.n() - 1, {BC_NATURAL, BC_CLAMPED, {0, 0, 0}, {0.3f, -1.7f, 0.9f}});
  for (int k = 0; k + 1 < store.n(); ++k) {
    // The kernel takes its segment from globals, so the index, both end points and both tangents
    // must be set together before each group of evaluations.
    segment_index = k;
    segment_start = {store.p[k].xw, store.p[k].yw, store.p[k].zw};
    segment_end = {store.p[k + 1].xw, store.p[k + 1].yw, store.p[k + 1].zw};
    segment_start_tangent = store.tangent[k];
    segment_end_tangent = store.tangent[k + 1];
    for (double fraction : {0.137, 0.5, 0.861}) {
      // Rounding in forming t does not matter, as the kernel and the expected value receive the
      // same float.
      const float t = static_cast<float>(store.t[k] + fraction * (store.t[k + 1] - store.t[k]));
      Vector3 got;
      evaluate_ferguson_segment(t, &got);
      const Vector3 want = ferguson_segment_by_hand(store, k, t);
      EXPECT_TRUE(::bits::same_point_bits(got, want)) << " segment " << k << " at t = " << t;
    }
  }
}

// --- Overhauser ----------------------------------------------------------------------

// fit_parabola: D1, D2, h0, h1 stored; S, k1, k2, 1/h0, t0 + t1 carried;
// a2, a1, a0 stored in this order.
Parabola fit_by_hand(const HomogeneousPoint& p0, const HomogeneousPoint& p1, const HomogeneousPoint& p2,
                     float t0, float t1, float t2) {
  const float h0 = stored(static_cast<double>(t1) - t0);
  const float h1 = stored(static_cast<double>(t2) - t1);
  const double sum = static_cast<double>(h0) + h1;
  // The three parameters must differ, or a reciprocal divides by zero. For values 0, 1, 4 at t =
  // 0, 1, 2: k1 = k2 = 0.5, a2 = 3·0.5 - 1·0.5 = 1, a1 = 1 - 1·1 = 0 and a0 = 0, which is t².
  const double k2 = 1.0 / (h1 * sum);
  const double k1 = 1.0 / (h0 * sum);
  Parabola q;
  for (int c = 0; c < 3; ++c) {
    const float d1 = stored(coordinate(p1, c) - coordinate(p0, c));
    const float d2 = stored(coordinate(p2, c) - coordinate(p1, c));
    const float a2 = stored(static_cast<double>(d2) * k2 - static_cast<double>(d1) * k1);
    // Uses the stored a2, and a0 below uses both stored coefficients, so the three cannot be
    // reordered. The constant is anchored at the middle point.
    const float a1 = stored(static_cast<double>(d1) * (1.0 / h0) - static_cast<double>(a2) * (static_cast<double>(t0) + t1));
    const float a0 = stored((coordinate(p1, c) - static_cast<double>(a1) * t1) - (static_cast<double>(a2) * t1) * t1);
    coordinate(q.a2, c) = a2;
    coordinate(q.a1, c) = a1;
    coordinate(q.a0, c) = a0;
  }
  return q;
}

// (a1·t + a0) + (a2·t)·t, stored.
Vector3 parabola_by_hand(const Parabola& q, float t) {
  Vector3 out = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    coordinate(out, c) = stored((static_cast<double>(coordinate(q.a1, c)) * t + coordinate(q.a0, c)) +
                                (static_cast<double>(coordinate(q.a2, c)) * t) * t);
  }
  return out;
}

// The parabola through point i and its two neighbours, so i must run from 1 to n - 2.
Parabola centred_fit_by_hand(const Store& s, int i) {
  return fit_by_hand(s.p[i - 1], s.p[i], s.p[i + 1], s.t[i - 1], s.t[i], s.t[i + 1]);
}

// The segment search, the one fit of an end segment, or A and B stored, u
// stored and B·u + A·(1 - u) stored.
Vector3 overhauser_by_hand(const Store& s, float t) {
  const int n = s.n();
  // The intervals are half open, so t equal to the last parameter matches none of them and keeps
  // this default, the last segment.
  int i = n - 2;
  for (int j = 0; j <= n - 2; ++j) {
    if (s.t[j] <= t && t < s.t[j + 1]) {
      i = j;
      break;
    }
  }
  // The end segments have a neighbour on one side only, so one parabola serves them unblended. Of
  // four points, just the middle segment is blended.
  if (i == 0) return parabola_by_hand(centred_fit_by_hand(s, 1), t);
  if (i == n - 2) return parabola_by_hand(centred_fit_by_hand(s, n - 2), t);
  const Vector3 a = parabola_by_hand(centred_fit_by_hand(s, i), t);
  const Vector3 b = parabola_by_hand(centred_fit_by_hand(s, i + 1), t);
  // Moves the weight from the parabola centred at the segment's start to the one centred at its
  // end: u = 0 gives a, u = 1 gives b.
  const float u = stored((static_cast<double>(t) - s.t[i]) / (static_cast<double>(s.t[i + 1]) - s.t[i]));
  Vector3 out = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    coordinate(out, c) = stored(static_cast<double>(coordinate(b, c)) * u +
                                static_cast<double>(coordinate(a, c)) * (1.0 - u));
  }
  return out;
}

// Four points met in use, at their own parameter values, where the blend
// of the inner segment cancels: an optimiser that keeps a parabola value
// in double there moves x by 1 ulp.
Store drawn_four_points() {
  Store store({{-0x1.fdf368p-1f, -0x1.c6190ep-1f, 0, 1},
               {0x1.ec9f24p-1f, -0x1.6b19d0p+0f, 0, 1},
               {0x1.47d286p+1f, 0x1.9a38b8p-2f, 0, 1},
               {0x1.4e95dcp-1f, -0x1.722a78p+1f, 0, 1}});
  // Replaces the -7 filling with the fixed parameter values. Callers install the returned Store
  // themselves and must not run compute_parameter_values on it, which would overwrite them.
  store.t = {0.0f, 0x1.afe2c8p-2f, 0x1.8cdb66p-1f, 1.0f};
  return store;
}

TEST(OverhauserBits, DrawnFourPointsBlendToTheWrittenValue) {
  Store store = drawn_four_points();
  store.install();
  Vector3 got;
  // 0x1.bp-2 is 0.421875, just above the second parameter value 0x1.afe2c8p-2, so the blended
  // middle segment is evaluated with u close to 0.
  evaluate_overhauser(0x1.bp-2f, &got);
  // A literal, independent of the formulas in this test: it still catches a change made alike in
  // the kernel and in overhauser_by_hand.
  EXPECT_SAME_BITS(got.x, 0x1.ece214p-1f);
  const Vector3 want = overhauser_by_hand(store, 0x1.bp-2f);
  EXPECT_TRUE(::bits::same_point_bits(got, want));
}

TEST(OverhauserBits, EvaluateOverhauserAsFormedStepByStep) {
  for (bool drawn : {true, false}) {
    Store store = drawn ? drawn_four_points() : Store(six_points());
    store.install();
    if (!drawn) {
      exponent = 0.5f;
      compute_parameter_values();
    }
    for (int k = 0; k <= 200; ++k) {
      // 201 values including both ends, so the search, both end segments, the blends and the
      // fall-through at t = 1 are all exercised.
      const float t = static_cast<float>(k / 200.0);
      Vector3 got;
      evaluate_overhauser(t, &got);
      const Vector3 want = overhauser_by_hand(store, t);
      EXPECT_TRUE(::bits::same_point_bits(got, want)) << " at t = " << t;
    }
  }
}

TEST(OverhauserBits, FitAndEvaluateParabolaAsFormedStepByStep) {
  Store store(six_points());
  exponent = 0.5f;
  compute_parameter_values();
  Parabola got;
  fit_parabola(&got, store.p[1], store.p[2], store.p[3], store.t[1], store.t[2], store.t[3]);
  // Centred on point 2, this takes points 1 to 3 and their parameters, the same arguments as the
  // kernel call above.
  const Parabola want = centred_fit_by_hand(store, 2);
  for (int c = 0; c < 3; ++c) {
    EXPECT_SAME_BITS(coordinate(got.a0, c), coordinate(want.a0, c)) << " c = " << c;
    EXPECT_SAME_BITS(coordinate(got.a1, c), coordinate(want.a1, c)) << " c = " << c;
    EXPECT_SAME_BITS(coordinate(got.a2, c), coordinate(want.a2, c)) << " c = " << c;
  }
  // evaluate_parabola reads its coefficients through this global pointer to a local, so it is
  // valid only while got exists.
  current_parabola = &got;
  for (float t : {0.1f, 0.3183f, 0.5772f, 0.9f}) {
    Vector3 value;
    evaluate_parabola(t, &value);
    const Vector3 expected = parabola_by_hand(want, t);
    EXPECT_TRUE(::bits::same_point_bits(value, expected)) << " at t = " << t;
  }
}

// --- Catmull-Rom and the Hermite arc ---------------------------------------------------

struct Basis {
  double h00, h01, h10, h11;
};

// The cubic Hermite basis at s, each value stored.
Basis hermite_basis_by_hand(double s) {
  const double s2 = s * s, s3 = s2 * s;
  return {stored(2.0 * s3 - 3.0 * s2 + 1.0), stored(3.0 * s2 - 2.0 * s3), stored(s3 - 2.0 * s2 + s),
          stored(s3 - s2)};
}

TEST(CatmullRomBits, TangentsAndCurveAsFormedStepByStep) {
  Store store(six_points());
  tau = 0.37f;
  compute_catmull_rom_tangents();
  const int n = store.n();
  std::vector<Vector3> want_tangent(n);
  for (int i = 0; i < n; ++i) {
    // The neighbours are clamped at the ends: point 0 uses P_1 - P_0, the last point its
    // difference from the one before, and inner points P_(i+1) - P_(i-1). All are scaled by tau
    // alike.
    const int to = i == n - 1 ? i : i + 1, from = i == 0 ? 0 : i - 1;
    for (int c = 0; c < 3; ++c)
      coordinate(want_tangent[i], c) =
          stored(static_cast<double>(tau) * (coordinate(store.p[to], c) - coordinate(store.p[from], c)));
  }
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_SAME_BITS(coordinate(store.tangent[i], c), coordinate(want_tangent[i], c)) << " i = " << i;

  for (float x : {0.0f, 0.2718f, 1.5f, 2.0f, 2.8862f, 3.1416f, 4.6692f, 5.0f}) {
    // The integer part of x is the segment and the rest the position in it: 2.8862 gives segment 2
    // at 0.8862. The cap keeps i + 1 in range, so x = 5 becomes segment 4 at 1.
    const int i = x >= static_cast<float>(n - 2) ? n - 2 : static_cast<int>(x);
    const Basis h = hermite_basis_by_hand(stored(static_cast<double>(x) - i));
    Vector3 got;
    evaluate_catmull_rom(x, &got);
    for (int c = 0; c < 3; ++c) {
      // The parentheses fix the order of the additions, which is part of the expected bits.
      const float want = stored(((h.h01 * coordinate(store.p[i + 1], c) + h.h00 * coordinate(store.p[i], c)) +
                                 h.h10 * coordinate(want_tangent[i], c)) +
                                h.h11 * coordinate(want_tangent[i + 1], c));
      EXPECT_SAME_BITS(coordinate(got, c), want) << " at x = " << x << ", c = " << c;
    }
  }
}

TEST(HermiteArcBits, ArcAndTangentsAsFormedStepByStep) {
  // Start, tip of the start tangent, end, tip of the end tangent.
  Store store({{-1.303577f, 0.577215f, 0.318309f, 1},
               {0.693147f, 2.236067f, -0.434294f, 1},
               {2.718281f, -1.414213f, 1.202056f, 1},
               {3.141592f, 0.915965f, -0.261799f, 1}});
  start_parameter = 0.0f;
  Vector3 tangent_pair[2];
  // These tangents go into the caller's array, not into the store's tangents as the Catmull-Rom
  // ones do.
  compute_hermite_arc_tangents(tangent_pair);
  for (int c = 0; c < 3; ++c) {
    EXPECT_SAME_BITS(coordinate(tangent_pair[0], c), stored(coordinate(store.p[1], c) - coordinate(store.p[0], c)));
    EXPECT_SAME_BITS(coordinate(tangent_pair[1], c), stored(coordinate(store.p[3], c) - coordinate(store.p[2], c)));
  }
  for (float u : {0.0f, 0.1234f, 0.5f, 0.6931f, 0.9f, 1.0f}) {
    // The position normalised over an interval from 0 to 1, which returns u unchanged.
    const Basis h = hermite_basis_by_hand(stored((u - 0.0) / (1.0 - 0.0)));
    Vector3 got;
    evaluate_hermite_arc(u, &got);
    for (int c = 0; c < 3; ++c) {
      // These are the four points' coordinates, not basis values; the basis is in h.
      const double h0 = coordinate(store.p[0], c), h1 = coordinate(store.p[1], c);
      const double h2 = coordinate(store.p[2], c), h3 = coordinate(store.p[3], c);
      // The tangent differences enter in double, unlike the rounded ones checked above. Using
      // tangent_pair here would add a rounding and could move the last bit.
      const float want = stored(((h.h01 * h2 + h.h00 * h0) + h.h10 * (h1 - h0)) + h.h11 * (h3 - h2));
      EXPECT_SAME_BITS(coordinate(got, c), want) << " at u = " << u << ", c = " << c;
    }
  }
}

}  // namespace
