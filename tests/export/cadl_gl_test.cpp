// Both writers on a feedback buffer that real GL captured: the polylines
// and crosses in the file sit at the window coordinates that a GL_3D pass
// of the same scene reports, times the scale factors.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "export/cadl_export.h"
#include "tests/export/export_test_support.h"
#include "tests/harness/gl_harness.h"

namespace {

constexpr float SCALE = 0.1f;
// The file keeps 6 significant digits.
constexpr double FILE_PRECISION = 5e-6;

void draw_scene() {
  glColor3f(1, 0, 0);
  glBegin(GL_LINE_STRIP);
  glVertex3f(120.5f, 340.25f, 0.3f);
  glVertex3f(610, 220, -0.2f);
  glVertex3f(730, 880, 0.6f);
  glVertex3f(300, 505, -0.7f);
  glEnd();
  glColor3f(0, 1, 0);
  glBegin(GL_LINES);
  glVertex3f(50, 900, 0.5f);
  glVertex3f(950, 870, -0.5f);
  glVertex3f(400, 60, 0.1f);
  glVertex3f(420, 610, 0.9f);
  glEnd();
  glColor3f(0, 0, 1);
  glBegin(GL_POINTS);
  glVertex3f(455, 145, 0.15f);
  glEnd();
}

void capture_viewport() {
  glViewport(0, 0, 1000, 1000);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1000, 0, 1000, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

struct Record {
  std::vector<double> values;  // array values, or a cross line's six ends
  int color = -1;
  bool is_polyline = false;
};

// Reads the polyline records and cross lines after the header.
std::vector<Record> parse_records(const std::string& text) {
  std::vector<Record> records;
  std::istringstream lines(text);
  std::string line;
  Record array;
  bool in_array = false;
  auto numbers = [](std::string s) {
    for (char& c : s) if (c == ',' || c == '{' || c == '}') c = ' ';
    std::istringstream in(s);
    std::vector<double> out;
    for (double v; in >> v;) out.push_back(v);
    return out;
  };
  while (std::getline(lines, line)) {
    if (line.rfind("ARRAY PLNDAT[", 0) == 0) {
      array = Record{};
      array.is_polyline = true;
      in_array = true;
      line = line.substr(line.find('{'));
    }
    if (in_array && line.rfind("POLYLINE ", 0) != 0) {
      for (double v : numbers(line)) array.values.push_back(v);
    } else if (line.rfind("POLYLINE ", 0) == 0) {
      // "POLYLINE k, PLNDAT, 0.01, 1, 1, 1" and ",c" when it has a colour.
      const size_t fields = std::count(line.begin(), line.end(), ',') + 1;
      array.color = fields == 7 ? std::stoi(line.substr(line.rfind(',') + 1)) : -1;
      records.push_back(array);
      in_array = false;
    } else if (line.rfind("line ", 0) == 0) {
      Record cross;
      cross.values = numbers(line.substr(5));
      if (cross.values.size() == 7) {
        cross.color = static_cast<int>(cross.values.back());
        cross.values.pop_back();
      }
      records.push_back(cross);
    }
  }
  return records;
}

void expect_scaled(double written, float window, const char* what) {
  const double expected = static_cast<double>(window) * SCALE;
  EXPECT_NEAR(written, expected, FILE_PRECISION * std::fabs(expected) + 1e-9) << what;
}

void expect_polyline(const Record& record, const std::vector<test::FeedbackVertex3>& points,
                     int color) {
  ASSERT_TRUE(record.is_polyline);
  ASSERT_EQ(record.values.size(), 3 * points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    expect_scaled(record.values[3 * i], points[i].x, "x");
    expect_scaled(record.values[3 * i + 1], points[i].y, "y");
    expect_scaled(record.values[3 * i + 2], points[i].z, "z");
  }
  EXPECT_EQ(record.color, color);
}

using Writer = void (*)(const float*, int, const char*, float, float, float, int);

class CadlFromRealFeedback : public testing::TestWithParam<Writer> {};

TEST_P(CadlFromRealFeedback, RecordsSitAtTheCapturedWindowCoordinates) {
  test::open_gl_window(200, 200);
  capture_viewport();
  const std::vector<GLfloat> plain = test::feedback_pass(draw_scene, GL_3D);
  const std::vector<test::FeedbackVertex3> lines = test::feedback_line_vertices(plain);
  const std::vector<test::FeedbackVertex3> points = test::feedback_point_vertices(plain);
  ASSERT_EQ(lines.size(), 10u);  // three strip segments, two independent ones
  ASSERT_EQ(points.size(), 1u);

  int value_count = 0;
  const std::vector<GLfloat> colored =
      test::feedback_pass(draw_scene, GL_3D_COLOR, 100000, &value_count);
  const std::filesystem::path dir = test::make_scratch_dir();
  const std::filesystem::path file = dir / "kep.cdl";
  GetParam()(colored.data(), value_count, file.c_str(), SCALE, SCALE, SCALE,
             CADL_RGBA_COLOR_VALUES);
  const std::string text = test::read_file(file);
  const std::vector<Record> records = parse_records(text);
  test::remove_scratch_dir(dir);

  ASSERT_EQ(records.size(), 6u);  // strip, two segments, three cross lines
  expect_polyline(records[0], {lines[0], lines[1], lines[3], lines[5]}, 2);
  expect_polyline(records[1], {lines[6], lines[7]}, 1);
  expect_polyline(records[2], {lines[8], lines[9]}, 1);
  // The cross's first arm runs along x through the point, 4 units each way.
  const Record& arm = records[3];
  ASSERT_EQ(arm.values.size(), 6u);
  EXPECT_NEAR(arm.values[0], points[0].x * SCALE - 4, 1e-3);
  EXPECT_NEAR(arm.values[3], points[0].x * SCALE + 4, 1e-3);
  expect_scaled(arm.values[1], points[0].y, "cross y");
  expect_scaled(arm.values[2], points[0].z, "cross z");
  EXPECT_EQ(arm.color, 8);
}

// Primitives that touch: a white strip closed on its first vertex, a blue
// strip starting where the white one ends, a red segment leaving the blue
// strip's end, and a strip whose colour changes at every vertex.
void draw_touching_scene() {
  glColor3f(1, 1, 1);
  glBegin(GL_LINE_STRIP);
  glVertex3f(100, 100, 0);
  glVertex3f(400, 150, 0);
  glVertex3f(250, 400, 0);
  glVertex3f(100, 100, 0);
  glEnd();
  glColor3f(0, 0, 1);
  glBegin(GL_LINE_STRIP);
  glVertex3f(100, 100, 0);
  glVertex3f(600, 300, 0);
  glVertex3f(700, 700, 0);
  glEnd();
  glColor3f(1, 0, 0);
  glBegin(GL_LINES);
  glVertex3f(700, 700, 0);
  glVertex3f(900, 700, 0);
  glEnd();
  glBegin(GL_LINE_STRIP);
  glColor3f(0, 1, 0);
  glVertex3f(100, 800, 0);
  glColor3f(1, 1, 0);
  glVertex3f(300, 850, 0);
  glColor3f(1, 0, 1);
  glVertex3f(500, 800, 0);
  glEnd();
}

struct PolylineRecord {
  size_t points;
  int color;
};

TEST_P(CadlFromRealFeedback, TouchingPrimitivesKeepTheirOwnColours) {
  test::open_gl_window(200, 200);
  capture_viewport();
  int value_count = 0;
  const std::vector<GLfloat> colored =
      test::feedback_pass(draw_touching_scene, GL_3D_COLOR, 100000, &value_count);
  const std::filesystem::path dir = test::make_scratch_dir();
  const std::filesystem::path file = dir / "kep.cdl";
  GetParam()(colored.data(), value_count, file.c_str(), SCALE, SCALE, SCALE,
             CADL_RGBA_COLOR_VALUES);
  const std::vector<Record> records = parse_records(test::read_file(file));
  test::remove_scratch_dir(dir);

  const bool early = GetParam() == write_cadl_file_early_colors;
  // The last strip is green, yellow, magenta: the standard writer takes its
  // last point's colour, the early one its first.
  const PolylineRecord expected[] = {{4, 15}, {3, 8}, {2, 2}, {3, early ? 1 : 6}};
  ASSERT_EQ(records.size(), std::size(expected));
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_TRUE(records[i].is_polyline) << i;
    EXPECT_EQ(records[i].values.size(), 3 * expected[i].points) << i;
    EXPECT_EQ(records[i].color, expected[i].color) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, CadlFromRealFeedback,
                         testing::Values(write_cadl_file_colors, write_cadl_file_early_colors),
                         [](const testing::TestParamInfo<Writer>& info) {
                           return std::string(info.index == 0 ? "Standard" : "Early");
                         });

}  // namespace

namespace {

// The writers the programs call ask the context for its colour mode: in the
// programs' RGBA context they read the buffer as write_cadl_file_colors
// does with four colour values.
TEST(CadlColourMode, TheProgramsWritersReadTheContextsRgbaMode) {
  test::open_gl_window(200, 200);
  GLboolean rgba = GL_FALSE;
  glGetBooleanv(GL_RGBA_MODE, &rgba);
  ASSERT_TRUE(rgba);
  capture_viewport();
  int value_count = 0;
  const std::vector<GLfloat> colored =
      test::feedback_pass(draw_touching_scene, GL_3D_COLOR, 100000, &value_count);
  const std::filesystem::path dir = test::make_scratch_dir();
  auto written = [&](auto writer, auto... color_values) {
    const std::filesystem::path file = dir / "kep.cdl";
    writer(colored.data(), value_count, file.c_str(), SCALE, SCALE, SCALE, color_values...);
    return test::read_file(file);
  };
  const std::string standard = written(write_cadl_file);
  const std::string early = written(write_cadl_file_early);
  EXPECT_EQ(standard, written(write_cadl_file_colors, CADL_RGBA_COLOR_VALUES));
  EXPECT_EQ(early, written(write_cadl_file_early_colors, CADL_RGBA_COLOR_VALUES));
  EXPECT_NE(standard, written(write_cadl_file_colors, CADL_INDEX_COLOR_VALUES));
  test::remove_scratch_dir(dir);
}

}  // namespace
