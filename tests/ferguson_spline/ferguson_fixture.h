// Starts a real Ferguson program in the test process (real window, panels
// and GL, no main loop) and maps the stored coordinates to the pixels a
// user clicks and to the window coordinates a capture pass reports.
#pragma once

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "apps/ferguson_spline_early/ferguson_early_program.h"
#include "curves/curves_state.h"
#include "tests/editor/editor_fixture.h"

namespace test {

inline void start_ferguson_program(const ProgramDescription& program) {
  static char name[] = "ferguson_spline";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(program, &argc, argv);
  settle();
}

// Replaces the store, as a sequence of edits would leave it.
inline void store_points(const std::vector<HomogeneousPoint>& at) {
  point_count = static_cast<int>(at.size());
  for (int i = 0; i < point_count; ++i) points[i] = at[i];
  invalidate_display_lists();
}

// The main-window pixel (origin top left) that shows (x, y) under the start
// view: no rotation, translation or zoom, so the orthographic volume maps
// [-aR, aR] x [-R, R] around the view centre onto the drawing area.
struct Pixel {
  int x, y;
};
inline Pixel pixel_of(float x, float y) {
  DrawingArea a = drawing_area();
  double half_width = aspect * static_cast<double>(view_radius);
  double fx = 0.5 + 0.5 * (x - view_center.x) / half_width;
  double fy = 0.5 - 0.5 * (y - view_center.y) / view_radius;
  return {a.left + static_cast<int>(std::lround(fx * a.width)),
          a.top + static_cast<int>(std::lround(fy * a.height))};
}

// Where a capture pass (1000 x 1000 viewport) puts (x, y).
struct WindowXY {
  double x, y;
};
inline WindowXY captured_xy(float x, float y) {
  double half_width = aspect * static_cast<double>(view_radius);
  return {500 + 500 * (x - view_center.x) / half_width,
          500 + 500 * (y - view_center.y) / view_radius};
}

// The stored point a user click at pixel p lands on: the inverse of
// pixel_of at the plane the unprojection uses.
inline Vector3 unprojection_of(Pixel p) {
  DrawingArea a = drawing_area();
  double r = view_radius;
  double ndc_x = 2.0 * (p.x - a.left) / a.width - 1.0;
  double ndc_y = 2.0 * (a.height - (p.y - a.top)) / a.height - 1.0;
  return {static_cast<float>(view_center.x + ndc_x * aspect * r),
          static_cast<float>(view_center.y + ndc_y * r),
          static_cast<float>(view_center.z + 1.0)};
}

inline bool has_color(const ColoredVertex& v, float r, float g, float b) {
  constexpr float COLOR_TOLERANCE = 1e-3f;
  return std::fabs(v.r - r) < COLOR_TOLERANCE && std::fabs(v.g - g) < COLOR_TOLERANCE &&
         std::fabs(v.b - b) < COLOR_TOLERANCE;
}

// The vertices of one kind of token in one colour, from a captured frame.
inline std::vector<ColoredVertex> vertices_in(const Capture& capture, GLenum token, float r,
                                             float g, float b) {
  std::vector<ColoredVertex> out;
  for (const ColoredVertex& v : captured_vertices(capture.buffer, token))
    if (has_color(v, r, g, b)) out.push_back(v);
  return out;
}

}  // namespace test
