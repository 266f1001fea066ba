// Both CADL writers on hand-made GL_3D_COLOR feedback buffers.
//
// Sections:
//   - the buffer table: each row's expected records are the concatenation
//     of small fixture files; a row names separate fixtures for the early
//     writer where the two differ ("}" placement, a polyline's colour,
//     pass-through handling);
//   - joining segments: where a plain line token continues the open
//     polyline and where touching primitives stay apart;
//   - polygon counts: truncated toward zero before they meet the room left;
//   - header, trailer and the global locale.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/cadl_export.h"
#include "export/cadl_records.h"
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

// --- Joining segments: a plain line token continues the open polyline only
// at its last vertex, in position and in every colour value --------------

// Where a polyline record expects a point: its scaled text, as in the
// fixtures.
const char* scaled_text(Position p) {
  if (p.x == A.x) return "10,20,0.05";
  if (p.x == B.x) return "70,30,0.025";
  if (p.x == C.x) return "45,82,0.075";
  if (p.x == D.x) return "26,64,0.0125";
  return "99,1,0.0375";  // E
}

// One expected record: a polyline of the given points and colour index, or
// the text of a fixture (a cross or a polygon).
struct Record {
  std::vector<Position> points;
  int color = -1;
  const char* fixture = nullptr;
};
Record polyline(std::initializer_list<Position> points, int color) {
  return {points, color, nullptr};
}
Record fixture(const char* name) { return {{}, -1, name}; }

std::string expected_records(const std::vector<Record>& records, bool early) {
  std::string text;
  for (const Record& r : records) {
    if (r.fixture) {
      text += test::read_fixture(r.fixture);
      continue;
    }
    text += "ARRAY PLNDAT[" + std::to_string(3 * r.points.size()) + "]={";
    for (size_t i = 0; i < r.points.size(); ++i) {
      text += scaled_text(r.points[i]);
      if (i + 1 < r.points.size()) text += ",\n";
    }
    text += early ? "}\n" : "\n}\n";
    text += "POLYLINE " + std::to_string(r.points.size()) + ", PLNDAT, 0.01, 1, 1, 1," +
            std::to_string(r.color) + "\n";
  }
  return text;
}

struct JoinCase {
  const char* name;
  Buffer buffer;
  std::vector<Record> records;        // the standard writer
  std::vector<Record> early_records;  // the early writer
  int color_values = CADL_RGBA_COLOR_VALUES;
};
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

Buffer vertex_rgba(Position p, float r, float g, float b, float a) {
  return {p.x, p.y, p.z, r, g, b, a};
}
Buffer line_rgba(Position p, Buffer pc, Position q, Buffer qc) {
  return token(GL_LINE_TOKEN, {vertex_rgba(p, pc[0], pc[1], pc[2], pc[3]),
                               vertex_rgba(q, qc[0], qc[1], qc[2], qc[3])});
}
Buffer line_index(Position p, float pi, Position q, float qi) {
  return token(GL_LINE_TOKEN, {vertex(p, pi), vertex(q, qi)});
}

