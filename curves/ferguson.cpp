// Ferguson spline. Sections:
//   tridiagonal solver
//   system rows (inner rows, end rows by kind, zero-step fallbacks)
//   tangents when the solver stops early
//   solve_ferguson_tangents
//   segments (drawer and evaluator)
//
// Every coefficient, factor, solution value and tangent is stored as a
// float; the arithmetic between two stores runs in double.
#include "curves/ferguson.h"

#include <cmath>
#include <vector>

#include "curves/curves_state.h"
#include "curves/sampler.h"

// --- Tridiagonal solver ----------------------------------------------------

int solve_tridiagonal(const float* lower, const float* main, const float* upper,
                      const float* rhs, float* solution, int count) {
  std::vector<float> factor(count);
  float pivot = main[0];
  if (std::fabs(pivot) < PIVOT_EPSILON) return -1;
  solution[0] = static_cast<float>(static_cast<double>(rhs[0]) / pivot);
  for (int j = 1; j < count; ++j) {
    factor[j] = static_cast<float>(static_cast<double>(upper[j - 1]) / pivot);
    pivot = static_cast<float>(main[j] - static_cast<double>(lower[j]) * factor[j]);
    if (std::fabs(pivot) < PIVOT_EPSILON) return j;
    solution[j] = static_cast<float>(
        (rhs[j] - static_cast<double>(lower[j]) * solution[j - 1]) / pivot);
  }
  for (int j = count - 2; j >= 0; --j) {
    solution[j] = static_cast<float>(solution[j] - static_cast<double>(factor[j + 1]) * solution[j + 1]);
  }
  return 0;
}

