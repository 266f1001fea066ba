// A real capture pass of lagrange_interpolation writes "kep.cdl": the
// curve's polyline holds the window coordinates that a feedback pass of the
// same scene reports, times the scale factors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/editor/editor_fixture.h"

namespace {

// The numbers of every "ARRAY PLNDAT[...]={...}" record, one vector each.
std::vector<std::vector<double>> polyline_arrays(const std::string& text) {
  std::vector<std::vector<double>> arrays;
  size_t at = 0;
  while ((at = text.find("ARRAY PLNDAT[", at)) != std::string::npos) {
    size_t open = text.find('{', at), close = text.find('}', at);
    std::string body = text.substr(open + 1, close - open - 1);
    for (char& c : body) c = c == ',' ? ' ' : c;
    std::istringstream numbers(body);
    std::vector<double> values;
    for (double v; numbers >> v;) values.push_back(v);
    arrays.push_back(values);
    at = close;
  }
  return arrays;
}

TEST(LagrangeExport, TheCurvesPolylineIsTheCapturedImageScaledByATenth) {
  char pattern[] = "/tmp/lagrange_export_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  ASSERT_EQ(chdir(pattern), 0);
  test::start_lagrange();
  point_count = 3;
  points[0] = {-3, -1, 0.5f, 1};
  points[1] = {0, 2, -1, 1};
  points[2] = {4, 0, 2, 1};
  show_curve = 1;
  subdiv = 20;
  invalidate_display_lists();

  // The scene as a capture pass sees it, through a recording writer.
  std::vector<test::ColoredVertex> lines =
      test::captured_vertices(test::capture_frame(lagrange_frame).buffer, GL_LINE_TOKEN);
  ASSERT_EQ(lines.size(), 2u * 19);
  // Then the program's own capture pass and writer.
  export_request = 1;
  test::run_frame();
  std::ifstream in("kep.cdl");
  std::stringstream text;
  text << in.rdbuf();
  auto arrays = polyline_arrays(text.str());
  ASSERT_EQ(arrays.size(), 1u) << "one polyline: the curve";
  ASSERT_EQ(arrays[0].size(), 3u * 20);

  std::vector<test::ColoredVertex> strip = {lines[0]};
  for (size_t i = 1; i < lines.size(); i += 2) strip.push_back(lines[i]);
  for (size_t k = 0; k < strip.size(); ++k) {
    EXPECT_NEAR(arrays[0][3 * k], strip[k].x * 0.1, 1e-4) << k;
    EXPECT_NEAR(arrays[0][3 * k + 1], strip[k].y * 0.1, 1e-4) << k;
    EXPECT_NEAR(arrays[0][3 * k + 2], strip[k].z * 0.1, 1e-6) << k;
  }
  // The three data points are crosses of "line" records.
  size_t line_records = 0;
  for (size_t at = 0; (at = text.str().find("\nline ", at)) != std::string::npos; ++at) ++line_records;
  EXPECT_EQ(line_records, 9u);
  std::string command = std::string("rm -rf ") + pattern;
  ASSERT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