// Mesa sends only plain line tokens, so most rows use nothing else.
std::vector<JoinCase> join_cases() {
  const float just_below_one = std::nextafter(1.0f, 0.0f);
  return {
      // A white control polygon ending where the blue curve starts.
      {"TouchingPrimitivesOfOtherColoursStaySeparate",
       cat({line(A, WHITE, B, WHITE), line(B, BLUE, C, BLUE)}),
       {polyline({A, B}, 15), polyline({B, C}, 8)},
       {polyline({A, B}, 15), polyline({B, C}, 8)}},
      {"TouchingPrimitivesOfOneColourAreJoined",
       cat({line(A, WHITE, B, WHITE), line(B, WHITE, C, WHITE)}),
       {polyline({A, B, C}, 15)}, {polyline({A, B, C}, 15)}},
      {"ColourDifferingOnlyInAlphaStaysSeparate",
       cat({line_rgba(A, {1, 1, 1, 1}, B, {1, 1, 1, 1}),
            line_rgba(B, {1, 1, 1, 0.5f}, C, {1, 1, 1, 0.5f})}),
       {polyline({A, B}, 15), polyline({B, C}, 15)},
       {polyline({A, B}, 15), polyline({B, C}, 15)}},
      // The same palette entry, but not the same colour.
      {"ColourDifferingInItsLastBitStaysSeparate",
       cat({line(A, BLUE, B, BLUE),
            line_rgba(B, {0, 0, just_below_one, 0.5f}, C, {0, 0, 1, 0.5f})}),
       {polyline({A, B}, 8), polyline({B, C}, 8)},
       {polyline({A, B}, 8), polyline({B, C}, 8)}},
      // A smooth-shaded strip: each joint has one colour on both sides.
      {"StripChangingColourAtItsVerticesIsJoined",
       cat({line(A, RED, B, GREEN), line(B, GREEN, C, BLUE), line(C, BLUE, D, MAGENTA)}),
       {polyline({A, B, C, D}, 6)}, {polyline({A, B, C, D}, 2)}},
      {"StripLeavingAndComingBackIsTwoPolylines",
       cat({line(A, RED, B, RED), line(E, RED, C, RED), line(C, RED, D, RED)}),
       {polyline({A, B}, 2), polyline({E, C, D}, 2)},
       {polyline({A, B}, 2), polyline({E, C, D}, 2)}},
      // Back at the same place, in another colour.
      {"StripComingBackInAnotherColourIsTwoPolylines",
       cat({line(A, RED, B, RED), line(B, BLUE, C, BLUE), line(C, BLUE, D, BLUE)}),
       {polyline({A, B}, 2), polyline({B, C, D}, 8)},
       {polyline({A, B}, 2), polyline({B, C, D}, 8)}},
      {"PointBetweenLineTokensEndsThePolyline",
       cat({line(A, WHITE, B, WHITE), point(P, RED), line(B, WHITE, C, WHITE)}),
       {polyline({A, B}, 15), fixture("point.cdl"), polyline({B, C}, 15)},
       {polyline({A, B}, 15), fixture("point.cdl"), polyline({B, C}, 15)}},
      {"PolygonBetweenLineTokensEndsThePolyline",
       cat({line(A, WHITE, B, WHITE), triangle_abc(), line(B, WHITE, C, WHITE)}),
       {polyline({A, B}, 15), fixture("polygon.cdl"), polyline({B, C}, 15)},
       {polyline({A, B}, 15), fixture("polygon.cdl"), polyline({B, C}, 15)}},
      // A reset starts a polyline whatever the last vertex was.
      {"ResetTokenAtTheLastVertexStartsAPolyline",
       cat({reset(A, WHITE, B, WHITE), reset(B, WHITE, C, WHITE)}),
       {polyline({A, B}, 15), polyline({B, C}, 15)},
       {polyline({A, B}, 15), polyline({B, C}, 15)}},
      // After a colour change at a joint the next joint is compared with
      // the new colour.
      {"JoinAfterASplitComparesWithTheNewColour",
       cat({line(A, WHITE, B, WHITE), line(B, GREEN, C, GREEN), line(C, GREEN, D, GREEN),
            line(D, WHITE, A, WHITE)}),
       {polyline({A, B}, 15), polyline({B, C, D}, 1), polyline({D, A}, 15)},
       {polyline({A, B}, 15), polyline({B, C, D}, 1), polyline({D, A}, 15)}},
  };
}

std::vector<JoinCase> index_join_cases() {
  return {
      {"IndexModeOneIndexIsJoined", cat({line_index(A, 5, B, 5), line_index(B, 5, C, 5)}),
       {polyline({A, B, C}, 5)}, {polyline({A, B, C}, 5)}, CADL_INDEX_COLOR_VALUES},
      {"IndexModeOtherIndexStaysSeparate",
       cat({line_index(A, 5, B, 5), line_index(B, 6, C, 6)}),
       {polyline({A, B}, 5), polyline({B, C}, 6)}, {polyline({A, B}, 5), polyline({B, C}, 6)},
       CADL_INDEX_COLOR_VALUES},
      // The buffer's value is compared, not the index it is written as.
      {"IndexModeFractionCounts",
       cat({line_index(A, 3.7f, B, 3.7f), line_index(B, 3.2f, C, 3.2f)}),
       {polyline({A, B}, 3), polyline({B, C}, 3)}, {polyline({A, B}, 3), polyline({B, C}, 3)},
       CADL_INDEX_COLOR_VALUES},
  };
}

std::string written_records(const Buffer& buffer, int value_count, int color_values,
                            bool early) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  (early ? write_cadl_records_early : write_cadl_records)(out, buffer.data(), value_count,
                                                          color_values, 0.1f, 0.1f, 0.1f);
  return out.str();
}

class CadlJoiningTable : public testing::TestWithParam<JoinCase> {};

TEST_P(CadlJoiningTable, WriteCadlFile) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(written_records(c.buffer, static_cast<int>(c.buffer.size()), c.color_values, false),
            expected_records(c.records, false));
}

