// The B-spline family's point file text: the multiplicity as a fifth field
// of every point line, what a save writes, what a load accepts and refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bspline/point_file_format.h"

namespace {

// Drives the point file parser and formatter on strings alone, so no test here touches a real
// file. The store holds homogeneous coordinates, already multiplied by the weight, while the text
// holds plain ones, so most expected values differ between the two by that factor. Refusals are
// compared by their exact reason text, and the round trips pass formatted text back through the
// parser.
bool parse(const std::string& text, BsplinePointFileContents* contents, std::string* reason) {
  std::istringstream in(text);
  return parse_point_file_bspline(in, contents, reason);
}

TEST(BsplinePointFileText, SaveWritesTheMultiplicityAfterTheWeight) {
  struct Case {
    const char* what;
    std::vector<HomogeneousPoint> store;
    std::vector<int> multiplicity;
    const char* text;
  };
  // The store's coordinates are divided by the weight on the way out: {7, 2, 0, 2} prints as 3.5,
  // 1, 0 and then the weight 2. The multiplicity follows without decimals.
  const Case cases[] = {
      {"empty store", {}, {}, "0\n"},
      {"one weighted point of multiplicity 3",
       {{2, 4, 6, 2}},
       {3},
       "1\n1.000000 2.000000 3.000000 2.000000 3\n"},
      {"two points",
       {{-1, 0, 2, 1}, {7, 2, 0, 2}},
       {1, 12},
       "2\n-1.000000 0.000000 2.000000 1.000000 1\n3.500000 1.000000 0.000000 2.000000 12\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(format_point_file_bspline(c.store.data(), c.multiplicity.data(),
                                        static_cast<int>(c.store.size())),
              c.text);
  }
}

TEST(BsplinePointFileText, LoadReadsPointsAndMultiplicities) {
  BsplinePointFileContents contents;
  std::string reason;
  // Fields are split by whitespace of either kind: the second and third points share a line, and
  // the last field ends the text without a newline. A leading plus sign is accepted, and 3 + 2 +
  // 45 reaches the limit of 50 exactly.
  ASSERT_TRUE(parse("3\n1.000000 2.000000 3.000000 2.000000 3\n-1 0 5 -0.5 +2 7 8 9 1 45",
                    &contents, &reason))
      << reason;
  ASSERT_EQ(contents.plain.count, 3);
  // Coordinates come back multiplied by the weight, which may be negative: -1 at weight -0.5 is
  // stored as 0.5, and 5 as -2.5.
  const HomogeneousPoint want[] = {{2, 4, 6, 2}, {0.5f, 0, -2.5f, -0.5f}, {7, 8, 9, 1}};
  const int want_multiplicity[] = {3, 2, 45};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(contents.plain.points[i].xw, want[i].xw);
    EXPECT_FLOAT_EQ(contents.plain.points[i].yw, want[i].yw);
    EXPECT_FLOAT_EQ(contents.plain.points[i].zw, want[i].zw);
    EXPECT_FLOAT_EQ(contents.plain.points[i].w, want[i].w);
    EXPECT_EQ(contents.multiplicities[i], want_multiplicity[i]);
  }
}

TEST(BsplinePointFileText, SaveThenLoadGivesBackPointsWeightsAndMultiplicities) {
  std::vector<HomogeneousPoint> store;
  std::vector<int> multiplicity;
  for (int i = 0; i < 10; ++i) {
    // Weights cycle through 0.25, 0.75, 1.25 and 1.75, which six decimals hold exactly. The
    // multiplicities sum to 30, below the limit of 50.
    const float w = 0.25f + 0.5f * static_cast<float>(i % 4);
    store.push_back({(1.1f * i - 4) * w, (0.3f - 0.07f * i * i) * w, -0.123456f * i * w, w});
    multiplicity.push_back(1 + i % 5);
  }
  BsplinePointFileContents contents;
  std::string reason;
  ASSERT_TRUE(parse(format_point_file_bspline(store.data(), multiplicity.data(), 10), &contents,
                    &reason))
      << reason;
  ASSERT_EQ(contents.plain.count, 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const HomogeneousPoint& a = store[i];
    const HomogeneousPoint& b = contents.plain.points[i];
    EXPECT_NEAR(b.w, a.w, 5e-7);
    // Compared after dividing by the weight, since the plain coordinate is what the text rounds to
    // six decimals. The tolerance also covers the float multiplication on loading.
    EXPECT_NEAR(b.xw / b.w, a.xw / a.w, 5e-6);
    EXPECT_NEAR(b.yw / b.w, a.yw / a.w, 5e-6);
    EXPECT_NEAR(b.zw / b.w, a.zw / a.w, 5e-6);
    EXPECT_EQ(contents.multiplicities[i], multiplicity[i]);
  }
}