namespace {

// --- System rows -------------------------------------------------------------

// The five scratch arrays of one solve, shared by the three coordinates.
struct TridiagonalSystem {
  std::vector<float> lower, main, upper, rhs, solution;
};

// The end steps of the rows: a = h_0, b = h_1 at the first point,
// c = h_(m-1), d = h_(m-2) at the last, each stored as a float.
struct EndSteps {
  float a, b, c, d;
};

double component(const HomogeneousPoint& p, int c) { return c == 0 ? p.xw : c == 1 ? p.yw : p.zw; }
float& component(Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }
float component(const Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }

// P_(i+1).c - P_i.c
double difference(int i, int c) { return component(points[i + 1], c) - component(points[i], c); }

double step(int j) { return static_cast<double>(parameter_values[j + 1]) - parameter_values[j]; }

// h_j², squared from the unrounded difference, stored as a float.
float squared_step(int j) { return static_cast<float>(step(j) * step(j)); }

// Row j ties T_(j-1), T_j, T_(j+1) so that the second derivative, divided
// by the square of each segment's step, is continuous at point j.
void fill_inner_row(TridiagonalSystem& s, int j, int c) {
  const float before = squared_step(j - 1);
  const float after = squared_step(j);
  s.lower[j] = after;
  s.main[j] = static_cast<float>(2.0 * (static_cast<double>(before) + after));
  s.upper[j] = before;
  s.rhs[j] = static_cast<float>(
      3.0 * (static_cast<double>(after) * difference(j - 1, c) + static_cast<double>(before) * difference(j, c)));
}

// A step of zero (two equal consecutive points under a positive exponent)
// would make the Bessel and parabola rows divide by zero and the
// not-a-knot row lose its pivot; such an end takes the natural row, which
// needs no step. `near` is the end step (a or c), `far` the next one in
// (b or d).
int usable_kind(int kind, double near, double far) {
  const bool degenerate = (kind == BC_BESSEL && (near == 0.0 || far == 0.0)) ||
                          (kind == BC_PARABOLA && near == 0.0) ||
                          (kind == BC_NOT_A_KNOT && far == 0.0);
  return degenerate ? BC_NATURAL : kind;
}

// Row 0: main_0 multiplies T_0, upper_0 T_1. d0 = P_1 - P_0, d1 = P_2 - P_1.
void fill_first_row(TridiagonalSystem& s, int c, int kind, const EndSteps& h, const Vector3& tangent) {
  const double a = h.a, b = h.b, d0 = difference(0, c), d1 = difference(1, c);
  double main = 2.0, upper = 1.0, rhs = 3.0 * d0;  // BC_NATURAL
  switch (usable_kind(kind, a, b)) {
    case BC_QUADRATIC:
      main = 1.0, upper = 1.0, rhs = 2.0 * d0;
      break;
    case BC_NOT_A_KNOT:
      main = a * b * b + b * b * b;
      upper = a * a * a + b * b * b + 2.0 * a * b * b;
      rhs = a * a * a * d1 + (3.0 * a * b * b + 2.0 * b * b * b) * d0;
      break;
    case BC_BESSEL:
      main = 1.0, upper = 0.0;
      rhs = (1.0 / a + 1.0 / (a + b)) * d0 - (a / (b * (a + b))) * d1;
      break;
    case BC_PARABOLA:
      main = 1.0, upper = 1.0, rhs = (2.0 / a) * d0;
      break;
    case BC_CLAMPED:
      main = 1.0, upper = 0.0, rhs = component(tangent, c);
      break;
  }
  s.main[0] = static_cast<float>(main);
  s.upper[0] = static_cast<float>(upper);
  s.rhs[0] = static_cast<float>(rhs);
}

// Row m: lower_m multiplies T_(m-1), main_m T_m. dm = P_m - P_(m-1),
// dp = P_(m-1) - P_(m-2).
void fill_last_row(TridiagonalSystem& s, int m, int c, int kind, const EndSteps& h, const Vector3& tangent) {
  const double cs = h.c, d = h.d, dm = difference(m - 1, c), dp = difference(m - 2, c);
  double lower = 1.0, main = 2.0, rhs = 3.0 * dm;  // BC_NATURAL
  switch (usable_kind(kind, cs, d)) {
    case BC_QUADRATIC:
      lower = 1.0, main = 1.0, rhs = 2.0 * dm;
      break;
    case BC_NOT_A_KNOT:
      lower = d * d * d + cs * cs * cs + 2.0 * d * d * cs;
      main = d * d * d + d * d * cs;
      rhs = cs * cs * cs * dp + (2.0 * d * d * d + 3.0 * d * d * cs) * dm;
      break;
    case BC_BESSEL:
      lower = 0.0, main = 1.0;
      rhs = (1.0 / cs + 1.0 / (d + cs)) * dm - (cs / (d * (d + cs))) * dp;
      break;
    case BC_PARABOLA:
      lower = 1.0, main = 1.0, rhs = (2.0 / cs) * dm;
      break;
    case BC_CLAMPED:
      lower = 0.0, main = 1.0, rhs = component(tangent, c);
      break;
  }
  s.lower[m] = static_cast<float>(lower);
  s.main[m] = static_cast<float>(main);
  s.rhs[m] = static_cast<float>(rhs);
}

// --- Tangents when the solver stops early ------------------------------------

// The system is singular for three points with not-a-knot at both ends,
// and the solver also stops on pivots below PIVOT_EPSILON (three points at
// one place, or steps far below 1 on both sides of a point). The tangents
// are then those of local parabolas:
//   T_i = (h_i²·(P_i - P_(i-1)) + h_(i-1)²·(P_(i+1) - P_i)) / (h_(i-1)² + h_i²)
// inside, and T_0 = 2·(P_1 - P_0) - T_1, T_m = 2·(P_m - P_(m-1)) - T_(m-1)
// at the ends (parabolic end segments), a clamped end keeping its tangent.
// For three points this is the solution of the singular not-a-knot system
// whose two segments have no cubic term; for equal steps, the tangents of
// the parabola through the three points.
void fill_fallback_tangents(int m, const BoundaryConditions& conditions) {
  for (int c = 0; c < 3; ++c) {
    for (int i = 1; i < m; ++i) {
      const double before = step(i - 1) * step(i - 1);
      const double after = step(i) * step(i);
      const double weight_sum = before + after;
      component(tangents[i], c) = static_cast<float>(
          weight_sum > 0.0 ? (after * difference(i - 1, c) + before * difference(i, c)) / weight_sum
                           : 0.5 * (difference(i - 1, c) + difference(i, c)));
    }
    component(tangents[0], c) = conditions.first_kind == BC_CLAMPED
                                    ? component(conditions.first_tangent, c)
                                    : static_cast<float>(2.0 * difference(0, c) - component(tangents[1], c));
    component(tangents[m], c) = conditions.last_kind == BC_CLAMPED
                                    ? component(conditions.last_tangent, c)
                                    : static_cast<float>(2.0 * difference(m - 1, c) - component(tangents[m - 1], c));
  }
}

bool all_finite(const std::vector<float>& values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

// --- solve_ferguson_tangents ---------------------------------------------------

void solve_ferguson_tangents(int last_index, BoundaryConditions conditions) {
  // The end rows read three points at each end.
  if (last_index < 2) return;
  const int m = last_index;
  const int n = m + 1;
  TridiagonalSystem system = {std::vector<float>(n), std::vector<float>(n), std::vector<float>(n),
                              std::vector<float>(n), std::vector<float>(n)};
  const EndSteps h = {static_cast<float>(step(0)), static_cast<float>(step(1)),
                      static_cast<float>(step(m - 1)), static_cast<float>(step(m - 2))};
  bool solved = true;
  for (int c = 0; c < 3 && solved; ++c) {
    for (int j = 1; j < m; ++j) fill_inner_row(system, j, c);
    fill_first_row(system, c, conditions.first_kind, h, conditions.first_tangent);
    fill_last_row(system, m, c, conditions.last_kind, h, conditions.last_tangent);
    const int result = solve_tridiagonal(system.lower.data(), system.main.data(), system.upper.data(),
                                         system.rhs.data(), system.solution.data(), n);
    // A stopped solver leaves rows unset; a step so small that a
    // coefficient overflows leaves values that are not finite.
    solved = result == 0 && all_finite(system.solution);
    for (int i = 0; solved && i <= m; ++i) component(tangents[i], c) = system.solution[i];
  }
  if (!solved) fill_fallback_tangents(m, conditions);
}

// --- Segments ---------------------------------------------------------------------

void draw_ferguson_curve() {
  for (int k = 0; k + 1 < point_count; ++k) {
    segment_start = {points[k].xw, points[k].yw, points[k].zw};
    segment_end = {points[k + 1].xw, points[k + 1].yw, points[k + 1].zw};
    segment_start_tangent = tangents[k];
    segment_end_tangent = tangents[k + 1];
    segment_index = k;
    sample_curve_segment(static_cast<CurveStyle>(curve_style), parameter_values[k], parameter_values[k + 1]);
  }
}

void evaluate_ferguson_segment(float t, Vector3* out) {
  const int k = segment_index;
  const double span = static_cast<double>(parameter_values[k + 1]) - parameter_values[k];
  // A segment of zero step (two equal consecutive points) is its one point.
  if (span == 0.0) {
    *out = segment_start;
    return;
  }
  // 1. The segment's own parameter, 0 at P_k and 1 at P_(k+1).
  const double s = static_cast<float>((static_cast<double>(t) - parameter_values[k]) / span);
  // 2. The cubic Hermite basis, each value stored.
  const double h00 = static_cast<float>(2.0 * s * s * s - 3.0 * s * s + 1.0);
  const double h01 = static_cast<float>(3.0 * s * s - 2.0 * s * s * s);
  const double h10 = static_cast<float>(s * s * s - 2.0 * s * s + s);
  const double h11 = static_cast<float>(s * s * s - s * s);
  // 3. End point first, then start point and the two tangents.
  for (int c = 0; c < 3; ++c) {
    component(*out, c) = static_cast<float>(h01 * component(segment_end, c) + h00 * component(segment_start, c) +
                                            h10 * component(segment_start_tangent, c) +
                                            h11 * component(segment_end_tangent, c));
  }
}