TEST_P(CadlJoiningTable, WriteCadlFileEarly) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(written_records(c.buffer, static_cast<int>(c.buffer.size()), c.color_values, true),
            expected_records(c.early_records, true));
}

std::vector<JoinCase> all_join_cases() {
  std::vector<JoinCase> all = join_cases();
  for (JoinCase& c : index_join_cases()) all.push_back(c);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Buffers, CadlJoiningTable, testing::ValuesIn(all_join_cases()),
                         [](const testing::TestParamInfo<JoinCase>& info) {
                           return std::string(info.param.name);
                         });

// --- Polygon counts: truncated toward zero, then compared with what is left -

struct PolygonCountCase {
  const char* name;
  float count;
  int corners_in_buffer;  // red corners at A, B, C after the count
  const char* polygon;    // the polygon record both writers write, if any
  bool walk_goes_on;      // the point after the corners is written
};
void PrintTo(const PolygonCountCase& c, std::ostream* os) { *os << c.name; }

class PolygonCount : public testing::TestWithParam<PolygonCountCase> {};

// The polygon at the end of the buffer, where a count compared before its
// truncation finds too little room; then followed by a red point at P,
// whose cross shows that the walk goes on right after the counted corners.
TEST_P(PolygonCount, IsTruncatedBeforeItIsComparedWithWhatIsLeft) {
  const PolygonCountCase& c = GetParam();
  const Position corners[] = {A, B, C};
  Buffer polygon{GL_POLYGON_TOKEN, c.count};
  for (int i = 0; i < c.corners_in_buffer; ++i) polygon = cat({polygon, vertex(corners[i], RED)});
  const Buffer followed = cat({polygon, point(P, RED)});
  const std::string cross = c.walk_goes_on ? test::read_fixture("point.cdl") : "";
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "early writer" : "standard writer");
    EXPECT_EQ(written_records(polygon, static_cast<int>(polygon.size()),
                              CADL_RGBA_COLOR_VALUES, early),
              c.polygon);
    EXPECT_EQ(written_records(followed, static_cast<int>(followed.size()),
                              CADL_RGBA_COLOR_VALUES, early),
              c.polygon + cross);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PolygonCount,
    testing::Values(
        PolygonCountCase{"OneAndAHalf", 1.5f, 1,
                         "ARRAY PLNDAT[6]={10,20,0.05,\n10,20,0.05}\n"
                         "POLYLINE 2, PLNDAT, 0.01, 1, 1, 1,2\n",
                         true},
        PolygonCountCase{"ThreeAndAlmostOne", 3.99f, 3,
                         "ARRAY PLNDAT[12]={10,20,0.05,\n70,30,0.025,\n45,82,0.075,\n"
                         "10,20,0.05}\nPOLYLINE 4, PLNDAT, 0.01, 1, 1, 1,2\n",
                         true},
        // Below one once truncated: only the count is consumed, and the
        // corner's values are skipped as no tokens.
        PolygonCountCase{"AlmostOne", 0.99f, 1, "", true},
        PolygonCountCase{"MinusAHalf", -0.5f, 1, "", true},
        PolygonCountCase{"Negative", -2.0f, 0, "", true},
        PolygonCountCase{"NotANumber", NAN_VALUE, 0, "", true},
        PolygonCountCase{"MinusInfinity", -INFINITY, 0, "", true},
        // More corners than are left: the walk ends there.
        PolygonCountCase{"ThreeAndAHalfWithOneCorner", 3.5f, 1, "", false},
        PolygonCountCase{"Huge", 1e30f, 3, "", false},
        PolygonCountCase{"Infinity", INFINITY, 3, "", false}),
    [](const testing::TestParamInfo<PolygonCountCase>& info) {
      return std::string(info.param.name);
    });

// The buffer of the report, written to a file: the polygon is there.
TEST(PolygonCount, OneAndAHalfAtTheEndOfTheBufferIsWritten) {
  const Buffer buffer{1795, 1.5f, 100, 200, 0.25f, 1, 0, 0, 1};
  Case c{"PolygonCountOneAndAHalf", buffer, {}, {}};
  const std::string polygon =
      "ARRAY PLNDAT[6]={10,20,0.025,\n10,20,0.025}\nPOLYLINE 2, PLNDAT, 0.01, 1, 1, 1,2\n";
  const std::string file = test::CADL_HEADER + polygon + test::CADL_TRAILER;
  EXPECT_EQ(written_file(c, write_cadl_file_colors), file);
  EXPECT_EQ(written_file(c, write_cadl_file_early_colors), file);
}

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