TEST(BsplinePointFileText, MultiplicitiesMaySumToTheLimitButNotBeyond) {
  BsplinePointFileContents contents;
  std::string reason;
  EXPECT_TRUE(parse("2\n0 0 0 1 25\n1 1 1 1 25\n", &contents, &reason)) << reason;
  EXPECT_FALSE(parse("2\n0 0 0 1 25\n1 1 1 1 26\n", &contents, &reason));
  EXPECT_EQ(reason, "multiplicities sum above 50");
}

TEST(BsplinePointFileText, RefusesEveryBrokenFileWithItsReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The number 99999999999999999999 is a whole number, so it is refused for the sum and not for
  // its form. For the coordinate case, the weight 1.73622251 prints as 1.736223, and
  // 1.95990019e+38 times that is about 3.4028238e38, just above the largest float, although the
  // product with the unrounded weight still fits. The weight 1e39 is beyond single precision.
  const Case cases[] = {
      {"", "count missing"},
      {"-3\n", "count is negative"},
      {"51\n", "count is above 50"},
      {"1\n1 2 3 1\n", "point 1: multiplicity missing"},
      {"1\n1 2 3 1 two\n", "point 1: multiplicity is not a whole number"},
      {"1\n1 2 3 1 1.5\n", "point 1: multiplicity is not a whole number"},
      {"1\n1 2 3 1 0\n", "point 1: multiplicity is below 1"},
      {"2\n1 2 3 1 1\n1 2 3 1 -4\n", "point 2: multiplicity is below 1"},
      {"1\n1 2 3 1 99999999999999999999\n", "multiplicities sum above 50"},
      {"3\n1 2 3 1 20\n4 5 6 1 20\n7 8 9 1 11\n", "multiplicities sum above 50"},
      {"1\n1 2 3 0 1\n", "point 1: weight prints as 0.000000"},
      {"1\n1 2 3 4e-7 1\n", "point 1: weight prints as 0.000000"},
      {"1\n1.95990019e+38 2 3 1.73622251 1\n", "point 1: coordinate would be saved out of range"},
      {"1\n1 nan 3 1 1\n", "point 1: y is not finite"},
      {"1\n1 2 3 1e39 1\n", "point 1: weight is not finite"},
      // The plain form: the second point's x is read as the first point's
      // multiplicity, and the fields run out.
      {"2\n1.000000 2.000000 3.000000 1.000000\n4.000000 5.000000 6.000000 1.000000\n",
       "point 1: multiplicity is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both are fresh for each case, so a reason left by the case before cannot satisfy the check.
    BsplinePointFileContents contents;
    std::string reason;
    EXPECT_FALSE(parse(c.text, &contents, &reason));
    EXPECT_EQ(reason, c.reason);
  }
}

// The family's points enter as the plain form's do: a weight at either side
// of what prints as 0.000000, and the limits of the weight spinners. What a
// load takes saves and loads back with its multiplicities, and the second
// save of coordinates below 4 is the first one.
TEST(BsplinePointFileText, EdgeWeightsSaveAndLoadBackWithTheirMultiplicities) {
  struct Case {
    const char* weight;
    bool loads;
  };
  // The border lies where six decimals round up to 0.000001. As a float, 5e-7 is slightly less
  // than its decimal value and prints as 0.000000, while 5.000001e-7 prints as 0.000001.
  const Case cases[] = {{"1e-9", false}, {"4e-7", false},  {"5e-7", false},
                        {"5.000001e-7", true}, {"1e-6", true}, {"0.00001", true},
                        {"-2.5", true},  {"100", true},  {"1e30", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    const std::string file = std::string("2\n1.25 -3.5 0.333333 ") + c.weight +
                             " 4\n-0.000001 2 3.999999 1 7\n";
    BsplinePointFileContents loaded, again;
    std::string reason;
    ASSERT_EQ(parse(file, &loaded, &reason), c.loads) << reason;
    if (!c.loads) continue;
    const std::string first =
        format_point_file_bspline(loaded.plain.points, loaded.multiplicities, 2);
    ASSERT_TRUE(parse(first, &again, &reason)) << reason;
    EXPECT_EQ(again.multiplicities[0], 4);
    EXPECT_EQ(again.multiplicities[1], 7);
    // Compared with the first save and not with the input, whose spelling differs: 1e-6 is written
    // as 0.000001.
    EXPECT_EQ(format_point_file_bspline(again.plain.points, again.multiplicities, 2), first);
  }
}

}  // namespace
