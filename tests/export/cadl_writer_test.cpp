// Both CADL writers on hand-made GL_3D_COLOR feedback buffers. Each row's
// expected records are the concatenation of small fixture files; a row
// names separate fixtures for the early writer where the two differ (the
// "}" placement, a polyline's colour, pass-through handling).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "export/cadl_export.h"
#include "tests/export/export_test_support.h"

namespace {

using Buffer = std::vector<float>;

struct Color {
  float r, g, b;
};
// Each maps to its own palette index, so a record in the wrong colour shows.
constexpr Color RED{1, 0, 0};      // 2
constexpr Color GREEN{0, 1, 0};    // 1
constexpr Color BLUE{0, 0, 1};     // 8
constexpr Color MAGENTA{1, 0, 1};  // 6
constexpr Color WHITE{1, 1, 1};    // 15

struct Position {
  float x, y, z;
};
// Window positions with x != y != z; at scale 0.1 they become the round
// drawing coordinates of the fixtures.
constexpr Position A{100, 200, 0.5f};     // 10,20,0.05
constexpr Position B{700, 300, 0.25f};    // 70,30,0.025
constexpr Position C{450, 820, 0.75f};    // 45,82,0.075
constexpr Position D{260, 640, 0.125f};   // 26,64,0.0125
constexpr Position E{990, 10, 0.375f};    // 99,1,0.0375: where a strip re-enters
constexpr Position P{512, 237, 0.875f};   // 51.2,23.7,0.0875

const float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();

// An RGBA vertex; the alpha is 0.5 so that a writer reading it as a
// colour or position would show.
Buffer vertex(Position p, Color c) { return {p.x, p.y, p.z, c.r, c.g, c.b, 0.5f}; }
// A colour-index vertex.
Buffer vertex(Position p, float index) { return {p.x, p.y, p.z, index}; }

Buffer cat(std::initializer_list<Buffer> parts) {
  Buffer all;
  for (const Buffer& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
Buffer token(float code, std::initializer_list<Buffer> data) {
  return cat({Buffer{code}, cat(data)});
}
Buffer point(Position p, Color c) { return token(GL_POINT_TOKEN, {vertex(p, c)}); }
Buffer line(Position p, Color pc, Position q, Color qc) {
  return token(GL_LINE_TOKEN, {vertex(p, pc), vertex(q, qc)});
}
Buffer reset(Position p, Color pc, Position q, Color qc) {
  return token(GL_LINE_RESET_TOKEN, {vertex(p, pc), vertex(q, qc)});
}
Buffer pass_through(float value) { return {GL_PASS_THROUGH_TOKEN, value}; }
Buffer triangle_abc() {
  return token(GL_POLYGON_TOKEN, {{3}, vertex(A, GREEN), vertex(B, BLUE), vertex(C, RED)});
}

struct Case {
  const char* name;
  Buffer buffer;
  std::vector<std::string> fixtures;        // write_cadl_file_colors
  std::vector<std::string> early_fixtures;  // write_cadl_file_early_colors
  int withheld = 0;                  // values at the end beyond the value count
  std::optional<int> value_count{};  // instead of the buffer size less `withheld`
  float scale[3] = {0.1f, 0.1f, 0.1f};
  int color_values = CADL_RGBA_COLOR_VALUES;
};

// Keeps the test names' parameter note short.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
  const Buffer strip_ab = reset(A, RED, B, GREEN);
  std::vector<Case> table = {
      {"Point", point(P, RED), {"point.cdl"}, {"point.cdl"}},
      {"PointScaledPerAxis", point(P, GREEN), {"point_scaled.cdl"}, {"point_scaled.cdl"},
       0, {}, {0.5f, 0.25f, 2.0f}},
      {"Polygon", triangle_abc(), {"polygon.cdl"}, {"polygon.cdl"}},
      {"SingleLine", strip_ab, {"line_ab.cdl"}, {"line_ab.early.cdl"}},
      {"StripWithColourChange",
       cat({strip_ab, line(B, GREEN, C, BLUE), line(C, BLUE, D, MAGENTA)}),
       {"strip_abcd.cdl"}, {"strip_abcd.early.cdl"}},
      {"StripSplitByPassThrough",
       cat({strip_ab, pass_through(5), line(B, GREEN, C, BLUE)}),
       {"strip_abc.cdl"}, {"line_ab.early.cdl", "line_bc.early.cdl"}},
      {"StripBrokenByPassThroughMinusOne",
       cat({strip_ab, pass_through(-1), line(B, GREEN, C, BLUE)}),
       {"line_ab.cdl", "line_bc.cdl"}, {"line_ab.early.cdl", "line_bc.early.cdl"}},
      {"LineResetAfterPassThroughMinusOne",
       cat({pass_through(-1), strip_ab, line(B, GREEN, C, BLUE), line(C, BLUE, D, MAGENTA)}),
       {"strip_abcd.cdl"}, {"line_ab.early.cdl", "strip_bcd.early.cdl"}},
      {"Overflow", point(P, RED), {}, {}, 0, -1},
      {"NoValues", point(P, RED), {}, {}, 0, 0},
      {"UnknownValuesSkipped",
       cat({{0, 1793.5f, GL_BITMAP_TOKEN, 7, -1, 1800, NAN_VALUE}, point(P, RED),
            {GL_DRAW_PIXEL_TOKEN, 1e30f}, strip_ab, {GL_COPY_PIXEL_TOKEN, -0.0f},
            line(B, GREEN, C, BLUE), {1791, INFINITY}}),
       {"point.cdl", "strip_abc.cdl"}, {"point.cdl", "strip_abc.early.cdl"}},
      {"TruncatedLine", cat({strip_ab, line(B, GREEN, C, BLUE)}),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}, 1},
      {"TruncatedPoint", cat({strip_ab, point(P, RED)}),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}, 1},
      {"TruncatedPolygonCorner", cat({strip_ab, triangle_abc()}),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}, 1},
      {"TruncatedPolygonCount", cat({strip_ab, triangle_abc()}),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}, 1 + 3 * 7},
      {"PolygonCountBeyondBuffer",
       cat({strip_ab, token(GL_POLYGON_TOKEN, {{1e9f}, vertex(C, RED), vertex(D, RED)})}),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}},
      {"PolygonCountBelowOneWritesNothing",
       cat({strip_ab, {GL_POLYGON_TOKEN, 0, GL_POLYGON_TOKEN, -3, GL_POLYGON_TOKEN, NAN_VALUE,
                       GL_POLYGON_TOKEN, 0.5f},
            line(B, GREEN, C, BLUE)}),
       {"strip_abc.cdl"}, {"strip_abc.early.cdl"}},
      {"PolygonClosesPolylineAndLineOpensNext",
       cat({strip_ab, triangle_abc(), line(C, BLUE, D, MAGENTA)}),
       {"line_ab.cdl", "polygon.cdl", "line_cd.cdl"},
       {"line_ab.early.cdl", "polygon.cdl", "line_cd.early.cdl"}},
      {"LineTokenFirstOpensPolyline", line(A, RED, B, GREEN),
       {"line_ab.cdl"}, {"line_ab.early.cdl"}},
      {"LineTokenAfterPointOpensPolyline",
       cat({point(P, RED), line(A, RED, B, GREEN), line(B, GREEN, C, BLUE)}),
       {"point.cdl", "strip_abc.cdl"}, {"point.cdl", "strip_abc.early.cdl"}},
      {"StripReentryStartsNewPolyline", cat({strip_ab, line(E, WHITE, C, BLUE)}),
       {"line_ab.cdl", "line_ec.cdl"}, {"line_ab.early.cdl", "line_ec.early.cdl"}},
      {"PlainLineTokensWithoutResets",
       cat({line(A, RED, B, GREEN), line(B, GREEN, C, BLUE), line(C, BLUE, D, MAGENTA),
            line(B, GREEN, C, BLUE)}),
       {"strip_abcd.cdl", "line_bc.cdl"}, {"strip_abcd.early.cdl", "line_bc.early.cdl"}},
      {"IndependentSegments", cat({strip_ab, reset(C, BLUE, D, MAGENTA)}),
       {"line_ab.cdl", "line_cd.cdl"}, {"line_ab.early.cdl", "line_cd.early.cdl"}},
  };
  Case index_mode{"ColourIndexMode",
                  cat({token(GL_LINE_RESET_TOKEN, {vertex(A, 3.7f), vertex(B, 9.2f)}),
                       token(GL_POINT_TOKEN, {vertex(P, 12.0f)})}),
                  {"index_mode.cdl"}, {"index_mode.early.cdl"}};
  index_mode.color_values = CADL_INDEX_COLOR_VALUES;
  table.push_back(index_mode);
  return table;
}

