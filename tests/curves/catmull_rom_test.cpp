// The Catmull-Rom spline: tangents scaled by tau against hand-computed
// values, interpolation of every point, values between the points, the
// segment taken outside [0, n-1], and the curve drawn through OpenGL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "curves/catmull_rom.h"
#include "curves/sampler.h"
#include "tests/harness/gl_harness.h"

namespace {

HomogeneousPoint at(float x, float y, float z) { return {x, y, z, 1.0f}; }

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// The point store and tangent array the spline reads, with room for
// POINT_CAPACITY as in the programs. Every element past the points is NaN,
// so a read beyond point n-1 or tangent n-1 shows in the result.
struct Store {
  std::vector<HomogeneousPoint> p;
  std::vector<Vector3> t;
  int n;
  explicit Store(std::vector<HomogeneousPoint> given)
      : p(std::move(given)), t(POINT_CAPACITY, {NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER}) {
    n = static_cast<int>(p.size());
    p.resize(POINT_CAPACITY, {NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER});
  }
  void install() {
    points = p.data();
    tangents = t.data();
    point_count = n;
  }
};

bool untouched(const Vector3& v) { return std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z); }

// Four asymmetric points (x != y != z) with uneven steps.
std::vector<HomogeneousPoint> four_points() {
  return {at(-3, 1, 0.5f), at(-1, 2.5f, -1), at(1.5f, 2, 2), at(4, -1, 0.25f)};
}

void expect_equal(const Vector3& got, const Vector3& want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.z, want.z);
}

Vector3 position(const HomogeneousPoint& p) { return {p.xw, p.yw, p.zw}; }

Vector3 spline(float x) {
  Vector3 out;
  evaluate_catmull_rom(x, &out);
  return out;
}

// --- Tangents ----------------------------------------------------------------

struct TangentCase {
  const char* name;
  std::vector<HomogeneousPoint> p;
  float tau;
  std::vector<Vector3> want;
};

void PrintTo(const TangentCase& c, std::ostream* os) { *os << c.name; }

class CatmullRomTangents : public ::testing::TestWithParam<TangentCase> {};

