// The B-spline family's programs export through their own writer into
// "kep.cdl": primitives that touch in the drawing (a closed control polygon
// and the curve starting on its first point, a curve ending where the axes
// start) stay separate polylines, each in its own colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/nurbs_curve/bspline_fixture.h"

namespace {

using namespace bspline_test;

constexpr int WHITE_INDEX = 15;
constexpr int CURVE_INDEX = 5;  // (0, 0.58, 0.87) is nearest to cyan
constexpr int RED_INDEX = 2;

// One polyline record of the file: its points (scaled window x, y, z) and
// its colour index.
struct Polyline {
  std::vector<double> values;
  int color = -1;
  size_t points() const { return values.size() / 3; }
};

std::vector<Polyline> polylines_in(const std::string& text) {
  std::vector<Polyline> out;
  size_t at = 0;
  while ((at = text.find("ARRAY PLNDAT[", at)) != std::string::npos) {
    const size_t open = text.find('{', at);
    const size_t close = text.find('}', open);
    std::string body = text.substr(open + 1, close - open - 1);
    for (char& c : body) c = c == ',' ? ' ' : c;
    std::istringstream numbers(body);
    Polyline p;
    for (double v; numbers >> v;) p.values.push_back(v);
    const size_t line_start = text.find("POLYLINE ", close);
    const std::string line = text.substr(line_start, text.find('\n', line_start) - line_start);
    // "POLYLINE k, PLNDAT, 0.01, 1, 1, 1,c"
    p.color = std::stoi(line.substr(line.rfind(',') + 1));
    out.push_back(p);
    at = close;
  }
  return out;
}

// A fresh working directory for the program's "kep.cdl".
class InScratchDir {
 public:
  InScratchDir() {
    char pattern[] = "/tmp/bspline_export_XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    EXPECT_EQ(chdir(pattern), 0);
  }
  ~InScratchDir() {
    EXPECT_EQ(chdir("/"), 0);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

// Presses "export CADL" and lets the program's capture pass write the file.
std::string export_through_the_button() {
  test::find_control<GLUI_Button>(right_glui, "export CADL")->simulate_click();
  EXPECT_EQ(export_request, 1);
  test::run_frame();
  EXPECT_EQ(export_request, 0);
  std::ifstream in("kep.cdl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void set_checkbox(const char* label, int value) { checkbox(label)->simulate_user_int(value); }

bool same_window_position(const test::ColoredVertex& a, const test::ColoredVertex& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

class FamilyExport : public testing::TestWithParam<Member> {};

// The last point is placed by a click on the first point's pixel; with the
// control points hidden nothing is drawn between the polygon and the curve.
TEST_P(FamilyExport, AClosedControlPolygonAndTheCurveAreSeparatePolylines) {
  InScratchDir scratch;
  start(GetParam());
  add_points({{0.2, 0.3}, {0.5, 0.8}, {0.8, 0.35}});
  click_on_point(0);
  ASSERT_EQ(point_count, 4);
  ASSERT_EQ(points[3].xw, points[0].xw);
  ASSERT_EQ(points[3].yw, points[0].yw);
  ASSERT_EQ(points[3].zw, points[0].zw);
  set_checkbox("control points", 0);
  set_checkbox("control polygon", 1);
  set_checkbox("NURBS curve", 1);
  set_checkbox("mark nodes", 0);

  // The capture touches: the polygon ends where the curve begins.
  const BlockDrawing drawn = capture_block(*GetParam().frame);
  ASSERT_EQ(drawn.polygon.size(), 2u * 3);
  ASSERT_GE(drawn.curve.size(), 2u);
  ASSERT_TRUE(same_window_position(drawn.polygon.back(), drawn.curve.front()));

  const std::vector<Polyline> written = polylines_in(export_through_the_button());
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].color, WHITE_INDEX);
  EXPECT_EQ(written[0].points(), 4u);
  EXPECT_EQ(written[1].color, CURVE_INDEX);
  EXPECT_EQ(written[1].points(), drawn.curve.size() / 2 + 1);
  // The curve's record starts at the polygon's closing point.
  EXPECT_EQ(written[1].values[0], written[0].values[9]);
  EXPECT_EQ(written[1].values[1], written[0].values[10]);
}

INSTANTIATE_TEST_SUITE_P(Programs, FamilyExport, testing::ValuesIn(ALL_MEMBERS), member_name);

// The curve ends at its last point, typed to the origin, where the red
// x axis starts.
TEST(BsplineExport, ACurveEndingAtTheOriginAndTheXAxisAreSeparatePolylines) {
  InScratchDir scratch;
  start(BSPLINE);
  add_points({{0.2, 0.3}, {0.4, 0.8}, {0.7, 0.25}, {0.85, 0.6}});
  test::choose_mode(MODE_SET_COORDINATES);
  click_on_point(3);
  ASSERT_EQ(selected_point, 3);
  spinner("X:")->simulate_user_float(0);
  spinner("Y:")->simulate_user_float(0);
  spinner("Z:")->simulate_user_float(0);
  ASSERT_EQ(points[3].xw, 0.0f);
  ASSERT_EQ(points[3].yw, 0.0f);
  ASSERT_EQ(points[3].zw, 0.0f);
  set_checkbox("control points", 0);
  set_checkbox("control polygon", 0);
  set_checkbox("NURBS curve", 1);
  set_checkbox("mark nodes", 0);
  set_checkbox("axes", 1);

  const BlockDrawing drawn = capture_block(bspline_frame);
  ASSERT_GE(drawn.curve.size(), 2u);
  const std::vector<test::ColoredVertex> red =
      test::vertices_in(test::last_capture, GL_LINE_TOKEN, 1, 0, 0);
  ASSERT_EQ(red.size(), 2u) << "the x axis";
  ASSERT_TRUE(same_window_position(drawn.curve.back(), red.front()));

  const std::vector<Polyline> written = polylines_in(export_through_the_button());
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written[0].color, CURVE_INDEX);
  EXPECT_EQ(written[0].points(), drawn.curve.size() / 2 + 1);
  EXPECT_EQ(written[1].color, RED_INDEX);
  EXPECT_EQ(written[1].points(), 2u);
  // The axis record starts where the curve's ends.
  const size_t last = 3 * (written[0].points() - 1);
  EXPECT_EQ(written[1].values[0], written[0].values[last]);
  EXPECT_EQ(written[1].values[1], written[0].values[last + 1]);
}

}  // namespace