std::string expected_file(const std::vector<std::string>& fixtures) {
  std::string text = test::CADL_HEADER;
  for (const std::string& name : fixtures) text += test::read_fixture(name);
  return text + test::CADL_TRAILER;
}

using Writer = void (*)(const float*, int, const char*, float, float, float, int);

std::string written_file(const Case& c, Writer writer) {
  const std::filesystem::path dir = test::make_scratch_dir();
  const std::filesystem::path file = dir / "kep.cdl";
  const int count = c.value_count.value_or(static_cast<int>(c.buffer.size()) - c.withheld);
  writer(c.buffer.data(), count, file.c_str(), c.scale[0], c.scale[1], c.scale[2],
         c.color_values);
  const std::string text = test::read_file(file);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()), 1)
      << "only the CADL file remains";
  test::remove_scratch_dir(dir);
  return text;
}

class CadlWriterTable : public testing::TestWithParam<Case> {};

TEST_P(CadlWriterTable, WriteCadlFile) {
  EXPECT_EQ(written_file(GetParam(), write_cadl_file_colors), expected_file(GetParam().fixtures));
}

TEST_P(CadlWriterTable, WriteCadlFileEarly) {
  EXPECT_EQ(written_file(GetParam(), write_cadl_file_early_colors),
            expected_file(GetParam().early_fixtures));
}

INSTANTIATE_TEST_SUITE_P(Buffers, CadlWriterTable, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// The expectation itself: a file with no records is 24 header lines and
// 2 trailer lines.
TEST(CadlHeaderAndTrailer, HaveTwentyFourAndTwoLines) {
  const std::string header = test::CADL_HEADER;
  const std::string trailer = test::CADL_TRAILER;
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 24);
  EXPECT_EQ(std::count(trailer.begin(), trailer.end(), '\n'), 2);
}

// A global locale with a decimal comma and digit grouping must not reach
// the file.
TEST(CadlNumbers, IgnoreTheGlobalLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  Case c{"Point", point(P, RED), {"point.cdl"}, {"point.cdl"}};
  const std::string standard = written_file(c, write_cadl_file_colors);
  const std::string early = written_file(c, write_cadl_file_early_colors);
  std::locale::global(previous);
  EXPECT_EQ(standard, expected_file({"point.cdl"}));
  EXPECT_EQ(early, expected_file({"point.cdl"}));
}

}  // namespace
