// Starts one of the B-spline family's real programs in the test process
// (real window, panels and GL, no main loop) and offers what its tests
// share: clicks at drawing fractions, the window position of a stored
// point, and the curve, marks and polygon of a captured frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bspline/bspline_curve/bspline_program.h"
#include "bspline/bspline_curve_early/bspline_early_program.h"
#include "bspline/bspline_state.h"
#include "bspline/nurbs_curve/nurbs_program.h"
#include "tests/editor/editor_fixture.h"

namespace bspline_test {

struct Member {
  const char* name;
  const ProgramDescription* program;
  const FrameDescription* frame;
};

inline const Member NURBS = {"nurbs_curve", &nurbs_program, &nurbs_frame};
inline const Member BSPLINE = {"bspline_curve", &bspline_program, &bspline_frame};
inline const Member EARLY = {"bspline_curve_early", &bspline_early_program, &bspline_early_frame};
inline const Member ALL_MEMBERS[] = {NURBS, BSPLINE, EARLY};

inline std::string member_name(const ::testing::TestParamInfo<Member>& info) {
  return info.param.name;
}

inline void start(const Member& m) {
  static char name[] = "bspline_test";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(*m.program, &argc, argv);
  test::settle();
}

inline int px(double fx) {
  test::DrawingArea a = test::drawing_area();
  return a.left + static_cast<int>(fx * a.width);
}
inline int py(double fy) {
  test::DrawingArea a = test::drawing_area();
  return a.top + static_cast<int>(fy * a.height);
}
inline void click_at(double fx, double fy) { test::click_left(px(fx), py(fy)); }

// Adds points in "specify" (chosen through the radio group, which every
// program has).
inline void add_points(const std::vector<std::pair<double, double>>& at) {
  if (manipulation_mode != MODE_SPECIFY) test::choose_mode(MODE_SPECIFY);
  for (auto [fx, fy] : at) click_at(fx, fy);
}

// n points spread over the drawing, none on the same pixel.
inline void add_spread_points(int n) {
  std::vector<std::pair<double, double>> at;
  for (int i = 0; i < n; ++i) at.push_back({0.05 + 0.9 * i / n, 0.3 + 0.4 * ((i * 7) % 5) / 4.0});
  add_points(at);
}

// The main-window pixel where the Cartesian (x, y) of the store is drawn,
// with the start view (no rotation, translation or zoom).
inline std::pair<int, int> window_of(float x, float y) {
  test::DrawingArea a = test::drawing_area();
  double fx = 0.5 + 0.5 * (x - view_center.x) / (aspect * view_radius);
  double fy = 0.5 - 0.5 * (y - view_center.y) / view_radius;
  return {a.left + static_cast<int>(std::lround(fx * a.width)),
          a.top + static_cast<int>(std::lround(fy * a.height))};
}
inline void click_on_point(int i) {
  const HomogeneousPoint& p = points[i];
  auto [x, y] = window_of(p.xw / p.w, p.yw / p.w);
  test::click_left(x, y);
}

// Capture-pass coordinates (1000 x 1000 viewport) of a store position.
struct Flat {
  double x, y;
};
inline Flat captured_position(double x, double y) {
  return {500 + 500 * (x - view_center.x) / (aspect * view_radius),
          500 + 500 * (y - view_center.y) / view_radius};
}
inline Flat captured_point(const HomogeneousPoint& p) {
  return captured_position(p.xw / p.w, p.yw / p.w);
}

inline bool same_color(const test::ColoredVertex& v, float r, float g, float b) {
  return std::fabs(v.r - r) < 1e-3 && std::fabs(v.g - g) < 1e-3 && std::fabs(v.b - b) < 1e-3;
}

// What one captured frame of the block drew.
struct BlockDrawing {
  std::vector<test::ColoredVertex> curve;   // line vertices, two per segment
  std::vector<test::ColoredVertex> marks;   // yellow points
  std::vector<test::ColoredVertex> chosen;  // cyan points
  std::vector<test::ColoredVertex> polygon; // white line vertices
  std::vector<GLfloat> raw;
};
inline BlockDrawing capture_block(const FrameDescription& frame) {
  BlockDrawing d;
  d.raw = test::capture_frame(frame).buffer;
  for (const auto& v : test::captured_vertices(d.raw, GL_LINE_TOKEN)) {
    if (same_color(v, 0, 0.5764706f, 0.8666667f)) d.curve.push_back(v);
    if (same_color(v, 1, 1, 1)) d.polygon.push_back(v);
  }
  for (const auto& v : test::captured_vertices(d.raw, GL_POINT_TOKEN)) {
    if (same_color(v, 1, 1, 0)) d.marks.push_back(v);
    if (same_color(v, 0, 1, 1)) d.chosen.push_back(v);
  }
  return d;
}

inline std::vector<float> panel_knot_values() {
  if (!panel_knots) return {};
  return std::vector<float>(panel_knots, panel_knots + knots_built_point_count + knots_built_order);
}

inline GLUI_Spinner* spinner(const char* label) {
  return test::find_control<GLUI_Spinner>(right_glui, label);
}
inline GLUI_Checkbox* checkbox(const char* label) {
  return test::find_control<GLUI_Checkbox>(right_glui, label);
}

}  // namespace bspline_test
