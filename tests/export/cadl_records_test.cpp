// The palette lookup and the vertex reader that every record relies on.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "export/cadl_export.h"
#include "export/cadl_records.h"

namespace {

// Ordered comparisons with NaN are false, so a colour holding it is nearer to no palette entry,
// and a float index holding it passes no range check.
const float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();

struct PaletteCase {
  RgbColor color;
  int index;
};

// Black and blue both lie 0.5 from {0, 0, 0.5}; black wins because 0 is below 8. The -1 in the
// last row means no match.
TEST(NearestPaletteIndex, PicksTheNearestEntryAndTheLowerOnTies) {
  const PaletteCase cases[] = {
      {{0, 0, 0}, 0},          {{1, 1, 1}, 15},       {{0, 0, 1}, 8},
      {{1, 0, 0}, 2},          {{0, 1, 0}, 1},        {{0.5f, 0.5f, 0.5f}, 7},
      {{0.63f, 0.38f, 0}, 3},  {{0.6f, 0.65f, 0.95f}, 9},
      {{0, 0, 0.5f}, 0},       // halfway between black and blue
      {{0, 0.5f, 0}, 0},       // halfway between black and green
      {{1, 0, 0.5f}, 2},       // halfway between red and magenta
      {{NAN_VALUE, 0, 0}, -1}, // matches no entry
  };
  for (const PaletteCase& c : cases) {
    EXPECT_EQ(nearest_palette_index(c.color), c.index)
        << "colour " << c.color.r << ' ' << c.color.g << ' ' << c.color.b;
  }
}

TEST(WriteCadlPoint, ColourWithoutPaletteMatchHasNoSuffix) {
  std::ostringstream out;
  // Index -1 asks for a palette lookup, which fails on NaN, so the records end without a colour.
  // Scaling comes before the arms are added: x is 512 * 0.1 = 51.2, and the arms reach 4 drawing
  // units either way, 47.2 to 55.2.
  write_cadl_point(out, {512, 237, 0.875f}, {NAN_VALUE, 0, 0}, -1, 0.1f, 0.1f, 0.1f);
  EXPECT_EQ(out.str(),
            "line 47.2,23.7,0.0875,55.2,23.7,0.0875\n"
            "line 51.2,19.7,0.0875,51.2,27.7,0.0875\n"
            "line 51.2,23.7,-3.9125,51.2,23.7,4.0875\n");
}

TEST(WriteCadlPoint, GivenIndexIsWrittenUnchanged) {
  struct IndexCase {
    int index;
    const char* suffix;
  };
  // A red colour beside each index shows that no palette lookup happens.
  const IndexCase cases[] = {{0, ",0"}, {13, ",13"}, {-2, ""}, {CADL_NO_COLOR_INDEX, ""}};
  // Red would look up as 2, so an empty suffix for -2 and CADL_NO_COLOR_INDEX proves that neither
  // is treated like -1.
  for (const IndexCase& c : cases) {
    std::ostringstream out;
    write_cadl_point(out, {10, 20, 30}, {1, 0, 0}, c.index, 1.0f, 1.0f, 1.0f);
    const std::string suffix = c.suffix;
    EXPECT_EQ(out.str(), "line 6,20,30,14,20,30" + suffix + "\nline 10,16,30,10,24,30" +
                             suffix + "\nline 10,20,26,10,20,34" + suffix + "\n")
        << "index " << c.index;
  }
}

TEST(WriteCadlPoint, NumbersUseSixSignificantDigits) {
  std::ostringstream out;
  // The arms are added before rounding: 123456.7 - 4 prints as 123453. At z = 5e6 an offset of 4
  // is lost in six digits, so both ends of the third line read the same.
  write_cadl_point(out, {123456.7f, 0.00001234f, 5e6f}, {0, 0, 0}, -1, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(out.str(),
            "line 123453,1.234e-05,5e+06,123461,1.234e-05,5e+06,0\n"
            "line 123457,-3.99999,5e+06,123457,4.00001,5e+06,0\n"
            "line 123457,1.234e-05,5e+06,123457,1.234e-05,5e+06,0\n");
}

TEST(ReadFeedbackVertex, RgbaVertexDropsAlphaAndTakesSevenValues) {
  // The 99s guard both ends. Starting at 1, the cursor passes three coordinates and four colour
  // values and stops at 8, on the closing guard.
  const float buffer[] = {99, 12.5f, 34.25f, 0.75f, 0.1f, 0.2f, 0.3f, 0.4f, 99};
  int cursor = 1;
  const FeedbackVertex v = read_feedback_vertex(buffer, cursor, CADL_RGBA_COLOR_VALUES);
  EXPECT_EQ(cursor, 8);
  EXPECT_EQ(v.position.x, 12.5f);
  EXPECT_EQ(v.position.y, 34.25f);
  EXPECT_EQ(v.position.z, 0.75f);
  EXPECT_EQ(v.color.r, 0.1f);
  EXPECT_EQ(v.color.g, 0.2f);
  EXPECT_EQ(v.color.b, 0.3f);
  // The -1 leaves the choice of colour to the lookup in write_cadl_point.
  EXPECT_EQ(v.color_index, -1);
}

TEST(ReadFeedbackVertex, IndexVertexTruncatesTowardZero) {
  struct IndexCase {
    float value;
    int index;
  };
  // Rounding down would turn -2.7 into -3. NaN and values of 1e10 in size don't fit an int, and
  // converting them would be undefined, so they become CADL_NO_COLOR_INDEX.
  const IndexCase cases[] = {{3.9f, 3}, {-2.7f, -2}, {0.4f, 0}, {NAN_VALUE, CADL_NO_COLOR_INDEX},
                             {1e10f, CADL_NO_COLOR_INDEX}, {-1e10f, CADL_NO_COLOR_INDEX}};
  for (const IndexCase& c : cases) {
    const float buffer[] = {7, 8, 0.5f, c.value};
    int cursor = 0;
    const FeedbackVertex v = read_feedback_vertex(buffer, cursor, CADL_INDEX_COLOR_VALUES);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(v.position.y, 8.0f);
    EXPECT_EQ(v.color_index, c.index) << "value " << c.value;
  }
}

}  // namespace