TEST_P(CatmullRomTangents, AreTauTimesTheNeighbourDifferenceOneSidedAtTheEnds) {
  const TangentCase& c = GetParam();
  Store s(c.p);
  s.install();
  tau = c.tau;
  compute_catmull_rom_tangents();
  for (size_t i = 0; i < c.want.size(); ++i) {
    SCOPED_TRACE(i);
    expect_equal(tangents[i], c.want[i]);
  }
  // Nothing past the last point is written.
  EXPECT_TRUE(untouched(tangents[c.p.size()]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatmullRomTangents,
    ::testing::Values(
        TangentCase{"tau_half", four_points(), 0.5f,
                    {{1, 0.75f, -0.75f}, {2.25f, 0.5f, 0.75f}, {2.5f, -1.75f, 0.625f}, {1.25f, -1.5f, -0.875f}}},
        TangentCase{"tau_one", four_points(), 1.0f,
                    {{2, 1.5f, -1.5f}, {4.5f, 1, 1.5f}, {5, -3.5f, 1.25f}, {2.5f, -3, -1.75f}}},
        TangentCase{"tau_zero", four_points(), 0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        // T_1 = tau·(P_2 - P_0) spans both neighbours.
        TangentCase{"three_points", {at(0, 1, 2), at(2, 0, -1), at(3, 4, 0)}, 0.5f,
                    {{1, -0.5f, -1.5f}, {1.5f, 1.5f, -1}, {0.5f, 2, 0.5f}}},
        TangentCase{"two_points_take_the_chord", {at(1, 2, 3), at(2, 0, 4)}, 1.0f, {{1, -2, 1}, {1, -2, 1}}}),
    [](const ::testing::TestParamInfo<TangentCase>& info) { return std::string(info.param.name); });

TEST(CatmullRomTangentsOnePoint, WritesNothing) {
  Store s({at(1, 2, 3)});
  s.install();
  compute_catmull_rom_tangents();
  EXPECT_TRUE(untouched(tangents[0]));
}

// --- The curve ----------------------------------------------------------------

// Without a segment nothing before the store or past its points is read,
// and no tangent (the store's tangents are NaN here): one point answers
// itself, none the origin.
TEST(CatmullRomCurveFewerThanTwoPoints, IsTheOnePointOrTheOrigin) {
  for (float x : {0.0f, 0.5f, 1.0f, -2.0f, 7.25f}) {
    SCOPED_TRACE(x);
    Store one({at(1.5f, -2, 0.75f)});
    one.install();
    expect_equal(spline(x), position(one.p[0]));
    Store none({});
    none.install();
    expect_equal(spline(x), {0, 0, 0});
  }
}

TEST(CatmullRomCurve, PassesExactlyThroughEveryPoint) {
  for (float tension : {0.0f, 0.5f, 2.0f}) {
    std::vector<HomogeneousPoint> p;
    for (int i = 0; i < 20; ++i) p.push_back(at(0.37f * i - 3, (i % 3) * 1.25f - 1, 0.5f * (i % 4) - 0.75f));
    Store s(p);
    s.install();
    tau = tension;
    compute_catmull_rom_tangents();
    for (int i = 0; i < point_count; ++i) {
      SCOPED_TRACE(i);
      expect_equal(spline(static_cast<float>(i)), position(points[i]));
    }
  }
}

struct ValueCase {
  float x;
  Vector3 want;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << "x=" << c.x; }

class CatmullRomValue : public ::testing::TestWithParam<ValueCase> {};

// Hand-computed with tau = 0.5 from the Hermite basis of each segment.
TEST_P(CatmullRomValue, BetweenAndBeyondThePoints) {
  Store s(four_points());
  s.install();
  tau = 0.5f;
  compute_catmull_rom_tangents();
  const Vector3 got = spline(GetParam().x);
  EXPECT_FLOAT_EQ(got.x, GetParam().want.x);
  EXPECT_FLOAT_EQ(got.y, GetParam().want.y);
  EXPECT_FLOAT_EQ(got.z, GetParam().want.z);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatmullRomValue,
    ::testing::Values(
        // Segment 0 at s = 1/4.
        ValueCase{0.25f, {-2.65234375f, 1.31640625f, 0.125f}},
        // Segment 1 at s = 1/2: the chord's midpoint plus (T_1 - T_2)/8.
        ValueCase{1.5f, {0.21875f, 2.53125f, 0.515625f}},
        // Segment 2 at s = 3/4.
        ValueCase{2.75f, {3.55078125f, -0.40234375f, 0.67578125f}},
        // Beyond the last point: segment 2 at s = 3/2.
        ValueCase{3.5f, {3.84375f, -0.34375f, 1.25f}},
        // Before the first point: segment 0 at s = -1/2 and s = -5/4.
        ValueCase{-0.5f, {-2.96875f, 1.46875f, -0.4375f}},
        ValueCase{-1.25f, {-0.05078125f, 7.38671875f, -10.28125f}}));

TEST(CatmullRomCurve, TauZeroRunsAlongTheChords) {
  Store s(four_points());
  s.install();
  tau = 0.0f;
  compute_catmull_rom_tangents();
  // At s = 1/2 the zero-speed ends still meet halfway along each chord.
  for (int i = 0; i + 1 < point_count; ++i) {
    SCOPED_TRACE(i);
    const HomogeneousPoint& a = points[i];
    const HomogeneousPoint& b = points[i + 1];
    expect_equal(spline(i + 0.5f), {0.5f * (a.xw + b.xw), 0.5f * (a.yw + b.yw), 0.5f * (a.zw + b.zw)});
  }
}

// --- Through OpenGL -------------------------------------------------------------

TEST(CatmullRomDrawn, TwentyPointsWithTenSamplesGiveTenVerticesFromFirstToLastPoint) {
  std::vector<HomogeneousPoint> p;
  for (int i = 0; i < 20; ++i) p.push_back(at(0.4f * i - 4, (i % 2) * 2.0f - 1, 0.25f * (i % 3)));
  Store s(p);
  s.install();
  tau = 0.5f;
  compute_catmull_rom_tangents();
  test::open_gl_window(400, 400);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-8, 8, -8, 8, -8, 8);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  subdiv = 10;
  auto lines = test::feedback_line_vertices(test::feedback_pass(
      [] { sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_catmull_rom, 0.0f, point_count - 1.0f); }));
  ASSERT_EQ(lines.size(), 2u * 9u);
  // 25 pixels per unit, origin at the window's centre.
  EXPECT_NEAR(lines.front().x, (points[0].xw + 8) * 25.0, 1e-3);
  EXPECT_NEAR(lines.front().y, (points[0].yw + 8) * 25.0, 1e-3);
  EXPECT_NEAR(lines.back().x, (points[19].xw + 8) * 25.0, 1e-3);
  EXPECT_NEAR(lines.back().y, (points[19].yw + 8) * 25.0, 1e-3);
}

}  // namespace
