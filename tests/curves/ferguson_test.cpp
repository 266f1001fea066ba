// The Ferguson spline: the worked example under each pair of end kinds,
// all 36 pairs on one point set, the pivot threshold of the solver,
// collinear points, and the degenerate systems (singular, zero steps).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/curves_state.h"
#include "curves/ferguson.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "editor/editor_state.h"
#include "tests/harness/gl_harness.h"

namespace {

// Backing arrays for the global pointers that load_points sets. Each load reuses them, so a test
// sees one point set at a time, and a given set must not hold more than POINT_CAPACITY points.
HomogeneousPoint point_storage[POINT_CAPACITY];
float value_storage[POINT_CAPACITY];
Vector3 tangent_storage[POINT_CAPACITY];

// Indexed directly by the BC_ value, with a filler at index 0, so the order here has to follow the
// numbering of the constants.
const char* const KIND_NAMES[] = {"", "Natural", "Quadratic", "NotAKnot", "Bessel", "Parabola", "Clamped"};
const int ALL_KINDS[] = {BC_NATURAL, BC_QUADRATIC, BC_NOT_A_KNOT, BC_BESSEL, BC_PARABOLA, BC_CLAMPED};

// The weight is 1, so xw, yw and zw are the plain coordinates. The helpers below rely on this when
// they compare stored components without dividing by w.
HomogeneousPoint at(float x, float y, float z) { return {x, y, z, 1.0f}; }

// Puts the curve globals into a known state for one point set. The tangents are not cleared: they
// keep the values of the preceding solve until solve_ferguson_tangents writes them.
void load_points(const std::vector<HomogeneousPoint>& given, float e) {
  points = point_storage;
  parameter_values = value_storage;
  tangents = tangent_storage;
  point_count = static_cast<int>(given.size());
  for (int i = 0; i < point_count; ++i) points[i] = given[i];
  exponent = e;
  // Runs last because the parameter values depend on the points, their count and the exponent set
  // above.
  compute_parameter_values_ferguson();
}

// The tangents matter for a clamped end, so the other kinds can leave them at zero.
BoundaryConditions conditions(int first, int last, Vector3 first_tangent = {0, 0, 0},
                              Vector3 last_tangent = {0, 0, 0}) {
  return {first, last, first_tangent, last_tangent};
}

double coord(const Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }
double coord(const HomogeneousPoint& p, int c) { return c == 0 ? p.xw : c == 1 ? p.yw : p.zw; }
double chord(int i, int c) { return coord(points[i + 1], c) - coord(points[i], c); }
// Widened to double before the subtraction, so the difference adds no float rounding. It is
// exactly 0 when two neighbouring parameter values are equal, which the zero-step test relies on.
double step(int j) { return static_cast<double>(parameter_values[j + 1]) - parameter_values[j]; }

// --- Worked example ----------------------------------------------------------

// The exact tangents are fractions; the single-precision solve lands a
// few ulps away (T_1.y is 2^-26 rather than 0 under natural / natural).
constexpr double WORKED_EXAMPLE_TOLERANCE = 8 * FLT_EPSILON;

struct WorkedCase {
  const char* name;
  int first, last;
  Vector3 first_tangent, last_tangent;
  // Expected T_0, T_1 and T_2, one for each of the three points.
  Vector3 want[3];
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

// With unit steps the inner row is T_0 + 4·T_1 + T_2 = 3·(P_2 - P_0). For natural ends in y, 2·T_0
// + T_1 = 3 and T_1 + 2·T_2 = -3 join it, giving 1.5, 0, -1.5. For clamped ends in x, 0.5 + 4·T_1
// + 0.5 = 6 gives T_1 = 1.25.
const WorkedCase worked_cases[] = {
    {"NaturalNatural", BC_NATURAL, BC_NATURAL, {}, {}, {{1, 1.5f, 0}, {1, 0, 0}, {1, -1.5f, 0}}},
    {"QuadraticQuadratic", BC_QUADRATIC, BC_QUADRATIC, {}, {}, {{1, 2, 0}, {1, 0, 0}, {1, -2, 0}}},
    {"BesselBessel", BC_BESSEL, BC_BESSEL, {}, {}, {{1, 2, 0}, {1, 0, 0}, {1, -2, 0}}},
    {"ParabolaParabola", BC_PARABOLA, BC_PARABOLA, {}, {}, {{1, 2, 0}, {1, 0, 0}, {1, -2, 0}}},
    {"ClampedClamped", BC_CLAMPED, BC_CLAMPED, {0.5f, 2, 0}, {0.5f, -2, 0},
     {{0.5f, 2, 0}, {1.25f, 0, 0}, {0.5f, -2, 0}}},
    {"NotAKnotNatural", BC_NOT_A_KNOT, BC_NATURAL, {}, {},
     {{1, 8.0f / 3, 0}, {1, -1.0f / 3, 0}, {1, -4.0f / 3, 0}}},
};

class FergusonWorkedExample : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(FergusonWorkedExample, TangentsMatchTheExactFractions) {
  const WorkedCase& c = GetParam();
  load_points({at(0, 0, 0), at(1, 1, 0), at(2, 0, 0)}, 0.5f);
  // The expected fractions hold for unit steps only. Both chords have the same length, so the
  // steps come out equal; if they did not, the comparisons below would mean nothing, hence the
  // ASSERT.
  ASSERT_EQ(std::vector<float>(parameter_values, parameter_values + 3), (std::vector<float>{0, 1, 2}));
  // The first argument is the index of the last point, not the number of points: 2 for three
  // points.
  solve_ferguson_tangents(2, conditions(c.first, c.last, c.first_tangent, c.last_tangent));
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(coord(tangents[i], k), coord(c.want[i], k), WORKED_EXAMPLE_TOLERANCE)
          << "T_" << i << " component " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, FergusonWorkedExample, ::testing::ValuesIn(worked_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sampling the curve ------------------------------------------------------

struct Sample {
  int segment;
  // The global parameter, running from parameter_values[segment] to parameter_values[segment + 1],
  // not a local value in [0, 1].
  float t;
  Vector3 out;
};
// Filled by recording_ferguson in drawing order and cleared before each draw, so tests can find a
// sample by its position.
std::vector<Sample> samples;

// Stands in as the segment evaluator: it passes the call on unchanged and notes the result.
// segment_index is read during the call, while it still names the segment being drawn.
void recording_ferguson(float t, Vector3* out) {
  evaluate_ferguson_segment(t, out);
  samples.push_back({segment_index, t, *out});
}

// Feedback mode clips primitives to the view volume. The box of ±20 leaves room around the test
// curves, since a clipped line would change the vertex count that the tests compare. The window
// has to be opened first, as the matrix calls need a current GL context.
void open_window_with_view() {
  test::open_gl_window(300, 300);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-20, 20, -20, 20, -20, 20);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Draws the curve in a feedback pass; returns the feedback line vertices
// and leaves every evaluated sample in `samples`.
std::vector<test::FeedbackVertex3> draw_curve_with_feedback() {
  segment_evaluator = recording_ferguson;
  // Samples left over from an earlier draw would shift the k * subdiv indexing used by the tests.
  samples.clear();
  auto buffer = test::feedback_pass([] { draw_ferguson_curve(); });
  return test::feedback_line_vertices(buffer);
}

void expect_exact(const Vector3& got, const HomogeneousPoint& want, const std::string& where) {
  EXPECT_EQ(got.x, want.xw) << where;
  EXPECT_EQ(got.y, want.yw) << where;
  EXPECT_EQ(got.z, want.zw) << where;
}

// --- All 36 pairs on one point set -------------------------------------------

// Five asymmetric points at uneven steps (exponent 0.5).
const std::vector<HomogeneousPoint> uneven_points = {at(-3, 1, 0.5f), at(-1, 2.5f, -1), at(0.5f, 0, 2),
                                                     at(4, -1, 1), at(5, 3, -2)};
// The two handles differ from each other in every component, so swapped ends or mixed-up
// coordinates show as a mismatch.
const Vector3 FIRST_HANDLE = {0.75f, -2.5f, 1.25f};
const Vector3 LAST_HANDLE = {-1.5f, 0.25f, 3.0f};

// Relative agreement of the single-precision solve with a condition that
// holds in exact arithmetic.
constexpr double CONDITION_TOLERANCE = 2e-5;

// The tolerance grows with the size of the terms that were combined, and the added 1.0 keeps a
// floor of 2e-5 when they are all near zero. With scale 99 the permitted gap is 0.002. A NaN on
// either side fails, because the comparison is then false.
void expect_balanced(double left, double right, double scale, const std::string& what) {
  EXPECT_LE(std::fabs(left - right), CONDITION_TOLERANCE * (scale + 1.0)) << what << ": " << left << " vs " << right;
}

// Derivatives of segment k with respect to its own parameter s in [0, 1].
double second_derivative_at_start(int k, int c) {
  // From the Hermite cubic with end tangents T_k and T_(k+1), which enter without a step factor;
  // callers divide by the squared step to compare neighbouring segments. In the natural example,
  // chord 1 with tangents 1.5 and 0 gives 6 - 6 - 0 = 0.
  return 6.0 * chord(k, c) - 4.0 * coord(tangents[k], c) - 2.0 * coord(tangents[k + 1], c);
}
double second_derivative_at_end(int k, int c) {
  // Same cubic at s = 1. In the natural example the first segment ends with -6 + 3 + 0 = -3, and
  // the second, with chord -1 and tangents 0 and -1.5, starts with -6 - 0 + 3 = -3, so the two
  // agree.
  return -6.0 * chord(k, c) + 2.0 * coord(tangents[k], c) + 4.0 * coord(tangents[k + 1], c);
}
double third_derivative(int k, int c) {
  // Constant over the segment, being six times its cubic coefficient. Chord 1 with tangents 2 and
  // 0 gives -12 + 12 = 0, a pure parabola.
  return -12.0 * chord(k, c) + 6.0 * (coord(tangents[k], c) + coord(tangents[k + 1], c));
}
double magnitude(int k, int c) {
  // Sums absolute values because the derivatives above are differences of nearly cancelling terms:
  // their rounding error follows the size of the terms, not of the result. Callers multiply by the
  // largest coefficient, 6 or 12.
  return std::fabs(chord(k, c)) + std::fabs(coord(tangents[k], c)) + std::fabs(coord(tangents[k + 1], c));
}

// Derivative in the global parameter, at t_(i0), of the parabola through
// points i0, i1, i2 (Newton's divided differences).
double parabola_slope_at(int i0, int i1, int i2, int c) {
  // The three parameter values must be distinct, as their differences are divisors. The indices
  // may run backwards, which the last end uses: each numerator and divisor then changes sign
  // together.
  const double t0 = parameter_values[i0], t1 = parameter_values[i1], t2 = parameter_values[i2];
  const double f01 = (coord(points[i1], c) - coord(points[i0], c)) / (t1 - t0);
  const double f12 = (coord(points[i2], c) - coord(points[i1], c)) / (t2 - t1);
  const double f012 = (f12 - f01) / (t2 - t0);
  // Derivative at t0 of f0 + f01·(t - t0) + f012·(t - t0)·(t - t1). For values 0, 1, 0 at t = 0,
  // 1, 2: f01 = 1, f12 = -1, f012 = -1, so the slope is 1 + (-1)·(0 - 1) = 2, the Bessel T_0.y of
  // the worked example.
  return f01 + f012 * (t0 - t1);
}

// What each kind asks of the end, checked from the solved tangents.
// `first` selects the end; k is its segment, inner the segment next to it.
void expect_end_condition(int kind, bool first, int m, int c) {
  // m is the index of the last point and must be at least 2 for an inner segment to exist. For m =
  // 4 the last end has k = 3, inner = 2 and end = 4.
  const int k = first ? 0 : m - 1;
  const int inner = first ? 1 : m - 2;
  const int end = first ? 0 : m;
  const double end_step = step(k), inner_step = step(inner);
  const std::string what = std::string(KIND_NAMES[kind]) + (first ? " first" : " last") + " c=" + std::to_string(c);
  switch (kind) {
    case BC_NATURAL:  // no curvature at the end point
      expect_balanced(first ? second_derivative_at_start(k, c) : second_derivative_at_end(k, c), 0.0,
                      6 * magnitude(k, c), what);
      break;
    case BC_QUADRATIC:  // the end segment has no cubic term
      expect_balanced(third_derivative(k, c), 0.0, 12 * magnitude(k, c), what);
      break;
    case BC_NOT_A_KNOT:  // one cubic over the two end segments
      // Each segment has its own local parameter, so the third derivatives are comparable only
      // after division by the cubed step. The scale is divided in the same way to keep the
      // tolerance in proportion.
      expect_balanced(third_derivative(k, c) / std::pow(end_step, 3), third_derivative(inner, c) / std::pow(inner_step, 3),
                      12 * (magnitude(k, c) / std::pow(end_step, 3) + magnitude(inner, c) / std::pow(inner_step, 3)),
                      what);
      break;
    case BC_BESSEL:  // the slope of the parabola through the three end points
      // The last end walks inwards from point m, so the slope is taken at the end point itself in
      // both cases.
      expect_balanced(coord(tangents[end], c),
                      first ? parabola_slope_at(0, 1, 2, c) : parabola_slope_at(m, m - 1, m - 2, c),
                      std::fabs(coord(tangents[end], c)), what);
      break;
    case BC_PARABOLA: {  // T_end + T_next = (2 / step)·chord
      const double sum = coord(tangents[first ? 0 : m], c) + coord(tangents[first ? 1 : m - 1], c);
      expect_balanced(sum, 2.0 / end_step * chord(k, c), std::fabs(sum), what);
      break;
    }
    case BC_CLAMPED:
      // Compared without tolerance: a clamped end must return the handle unchanged. The caller
      // therefore has to solve with FIRST_HANDLE and LAST_HANDLE.
      EXPECT_EQ(coord(tangents[end], c), coord(first ? FIRST_HANDLE : LAST_HANDLE, c)) << what;
      break;
  }
}

struct KindPair {
  int first, last;
};
void PrintTo(const KindPair& p, std::ostream* os) { *os << KIND_NAMES[p.first] << "/" << KIND_NAMES[p.last]; }

std::vector<KindPair> all_pairs() {
  std::vector<KindPair> pairs;
  for (int first : ALL_KINDS) {
    for (int last : ALL_KINDS) pairs.push_back({first, last});
  }
  return pairs;
}

// GoogleTest names may hold only letters, digits and underscores, so the slash printed by PrintTo
// cannot be used here.
std::string pair_name(const ::testing::TestParamInfo<KindPair>& info) {
  return std::string(KIND_NAMES[info.param.first]) + "_" + KIND_NAMES[info.param.last];
}

// Carries the tests that run once for each of the 36 pairs, including the zero-step test near the
// end of the file, which the one instantiation below also covers.
class FergusonPairs : public ::testing::TestWithParam<KindPair> {};

TEST_P(FergusonPairs, CurvePassesThroughEveryPointExactly) {
  const KindPair p = GetParam();
  open_window_with_view();
  load_points(uneven_points, 0.5f);
  const int n = point_count;
  solve_ferguson_tangents(n - 1, conditions(p.first, p.last, FIRST_HANDLE, LAST_HANDLE));
  subdiv = 17;
  auto vertices = draw_curve_with_feedback();

  // Four segments of 17 samples give 68. An ASSERT, because the loop below indexes into samples by
  // these counts.
  ASSERT_EQ(samples.size(), static_cast<size_t>((n - 1) * subdiv));
  // A strip of 17 points has 16 lines, and feedback reports two vertices per line: 2 · 4 · 16 =
  // 128.
  EXPECT_EQ(vertices.size(), static_cast<size_t>(2 * (n - 1) * (subdiv - 1)));
  for (int k = 0; k + 1 < n; ++k) {
    // Segment k owns samples k·17 to k·17 + 16. An inner point is therefore sampled twice, as the
    // end of one segment and the start of the next.
    const Sample& first = samples[k * subdiv];
    const Sample& last = samples[k * subdiv + subdiv - 1];
    EXPECT_EQ(first.segment, k);
    EXPECT_EQ(first.t, parameter_values[k]);
    // Exact equality: a parameter accumulated from rounded float steps could miss the end value,
    // and the curve would then miss its point.
    EXPECT_EQ(last.t, parameter_values[k + 1]);
    expect_exact(first.out, points[k], "start of segment " + std::to_string(k));
    expect_exact(last.out, points[k + 1], "end of segment " + std::to_string(k));
  }
  for (const Sample& s : samples) ASSERT_TRUE(finite(s.out));
}

TEST_P(FergusonPairs, TangentsMeetTheInnerAndEndConditions) {
  const KindPair p = GetParam();
  load_points(uneven_points, 0.5f);
  const int m = point_count - 1;
  solve_ferguson_tangents(m, conditions(p.first, p.last, FIRST_HANDLE, LAST_HANDLE));
  for (int c = 0; c < 3; ++c) {
    // Second derivative over the squared step, continuous at inner points.
    for (int j = 1; j < m; ++j) {
      // Dividing by the squared step turns a derivative in the local parameter into one that can
      // be compared across segments of different length.
      const double before = step(j - 1) * step(j - 1), after = step(j) * step(j);
      expect_balanced(second_derivative_at_end(j - 1, c) / before, second_derivative_at_start(j, c) / after,
                      6 * (magnitude(j - 1, c) / before + magnitude(j, c) / after),
                      "inner point " + std::to_string(j) + " c=" + std::to_string(c));
    }
    expect_end_condition(p.first, true, m, c);
    expect_end_condition(p.last, false, m, c);
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, FergusonPairs, ::testing::ValuesIn(all_pairs()), pair_name);

// --- Collinear, evenly spaced points -----------------------------------------

std::vector<KindPair> unclamped_pairs() {
  std::vector<KindPair> pairs;
  for (const KindPair& p : all_pairs()) {
    // A clamped end would force its handle on the curve and bend it away from the line. That
    // leaves 5 · 5 = 25 pairs.
    if (p.first != BC_CLAMPED && p.last != BC_CLAMPED) pairs.push_back(p);
  }
  return pairs;
}

class FergusonCollinear : public ::testing::TestWithParam<KindPair> {};

constexpr double COLLINEAR_TOLERANCE = 1e-5;

TEST_P(FergusonCollinear, TangentIsTheStepAndTheCurveTheEvenPolyline) {
  const KindPair p = GetParam();
  const Vector3 origin = {0.5f, 3, -1}, v = {1, -2, 0.5f};
  std::vector<HomogeneousPoint> line;
  for (int i = 0; i < 6; ++i) line.push_back(at(origin.x + i * v.x, origin.y + i * v.y, origin.z + i * v.z));
  // Even spacing makes the steps equal under either exponent, so t_i = i and the tangent equals
  // the vector v between neighbouring points.
  for (float e : {0.0f, 1.0f}) {
    load_points(line, e);
    solve_ferguson_tangents(5, conditions(p.first, p.last));
    for (int i = 0; i < 6; ++i) {
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(coord(tangents[i], c), coord(v, c), COLLINEAR_TOLERANCE) << i;
    }
    open_window_with_view();
    subdiv = 9;
    draw_curve_with_feedback();
    ASSERT_EQ(samples.size(), 5u * 9);
    for (const Sample& s : samples) {
      for (int c = 0; c < 3; ++c) {
        // Since t_i = i, the global parameter counts steps along the line: at t = 2.5 the expected
        // x is 0.5 + 2.5 · 1 = 3.
        EXPECT_NEAR(coord(s.out, c), coord(origin, c) + s.t * coord(v, c), 4 * COLLINEAR_TOLERANCE) << s.t;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Unclamped, FergusonCollinear, ::testing::ValuesIn(unclamped_pairs()), pair_name);

// --- The solver ----------------------------------------------------------------

constexpr float UNTOUCHED = -77.0f;

struct PivotCase {
  const char* name;
  std::vector<float> main;
  // Expected return value: 0 when solved, -1 when the first row stops the solver, otherwise the
  // index of the row that stopped it. Row 0 needs its own code because 0 already means success.
  int want;
};
void PrintTo(const PivotCase& c, std::ostream* os) { *os << c.name; }

// Diagonal systems with lower = upper = 0, so every pivot is its main entry.
const PivotCase pivot_cases[] = {
    {"FirstJustAbove", {1.0001e-5f, 2, 4}, 0},
    {"FirstAtThreshold", {9.9999997e-6f, 2, 4}, -1},
    {"FirstNegativeAtThreshold", {-9.9999997e-6f, 2, 4}, -1},
    {"FirstNegativeJustAbove", {-1.0001e-5f, 2, 4}, 0},
    {"FirstZero", {0, 2, 4}, -1},
    {"SecondAtThreshold", {2, 9.9999997e-6f, 4}, 1},
    {"ThirdAtThreshold", {2, 4, 1e-5f}, 2},
    {"ThirdJustAbove", {2, 4, 1.0001e-5f}, 0},
};

class SolverPivot : public ::testing::TestWithParam<PivotCase> {};

// 1e-5f and 9.9999997e-6f are the same float, lying just under the decimal 1e-5, and the table
// expects a stop there. The negative rows show that the magnitude counts, not the sign.
TEST_P(SolverPivot, StopsOnlyBelowTheThreshold) {
  const PivotCase& c = GetParam();
  const std::vector<float> zero(3, 0.0f), rhs = {1, 2, 3};
  std::vector<float> solution(3, UNTOUCHED);
  EXPECT_EQ(solve_tridiagonal(zero.data(), c.main.data(), zero.data(), rhs.data(), solution.data(), 3), c.want);
  // Rows ahead of the stop already hold a value: 3 after success, 0 when row 0 stops, otherwise as
  // many as the index of the stopping row.
  const int solved_rows = c.want == 0 ? 3 : c.want < 0 ? 0 : c.want;
  for (int j = 0; j < 3; ++j) {
    if (j < solved_rows) {
      // Without off-diagonal entries each row reduces to rhs / main and back substitution has
      // nothing to change, so the same value is expected whether or not a later row stops the
      // solver.
      EXPECT_EQ(solution[j], static_cast<float>(rhs[j] / static_cast<double>(c.main[j]))) << j;
    } else {
      EXPECT_EQ(solution[j], UNTOUCHED) << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pivots, SolverPivot, ::testing::ValuesIn(pivot_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ordered comparisons with NaN are false, so a NaN pivot does not count as too small. A return of
// 0 thus does not promise a finite solution.
TEST(Solver, NaNPivotPasses) {
  const std::vector<float> zero(3, 0.0f), main = {2, std::nanf(""), 4}, rhs = {1, 2, 3};
  std::vector<float> solution(3, UNTOUCHED);
  EXPECT_EQ(solve_tridiagonal(zero.data(), main.data(), zero.data(), rhs.data(), solution.data(), 3), 0);
  EXPECT_TRUE(std::isnan(solution[1]));
}

TEST(Solver, SolvesAFullTridiagonalSystem) {
  // Rows of the form lower·x_(j-1) + main·x_j + upper·x_(j+1); right-hand
  // sides from the chosen solution x, computed by hand.
  const std::vector<float> lower = {0, 1, -2, 0.5f, 3};
  const std::vector<float> main = {4, 5, 6, 4, 7};
  const std::vector<float> upper = {1, 2, 1, -1, 0};
  const std::vector<float> x = {1, -2, 3, 0.5f, -1};
  // Row 1, for instance, is 1·1 + 5·(-2) + 2·3 = -3.
  const std::vector<float> rhs = {4 * 1 + 1 * -2.0f, 1 * 1 + 5 * -2.0f + 2 * 3, -2 * -2.0f + 6 * 3 + 1 * 0.5f,
                                  0.5f * 3 + 4 * 0.5f - 1 * -1.0f, 3 * 0.5f + 7 * -1.0f};
  std::vector<float> solution(5, UNTOUCHED);
  ASSERT_EQ(solve_tridiagonal(lower.data(), main.data(), upper.data(), rhs.data(), solution.data(), 5), 0);
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(solution[j], x[j], 1e-6) << j;
}

TEST(Solver, EarlyStopLeavesEliminatedValuesNotSubstituted) {
  // Row 1's pivot is 3 - 1·(2/1) = 1, row 2's is 1 - 1·(1/1) = 0: the
  // solver stops at row 2. Substituting upwards would have made
  // solution_0 = 2 - 2·3 = -4.
  const std::vector<float> lower = {0, 1, 1}, main = {1, 3, 1}, upper = {2, 1, 0}, rhs = {2, 5, 7};
  std::vector<float> solution(3, UNTOUCHED);
  // The return value tells the caller that the entries already written are intermediate values and
  // not a solution.
  EXPECT_EQ(solve_tridiagonal(lower.data(), main.data(), upper.data(), rhs.data(), solution.data(), 3), 2);
  EXPECT_EQ(solution[0], 2.0f);  // rhs_0 / 1, not back-substituted
  EXPECT_EQ(solution[1], 3.0f);  // (5 - 1·2) / 1
  EXPECT_EQ(solution[2], UNTOUCHED);
}

// --- Degenerate systems ----------------------------------------------------------

// Three points, not-a-knot at both ends: the system is singular and the
// solver stops; the tangents are the solution whose two segments have no
// cubic term, for equal steps the parabola through the three points.
TEST(FergusonDegenerate, NotAKnotBothEndsOnThreePointsGivesTheParabola) {
  load_points({at(0, 0, 0), at(1, 1, 0), at(2, 0, 0)}, 0.5f);
  // With two segments, both ends ask for equal third derivatives across the same pair. The two end
  // rows state one equation, leaving two independent rows for three unknowns.
  solve_ferguson_tangents(2, conditions(BC_NOT_A_KNOT, BC_NOT_A_KNOT));
  const Vector3 want[] = {{1, 2, 0}, {1, 0, 0}, {1, -2, 0}};
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(coord(tangents[i], c), coord(want[i], c), WORKED_EXAMPLE_TOLERANCE);
  }
}

TEST(FergusonDegenerate, NotAKnotBothEndsAtUnevenStepsSatisfiesEveryRow) {
  // Chords 3 and 5 under exponent 1: t = 0, 0.75, 2.
  load_points({at(0, 0, 0), at(1, 2, 2), at(1, 5, 6)}, 1.0f);
  // The values are scaled so that the last equals the number of segments: 2 · 3 / 8 = 0.75, which
  // a float holds exactly.
  ASSERT_EQ(parameter_values[1], 0.75f);
  solve_ferguson_tangents(2, conditions(BC_NOT_A_KNOT, BC_NOT_A_KNOT));
  for (int c = 0; c < 3; ++c) {
    // With no cubic term in either segment, the not-a-knot condition holds as 0 = 0. Together with
    // the inner row this fixes the three tangents.
    expect_balanced(third_derivative(0, c), 0.0, 12 * magnitude(0, c), "segment 0 cubic term");
    expect_balanced(third_derivative(1, c), 0.0, 12 * magnitude(1, c), "segment 1 cubic term");
    const double before = step(0) * step(0), after = step(1) * step(1);
    expect_balanced(second_derivative_at_end(0, c) / before, second_derivative_at_start(1, c) / after,
                    6 * (magnitude(0, c) / before + magnitude(1, c) / after), "inner row");
  }
}

TEST(FergusonDegenerate, FewerThanThreePointsWriteNoTangent) {
  load_points({at(1, 2, 3), at(4, -1, 0)}, 0.5f);
  // Set after load_points, as markers that a solve with too few points must leave in place.
  tangents[0] = tangents[1] = {9, 8, 7};
  solve_ferguson_tangents(1, conditions(BC_BESSEL, BC_NOT_A_KNOT));
  EXPECT_EQ(tangents[0].x, 9.0f);
  EXPECT_EQ(tangents[1].z, 7.0f);
}

// A zero step at an end: the Bessel and parabola rows (a or c = 0), the
// Bessel and not-a-knot rows (b or d = 0) fall back to the natural row.
struct ZeroStepCase {
  const char* name;
  std::vector<HomogeneousPoint> pts;
  // True puts the tested kind at the first end, false at the last. The opposite end stays
  // quadratic in both solves.
  bool first_end;
  int kind;
};
void PrintTo(const ZeroStepCase& c, std::ostream* os) { *os << c.name; }

const std::vector<HomogeneousPoint> equal_first_two = {at(1, 2, 0), at(1, 2, 0), at(3, -1, 2), at(4, 1, 1),
                                                       at(6, 0, -1)};
// Points 1 and 2 coincide, so the second step is zero while the end step is not.
const std::vector<HomogeneousPoint> equal_second_pair = {at(1, 2, 0), at(3, -1, 2), at(3, -1, 2), at(4, 1, 1),
                                                         at(6, 0, -1)};
const std::vector<HomogeneousPoint> equal_last_two = {at(1, 2, 0), at(3, -1, 2), at(4, 1, 1), at(6, 0, -1),
                                                      at(6, 0, -1)};
// Points 2 and 3 of 0 to 4 coincide, the mirror image for the last end: the step before the final
// one is zero.
const std::vector<HomogeneousPoint> equal_last_but_one = {at(1, 2, 0), at(3, -1, 2), at(4, 1, 1), at(4, 1, 1),
                                                          at(6, 0, -1)};

const ZeroStepCase zero_step_cases[] = {
    {"FirstBesselZeroA", equal_first_two, true, BC_BESSEL},
    {"FirstParabolaZeroA", equal_first_two, true, BC_PARABOLA},
    {"FirstBesselZeroB", equal_second_pair, true, BC_BESSEL},
    {"FirstNotAKnotZeroB", equal_second_pair, true, BC_NOT_A_KNOT},
    {"LastBesselZeroC", equal_last_two, false, BC_BESSEL},
    {"LastParabolaZeroC", equal_last_two, false, BC_PARABOLA},
    {"LastBesselZeroD", equal_last_but_one, false, BC_BESSEL},
    {"LastNotAKnotZeroD", equal_last_but_one, false, BC_NOT_A_KNOT},
};

class FergusonZeroStep : public ::testing::TestWithParam<ZeroStepCase> {};

TEST_P(FergusonZeroStep, EndRowFallsBackToNatural) {
  const ZeroStepCase& c = GetParam();
  load_points(c.pts, 0.5f);
  const int m = point_count - 1;
  const int other = BC_QUADRATIC;
  solve_ferguson_tangents(m, c.first_end ? conditions(BC_NATURAL, other) : conditions(other, BC_NATURAL));
  // A copy, because the second solve writes into the same tangent array.
  const std::vector<Vector3> natural(tangents, tangents + m + 1);
  solve_ferguson_tangents(m, c.first_end ? conditions(c.kind, other) : conditions(other, c.kind));
  for (int i = 0; i <= m; ++i) {
    ASSERT_TRUE(finite(tangents[i])) << i;
    // Exact equality is fair here: a fallback row identical to the natural one puts the same
    // numbers through the same arithmetic.
    EXPECT_EQ(tangents[i].x, natural[i].x) << i;
    EXPECT_EQ(tangents[i].y, natural[i].y) << i;
    EXPECT_EQ(tangents[i].z, natural[i].z) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, FergusonZeroStep, ::testing::ValuesIn(zero_step_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pair of kinds on point sets with zero steps: no sample is NaN, the
// zero-length segment is its one point, every other segment still meets
// its points exactly.
struct DegenerateSet {
  const char* name;
  std::vector<HomogeneousPoint> pts;
};
// Beyond a single zero step, the sets cover two in a row, a zero step among only three points, and
// zero steps at both ends with one real segment between them.
const DegenerateSet degenerate_sets[] = {
    {"EqualFirstTwo", equal_first_two},
    {"EqualMiddle", equal_second_pair},
    {"EqualLastTwo", equal_last_two},
    {"ThreeAtOnePlace", {at(1, 2, 0), at(3, -1, 2), at(3, -1, 2), at(3, -1, 2), at(6, 0, -1)}},
    {"ThreeOnlyTwoEqual", {at(1, 2, 0), at(1, 2, 0), at(3, -1, 2)}},
    {"TwoPairs", {at(1, 2, 0), at(1, 2, 0), at(3, -1, 2), at(3, -1, 2)}},
};

TEST_P(FergusonPairs, ZeroStepsDrawNoNaNVertex) {
  const KindPair p = GetParam();
  open_window_with_view();
  subdiv = 11;
  for (const DegenerateSet& set : degenerate_sets) {
    load_points(set.pts, 0.5f);
    const int n = point_count;
    solve_ferguson_tangents(n - 1, conditions(p.first, p.last, FIRST_HANDLE, LAST_HANDLE));
    for (int i = 0; i < n; ++i) ASSERT_TRUE(finite(tangents[i])) << set.name << " T_" << i;
    // A clamped end keeps its handle even where the step beside it is zero.
    if (p.first == BC_CLAMPED) {
      EXPECT_EQ(tangents[0].y, FIRST_HANDLE.y) << set.name;
    }
    if (p.last == BC_CLAMPED) {
      EXPECT_EQ(tangents[n - 1].z, LAST_HANDLE.z) << set.name;
    }
    auto vertices = draw_curve_with_feedback();
    ASSERT_EQ(samples.size(), static_cast<size_t>((n - 1) * subdiv)) << set.name;
    // The vertices from the feedback pass are checked as well as the samples, since they are what
    // GL received after the transformation.
    for (const auto& v : vertices) {
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << set.name;
    }
    for (const Sample& s : samples) {
      ASSERT_TRUE(finite(s.out)) << set.name;
      // Comparing with exactly 0.0 works because coinciding points receive equal parameter values,
      // so their difference has no rounding residue.
      if (step(s.segment) == 0.0) expect_exact(s.out, points[s.segment], set.name);
    }
    for (int k = 0; k + 1 < n; ++k) {
      // Also holds for a zero-length segment, whose two end points are equal.
      expect_exact(samples[k * subdiv].out, points[k], set.name);
      expect_exact(samples[k * subdiv + subdiv - 1].out, points[k + 1], set.name);
    }
  }
}

}  // namespace
