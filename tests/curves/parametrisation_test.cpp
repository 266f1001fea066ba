// Parameter values from chord lengths: both scalings, the exponents that
// matter, coincident points and the uniform fallback for values that would
// not be finite.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/parametrisation.h"
#include "editor/editor_state.h"

namespace {

HomogeneousPoint point_storage[POINT_CAPACITY];
// One element more than the capacity, so that the place after the last value exists even with a
// full set of points.
float value_storage[POINT_CAPACITY + 1];
// Negative, so it cannot be mistaken for a parameter value, and exact in binary, so it can be
// compared with EXPECT_EQ.
constexpr float SENTINEL = -123.5f;

void load_points(const std::vector<HomogeneousPoint>& given, float e) {
  points = point_storage;
  parameter_values = value_storage;
  // The whole array is refilled on each load, so no value from an earlier test can pass for a
  // fresh result. The parameter values are not computed here; each test calls the scaling it
  // wants.
  for (float& v : value_storage) v = SENTINEL;
  point_count = static_cast<int>(given.size());
  for (int i = 0; i < point_count; ++i) points[i] = given[i];
  exponent = e;
}

std::vector<float> values() {
  return std::vector<float>(parameter_values, parameter_values + point_count);
}

HomogeneousPoint at(float x, float y, float z) { return {x, y, z, 1.0f}; }

// (0,0,0) -> (1,2,2) -> (1,5,6): chords of length 3 and 5.
const std::vector<HomogeneousPoint> three_five = {at(0, 0, 0), at(1, 2, 2), at(1, 5, 6)};

// A step is the chord raised to the exponent. The unit scaling divides by the sum of the steps and
// ends at 1; the Ferguson scaling ends at n - 1. Chords 3 and 5 with exponent 2 give 9 / (9 + 25)
// = 9/34 and twice that, 18/34; with exponent -1 they give (1/3) / (1/3 + 1/5) = 0.625 and 1.25.
struct ValueCase {
  const char* name;
  std::vector<HomogeneousPoint> pts;
  float exponent;
  std::vector<float> unit;      // compute_parameter_values
  std::vector<float> ferguson;  // compute_parameter_values_ferguson
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

// three_five is copied into some of these cases, so it has to stay defined above them: globals of
// one source file are initialised in the order of their definitions.
const ValueCase value_cases[] = {
    {"LineExponentOne", {at(0, 0, 0), at(1, 0, 0), at(3, 0, 0)}, 1.0f,
     {0.0f, 1.0f / 3.0f, 1.0f}, {0.0f, 2.0f / 3.0f, 2.0f}},
    {"LineExponentZero", {at(0, 0, 0), at(1, 0, 0), at(3, 0, 0)}, 0.0f,
     {0.0f, 0.5f, 1.0f}, {0.0f, 1.0f, 2.0f}},
    {"SpaceExponentOne", three_five, 1.0f, {0.0f, 0.375f, 1.0f}, {0.0f, 0.75f, 2.0f}},
    {"SpaceExponentTwo", three_five, 2.0f, {0.0f, 9.0f / 34.0f, 1.0f},
     {0.0f, 18.0f / 34.0f, 2.0f}},
    {"SpaceExponentMinusOne", three_five, -1.0f, {0.0f, 0.625f, 1.0f}, {0.0f, 1.25f, 2.0f}},
    // The stored components are measured as they are: w = 2 doubles the
    // second chord, so the first step is 1/3 of the whole.
    {"WeightNotDividedOut", {at(0, 0, 0), at(1, 0, 0), {2, 2, 2, 2}}, 1.0f,
     {0.0f, 0.25f, 1.0f}, {0.0f, 0.5f, 2.0f}},
    // Exponent 0: every step 1, also between equal points (0^0 = 1).
    {"EqualPointsExponentZero", {at(0, 0, 0), at(2, 1, 0), at(2, 1, 0), at(4, 0, 3)}, 0.0f,
     {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}, {0.0f, 1.0f, 2.0f, 3.0f}},
    // Two points: just the two ends, however they lie.
    {"TwoPoints", {at(1, 2, 3), at(4, 6, 3)}, 0.5f, {0.0f, 1.0f}, {0.0f, 1.0f}},
    {"TwoEqualPoints", {at(1, 2, 3), at(1, 2, 3)}, 0.5f, {0.0f, 1.0f}, {0.0f, 1.0f}},
};

class ParameterValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ParameterValues, UnitScaling) {
  const ValueCase& c = GetParam();
  load_points(c.pts, c.exponent);
  compute_parameter_values();
  // Compares the floats exactly, without a tolerance, so even a change in the order of rounding
  // can make a case fail.
  EXPECT_EQ(values(), c.unit);
  // The element after the last value must still hold the sentinel: n points have n values and
  // nothing is written beyond them.
  EXPECT_EQ(parameter_values[point_count], SENTINEL);
}

TEST_P(ParameterValues, FergusonScaling) {
  const ValueCase& c = GetParam();
  load_points(c.pts, c.exponent);
  compute_parameter_values_ferguson();
  EXPECT_EQ(values(), c.ferguson);
  EXPECT_EQ(parameter_values[point_count], SENTINEL);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterValues, ::testing::ValuesIn(value_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParameterValuesSqrt, ExponentOneHalfStepsByRootsOfTheChords) {
  load_points(three_five, 0.5f);
  compute_parameter_values();
  // About 0.43649. The Ferguson value is twice as large, since n - 1 = 2, and so is its tolerance.
  const long double want = std::sqrt(3.0L) / (std::sqrt(3.0L) + std::sqrt(5.0L));
  EXPECT_NEAR(parameter_values[1], static_cast<double>(want), 1e-7);
  compute_parameter_values_ferguson();
  EXPECT_NEAR(parameter_values[1], static_cast<double>(2 * want), 2e-7);
}

TEST(ParameterValuesEqualPoints, PositiveExponentGivesEqualNeighbours) {
  load_points({at(0, 0, 0), at(2, 1, 0), at(2, 1, 0), at(4, 0, 3), at(5, 1, 1)}, 0.5f);
  // One load serves both scalings, as each overwrites the parameter values from the same points.
  for (auto compute : {compute_parameter_values, compute_parameter_values_ferguson}) {
    compute();
    EXPECT_EQ(parameter_values[1], parameter_values[2]);
    EXPECT_GT(parameter_values[1], 0.0f);
    EXPECT_LT(parameter_values[2], parameter_values[3]);
    EXPECT_LT(parameter_values[3], parameter_values[4]);
  }
}

// The rounded partial sums would pass the fixed end here by one ulp, the
// last two points being equal; the last inner value is held at the end.
TEST(ParameterValuesEqualPoints, EqualLastPointsNeverPassTheEnd) {
  load_points({at(-8, -1, -4), at(-8, 1, -4), at(4, -7, -7), at(4, -7, -7)}, 1.0f);
  compute_parameter_values();
  // The chords are 2, √217 and 0. The zero last step puts the third point at the end value itself,
  // 1 here and n - 1 = 3 for the Ferguson scaling.
  EXPECT_EQ(parameter_values[2], 1.0f);
  EXPECT_EQ(parameter_values[3], 1.0f);
  compute_parameter_values_ferguson();
  EXPECT_EQ(parameter_values[2], 3.0f);
  EXPECT_EQ(parameter_values[3], 3.0f);
  EXPECT_LT(parameter_values[1], parameter_values[2]);
}

// Uniform values as exponent 0 gives them: float(1/(n-1)) accumulated in
// single precision for the unit scaling, whole numbers for the Ferguson one.
std::vector<float> uniform_unit(int n) {
  std::vector<float> t{0.0f};
  const double step = 1.0 / (n - 1);
  // The sum is formed in double and rounded to float at every step. Computing k · step directly
  // could round differently and would break the exact comparison. The last value is set to 1 and
  // not summed.
  for (int k = 1; k < n - 1; ++k) t.push_back(static_cast<float>(t.back() + step));
  t.push_back(1.0f);
  return t;
}

std::vector<float> uniform_ferguson(int n) {
  std::vector<float> t;
  for (int k = 0; k < n; ++k) t.push_back(static_cast<float>(k));
  return t;
}

// No expected values are stored: the fallback depends on the number of points alone, so the tests
// build them from point_count.
struct FallbackCase {
  const char* name;
  std::vector<HomogeneousPoint> pts;
  float exponent;
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

// Each case makes a step or the sum unusable. Coinciding points with a positive exponent give the
// sum 0, a zero chord with a negative exponent gives an infinite step, and 3e19 squared is 9e38,
// above the float limit of about 3.4e38. In SumOverflows three steps of about 2e38 add up to about
// 6e38.
const FallbackCase fallback_cases[] = {
    {"AllAtOnePlace", {at(1, 2, 3), at(1, 2, 3), at(1, 2, 3), at(1, 2, 3)}, 0.5f},
    {"AllAtOnePlaceExponentOne", {at(-1, 0, 2), at(-1, 0, 2), at(-1, 0, 2)}, 1.0f},
    {"AllAtOnePlaceNegativeExponent", {at(1, 2, 3), at(1, 2, 3), at(1, 2, 3)}, -1.0f},
    {"ZeroChordNegativeExponent", {at(0, 0, 0), at(0, 0, 0), at(1, 2, 0), at(3, 1, 4)}, -0.5f},
    {"PowerOverflows", {at(0, 0, 0), at(2, 1, 0), at(4, 0, 3), at(5, 1, 1)}, 1000.0f},
    {"SquareOverflows", {at(0, 0, 0), at(3e19f, 1, 0), at(3e19f, 2e19f, 5)}, 0.5f},
    // Each power is finite (about 2e38), their sum is not.
    {"SumOverflows", {at(0, 0, 0), at(2, 0, 0), at(2, 2, 0), at(2, 2, 2)}, 127.2f},
    {"FiftyAtOnePlace", std::vector<HomogeneousPoint>(50, at(0.5f, -2, 7)), 0.5f},
};

class ParameterValuesFallback : public ::testing::TestWithParam<FallbackCase> {};

void expect_strictly_increasing(const std::vector<float>& t) {
  // Strict, because equal neighbours would bring back the coincident values that the fallback is
  // there to avoid. A list with fewer than two values passes.
  for (size_t k = 1; k < t.size(); ++k) EXPECT_LT(t[k - 1], t[k]) << k;
}

TEST_P(ParameterValuesFallback, UnitScalingFallsBackToUniform) {
  const FallbackCase& c = GetParam();
  load_points(c.pts, c.exponent);
  compute_parameter_values();
  EXPECT_EQ(values(), uniform_unit(point_count));
  // Checked separately from the reference list: it shows that the accumulated values stay below
  // the fixed end 1, also after the 48 inner steps of fifty points.
  expect_strictly_increasing(values());
}

TEST_P(ParameterValuesFallback, FergusonScalingFallsBackToUniform) {
  const FallbackCase& c = GetParam();
  load_points(c.pts, c.exponent);
  compute_parameter_values_ferguson();
  // The expected values are 0, 1, ..., n - 1, whole numbers that a float holds exactly.
  EXPECT_EQ(values(), uniform_ferguson(point_count));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterValuesFallback, ::testing::ValuesIn(fallback_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
