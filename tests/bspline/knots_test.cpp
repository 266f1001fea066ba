// Knot vectors, their "#knot" range, the span search and the multiplicity sum.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "tests/bspline/kernel_fixture.h"

namespace {

using bspline_test::current_knots;
using bspline_test::set_knots;

void build(int type, int k, int N) {
  knot_type = type;
  eval_order = k;
  eval_point_count = N;
  knot_count = N + k;
  build_knot_vector();
}

struct KnotCase {
  const char* name;
  int type, k, N;
  std::vector<float> expected;
};

TEST(BsplineKnotVector, UniformVectorsAndKnotRange) {
  const std::vector<KnotCase> cases = {
      {"clamped k3 N5", KNOT_CLAMPED_UNIFORM, 3, 5, {-1, 0, 0, 1, 2, 3, 3, 4}},
      {"clamped k2 N4", KNOT_CLAMPED_UNIFORM, 2, 4, {-1, 0, 1, 2, 3, 4}},
      {"clamped k2 N2", KNOT_CLAMPED_UNIFORM, 2, 2, {-1, 0, 1, 2}},
      {"clamped k4 N7", KNOT_CLAMPED_UNIFORM, 4, 7, {-1, 0, 0, 0, 1, 2, 3, 4, 4, 4, 5}},
      {"clamped k4 N4 (Bezier)", KNOT_CLAMPED_UNIFORM, 4, 4, {-1, 0, 0, 0, 1, 1, 1, 2}},
      {"unclamped k3 N4", KNOT_UNCLAMPED_UNIFORM, 3, 4, {0, 1, 2, 3, 4, 5, 6}},
      {"unclamped k2 N2", KNOT_UNCLAMPED_UNIFORM, 2, 2, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.type, c.k, c.N);
    EXPECT_EQ(current_knots(), c.expected);
    EXPECT_EQ(knot_index_low, c.k);
    EXPECT_EQ(knot_index_high, c.N - 1);
  }
}

TEST(BsplineKnotVector, RangeIsUnsetBeforeTheFirstBuild) {
  EXPECT_EQ(knot_index_low, -1);
  EXPECT_EQ(knot_index_high, -1);
  EXPECT_EQ(knots, nullptr);
}

TEST(BsplineKnotVector, RebuildReplacesTheArrayAndDropsEdits) {
  build(KNOT_CLAMPED_UNIFORM, 3, 5);
  knots[3] = 1.75f;  // a "value:" edit
  build(KNOT_UNCLAMPED_UNIFORM, 2, 3);
  EXPECT_EQ(current_knots(), (std::vector<float>{0, 1, 2, 3, 4}));
  build(KNOT_CLAMPED_UNIFORM, 3, 5);
  EXPECT_EQ(current_knots(), (std::vector<float>{-1, 0, 0, 1, 2, 3, 3, 4}));
}

struct SpanCase {
  float u;
  int expected;
};

void expect_spans(const std::vector<SpanCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u = " << c.u);
    EXPECT_EQ(find_knot_span(c.u), c.expected);
  }
}

TEST(BsplineKnotSpan, ClampedVector) {
  build(KNOT_CLAMPED_UNIFORM, 3, 5);  // -1, 0, 0, 1, 2, 3, 3, 4; N = 5
  expect_spans({
      {-1.0f, 0},          // t_0
      {-0.5f, 0},
      {0.0f, 2},           // k - 1 at the start of the domain
      {0.5f, 2},
      {1.0f, 3},
      {2.999f, 4},
      {3.0f, 4},           // t_N: N - 1
      {3.0f - 9e-6f, 4},   // within the end tolerance below t_N
      {3.0f + 9e-6f, 4},   // and above it
      {3.0f + 2e-5f, 6},   // beyond it: the outer span [3, 4)
      {3.5f, 6},
      {-1.0001f, -1},      // below t_0
      {4.0001f, -1},       // above t_(n-1)
  });
}

TEST(BsplineKnotSpan, UnclampedVector) {
  build(KNOT_UNCLAMPED_UNIFORM, 3, 4);  // 0 .. 6; domain [2, 4]
  expect_spans({{0.0f, 0}, {2.0f, 2}, {2.5f, 2}, {3.0f, 3}, {4.0f, 3}, {5.5f, 5}, {-0.5f, -1}, {6.5f, -1}});
}

TEST(BsplineKnotSpan, RepeatedKnotsGiveTheNonEmptySpan) {
  // k = 3, N = 5 with t_3 moved onto t_4 (double knot at 2) and t_5 onto t_6.
  build(KNOT_CLAMPED_UNIFORM, 3, 5);
  set_knots({-1, 0, 0, 2, 2, 3, 3, 4});
  expect_spans({{0.0f, 2}, {1.0f, 2}, {1.999f, 2}, {2.0f, 4}, {2.5f, 4}, {3.0f, 4}});
}

// The plain binary search never ends at u = t_(n-1) when t_(n-1) is not
// within the end tolerance of t_N: no half-open span holds u. The search
// must end and report that no span holds it (CTest's timeout catches a loop).
TEST(BsplineKnotSpan, EndsAtTheLastKnotAwayFromTheDomainEnd) {
  build(KNOT_CLAMPED_UNIFORM, 3, 5);
  EXPECT_EQ(find_knot_span(4.0f), -1);
  build(KNOT_UNCLAMPED_UNIFORM, 4, 6);
  EXPECT_EQ(find_knot_span(9.0f), -1);
  // A collapsed outer knot: t_(n-2) = t_(n-1).
  build(KNOT_CLAMPED_UNIFORM, 3, 5);
  set_knots({-1, 0, 0, 1, 2, 3, 4, 4});
  EXPECT_EQ(find_knot_span(4.0f), -1);
  EXPECT_EQ(find_knot_span(std::numeric_limits<float>::quiet_NaN()), -1);
}

TEST(BsplineKnotSpan, NoKnotsNoSpan) {
  eval_point_count = 2;
  knot_count = 4;
  EXPECT_EQ(find_knot_span(0.5f), -1);
}

struct MultiplicityCase {
  std::vector<int> values;
  int expected;
};

TEST(BsplineMultiplicities, SumOverTheStoredPoints) {
  const std::vector<MultiplicityCase> cases = {
      {{}, 0}, {{1}, 1}, {{1, 1, 1}, 3}, {{3, 0, 2}, 5}, {{2, 1, 4, 1}, 8}};
  for (auto c : cases) {
    multiplicities = c.values.data();
    point_count = static_cast<int>(c.values.size());
    EXPECT_EQ(sum_multiplicities(), c.expected);
  }
  // Only the first point_count entries count.
  std::vector<int> longer = {1, 2, 7, 7};
  multiplicities = longer.data();
  point_count = 2;
  EXPECT_EQ(sum_multiplicities(), 3);
}

}  // namespace
