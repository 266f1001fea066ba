// The plain point file's text: what a save writes, what a load accepts, and
// every file it refuses, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "editor/point_file_format.h"

namespace {

bool parse(const std::string& text, PointFileContents* contents, std::string* reason) {
  std::istringstream in(text);
  return parse_point_file(in, contents, reason);
}

void expect_point(const HomogeneousPoint& got, const HomogeneousPoint& want) {
  EXPECT_FLOAT_EQ(got.xw, want.xw);
  EXPECT_FLOAT_EQ(got.yw, want.yw);
  EXPECT_FLOAT_EQ(got.zw, want.zw);
  EXPECT_FLOAT_EQ(got.w, want.w);
}

TEST(PointFileText, SaveWritesCountAndCartesianPointsWithSixDecimals) {
  struct Case {
    const char* what;
    std::vector<HomogeneousPoint> store;
    const char* text;
  };
  const Case cases[] = {
      {"empty store", {}, "0\n"},
      {"one weighted point", {{2, 4, 6, 2}}, "1\n1.000000 2.000000 3.000000 2.000000\n"},
      {"two clicked points",
       {{-1, 0, 2, 1}, {3.5f, 1, 0, 1}},
       "2\n-1.000000 0.000000 2.000000 1.000000\n3.500000 1.000000 0.000000 1.000000\n"},
      {"quotient rounded, negative weight",
       {{1, -2, 0.5f, -3}},
       "1\n-0.333333 0.666667 -0.166667 -3.000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(format_point_file(c.store.data(), static_cast<int>(c.store.size())), c.text);
  }
}

TEST(PointFileText, LoadMultipliesCoordinatesByTheWeight) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<HomogeneousPoint> want;
  };
  const Case cases[] = {
      {"empty", "0\n", {}},
      {"one weighted point", "1\n1.000000 2.000000 3.000000 2.000000\n", {{2, 4, 6, 2}}},
      {"two points",
       "2\n-1.000000 0.000000 2.000000 1.000000\n3.500000 1.000000 0.000000 1.000000\n",
       {{-1, 0, 2, 1}, {3.5f, 1, 0, 1}}},
      {"any blanks, no line ends, signs and exponents",
       " 2\t-1 +0.5 2e0 -4\r\n\v\f 7 8 9 0.25 trailing words are ignored",
       {{4, -2, -8, -4}, {1.75f, 2, 2.25f, 0.25f}}},
      {"weight just above what prints as 0", "1 1 2 3 5.000001e-7",
       {{5.000001e-7f, 2 * 5.000001e-7f, static_cast<float>(3.0 * 5.000001e-7f), 5.000001e-7f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointFileContents contents;
    std::string reason;
    ASSERT_TRUE(parse(c.text, &contents, &reason)) << reason;
    ASSERT_EQ(contents.count, static_cast<int>(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i) expect_point(contents.points[i], c.want[i]);
  }
}

// The product x·w is stored in single precision: 0.1f · 3 rounds to the
// float nearest 0.3000000044703484, not to 0.3f.
TEST(PointFileText, ProductIsTheFloatOfTheExactProduct) {
  PointFileContents contents;
  std::string reason;
  ASSERT_TRUE(parse("1 0.1 0.2 0.3 3", &contents, &reason)) << reason;
  EXPECT_EQ(contents.points[0].xw, static_cast<float>(static_cast<double>(0.1f) * 3.0));
  EXPECT_EQ(contents.points[0].yw, static_cast<float>(static_cast<double>(0.2f) * 3.0));
  EXPECT_EQ(contents.points[0].zw, static_cast<float>(static_cast<double>(0.3f) * 3.0));
}

TEST(PointFileText, SaveThenLoadGivesBackTheStoreToSixDecimals) {
  std::vector<HomogeneousPoint> store;
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    const float w = 0.5f + 0.37f * static_cast<float>(i % 7);
    store.push_back({(-3.25f + 0.731f * i) * w, (1.5f - 0.213f * i * i / 10) * w,
                     0.0117f * static_cast<float>(i) * w, w});
  }
  PointFileContents contents;
  std::string reason;
  ASSERT_TRUE(parse(format_point_file(store.data(), POINT_CAPACITY), &contents, &reason))
      << reason;
  ASSERT_EQ(contents.count, POINT_CAPACITY);
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    SCOPED_TRACE(i);
    const HomogeneousPoint& a = store[i];
    const HomogeneousPoint& b = contents.points[i];
    EXPECT_NEAR(b.w, a.w, 5e-7);
    EXPECT_NEAR(b.xw / b.w, a.xw / a.w, 5e-6);
    EXPECT_NEAR(b.yw / b.w, a.yw / a.w, 5e-6);
    EXPECT_NEAR(b.zw / b.w, a.zw / a.w, 5e-6);
  }
}

TEST(PointFileText, RefusesEveryBrokenFileWithItsReason) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "count missing"},
      {" \n\t ", "count missing"},
      {"two\n", "count is not a whole number"},
      {"1.5 1 2 3 1", "count is not a whole number"},
      {"-1\n", "count is negative"},
      {"51\n", "count is above 50"},
      {"99999999999999999999\n", "count is above 50"},
      {"-99999999999999999999\n", "count is negative"},
      {"1\n", "point 1: x missing"},
      {"2\n1 2 3 1\n4 5 6", "point 2: weight missing"},
      {"1\n1 y 3 1", "point 1: y is not a number"},
      {"1\n1 2 3,5 1", "point 1: z is not a number"},
      {"1\n1 2 3 1.0.0", "point 1: weight is not a number"},
      {std::string("1\n1 2 3 1\0", 10), "point 1: weight is not a number"},
      {"1\nnan 2 3 1", "point 1: x is not finite"},
      {"1\n1 inf 3 1", "point 1: y is not finite"},
      {"1\n1 2 1e39 1", "point 1: z is not finite"},
      {"1\n1 2 3 0", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 -9e-10", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 1e-300", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 1e-8", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 -4.9e-7", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 5e-7", "point 1: weight prints as 0.000000"},
      {"1\n3e38 2 3 10", "point 1: coordinate times weight is out of range"},
      // x·w is the float just below the largest, but x rounded from the
      // saved quotient times w is not: the save could not be loaded.
      {"1\n1.95990019e+38 2 3 1.73622251", "point 1: coordinate would be saved out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PointFileContents contents;
    std::string reason;
    EXPECT_FALSE(parse(c.text, &contents, &reason));
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(PointFileText, RefusesAFieldLongerThanAnyNumber) {
  const std::string digits(POINT_FILE_MAX_FIELD_LENGTH + 1, '1');
  PointFileContents contents;
  std::string reason;
  EXPECT_FALSE(parse("1\n" + digits + " 2 3 1", &contents, &reason));
  EXPECT_EQ(reason, "point 1: x is not a number");
  // One character shorter is still read, as "%f" would read it.
  EXPECT_FALSE(parse("1\n" + digits.substr(1) + " 2 3 1", &contents, &reason));
  EXPECT_EQ(reason, "point 1: x is not finite");
}

// A point whose weight "%f" prints as 0, or whose quotient a float cannot
// hold, gives a text that the load refuses; no way into the store takes it.
TEST(PointFileText, StoresWithoutACartesianFormGiveARefusedText) {
  const HomogeneousPoint unsaveable[] = {
      {1, 2, 3, 0}, {1, 2, 3, 4e-7f}, {3e38f, 0, 0, 1e-3f}, {NAN, 0, 0, 1}};
  for (const HomogeneousPoint& p : unsaveable) {
    SCOPED_TRACE(format_point_fields(p));
    PointFileContents contents;
    std::string reason;
    EXPECT_FALSE(parse(format_point_file(&p, 1), &contents, &reason));
    EXPECT_FALSE(point_loads_back(p));
  }
}

std::string printed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// The load's bound is where "%f" stops printing 0.000000: the floats on
// either side of it, of both signs.
TEST(PointFileText, TheLoadTakesExactlyTheWeightsThatPrintAsNonZero) {
  float w = 5e-7f;  // the float nearest the bound lies below it
  ASSERT_LT(static_cast<double>(w), 5e-7);
  for (int step = 0; step < 4; ++step, w = std::nextafter(w, 1.0f)) {
    for (float signed_w : {w, -w}) {
      SCOPED_TRACE(printed(signed_w));
      const bool prints_non_zero = printed(std::fabs(signed_w)) != "0.000000";
      EXPECT_EQ(prints_non_zero, step > 0) << "the bound lies between the first two";
      char text[64];
      std::snprintf(text, sizeof text, "1 1 2 3 %.9g", signed_w);
      PointFileContents contents;
      std::string reason;
      EXPECT_EQ(parse(text, &contents, &reason), prints_non_zero) << reason;
      EXPECT_EQ(point_loads_back({1, 2, 3, signed_w}), prints_non_zero);
    }
  }
}

// Save, load, save: the saved file loads, every weight comes back as the
// same float, and, with the printed coordinates below 4 in magnitude (six
// decimals then resolve more than the float rounding of x·w moves them),
// the second file is the first one and loads to the same store. Beyond 4
// the second save may differ in the last decimals, within a float's
// precision of the coordinate. Each point enters as a load and as a typed
// point would, through the same rule.
TEST(PointFileText, EveryStoreThatEntersSavesAndLoadsBack) {
  struct Weight {
    const char* text;
    bool enters;
  };
  const Weight weights[] = {
      {"1e-9", false},        {"4e-7", false},   {"5e-7", false},     {"5.000001e-7", true},
      {"0.0000014", true},    {"1e-6", true},    {"1e-5", true},      {"0.1234567", true},
      {"1", true},            {"22.029842", true}, {"-1e-5", true},   {"-3", true},
      {"-72.462349", true},   {"100", true},     {"1e30", true},      {"3.4e38", true},
  };
  struct Position {
    float x, y, z;
    bool below_four;
  };
  const Position positions[] = {
      {1.25f, -3.9999f, 0.1234567f, true},
      {0, -0.0000004f, 3.3333333f, true},
      {7.9008f, -85.507246f, 12884.855f, false},
      {1e6f + 0.5f, -3e30f, 1e-30f, false},
  };
  for (const Weight& weight : weights) {
    const float w = std::strtof(weight.text, nullptr);
    for (const Position& at : positions) {
      SCOPED_TRACE(std::string("weight ") + weight.text + " at " + printed(at.x));
      HomogeneousPoint typed{};
      const bool overflows = std::fabs(static_cast<double>(at.y) * w) > FLT_MAX ||
                             std::fabs(static_cast<double>(at.z) * w) > FLT_MAX;
      EXPECT_EQ(make_savable_point(at.x, at.y, at.z, w, &typed), weight.enters && !overflows);
      const std::string file = "1\n" + printed(at.x) + " " + printed(at.y) + " " +
                               printed(at.z) + " " + weight.text + "\n";
      PointFileContents loaded;
      std::string reason;
      ASSERT_EQ(parse(file, &loaded, &reason), weight.enters && !overflows) << reason;
      if (!weight.enters || overflows) continue;

      const std::string first = format_point_file(loaded.points, 1);
      PointFileContents again, third;
      ASSERT_TRUE(parse(first, &again, &reason)) << first << reason;
      const std::string second = format_point_file(again.points, 1);
      ASSERT_TRUE(parse(second, &third, &reason)) << second << reason;
      EXPECT_NE(printed(std::fabs(again.points[0].w)), "0.000000");
      EXPECT_EQ(third.points[0].w, again.points[0].w);
      if (at.below_four) {
        EXPECT_EQ(second, first);
        EXPECT_EQ(0, std::memcmp(&third.points[0], &again.points[0], sizeof(HomogeneousPoint)));
      } else {
        const HomogeneousPoint& a = again.points[0];
        const HomogeneousPoint& b = third.points[0];
        for (auto [p, q] : {std::pair{a.xw, b.xw}, {a.yw, b.yw}, {a.zw, b.zw}}) {
          const double x = p / static_cast<double>(a.w);
          EXPECT_NEAR(q / static_cast<double>(b.w), x, std::fabs(x) * 0x1p-22 + 1e-6);
        }
      }
    }
  }
}

// Stores of weight 1, as clicks make them, come back as the same text at
// any magnitude: each coordinate is then a float the save prints whole.
TEST(PointFileText, ClickedStoresSaveAndLoadBackAtAnyMagnitude) {
  uint32_t state = 12345;
  auto next_float = [&state] {
    state = state * 1664525u + 1013904223u;
    const double unit = state / 4294967296.0;
    return static_cast<float>((unit - 0.5) * std::pow(10.0, 42.0 * unit - 4));
  };
  std::vector<HomogeneousPoint> store;
  for (int i = 0; i < POINT_CAPACITY; ++i) store.push_back({next_float(), next_float(), next_float(), 1});
  const std::string first = format_point_file(store.data(), POINT_CAPACITY);
  PointFileContents again;
  std::string reason;
  ASSERT_TRUE(parse(first, &again, &reason)) << reason;
  EXPECT_EQ(format_point_file(again.points, POINT_CAPACITY), first);
}

TEST(PointFileText, FormatNeverReadsPastTheCapacity) {
  std::vector<HomogeneousPoint> store(POINT_CAPACITY, {1, 1, 1, 1});
  const std::string text = format_point_file(store.data(), POINT_CAPACITY + 5);
  EXPECT_EQ(text.substr(0, 3), "55\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), POINT_CAPACITY + 1);
}

}  // namespace
