// Starts one of the Overhauser, Catmull-Rom or Hermite-arc programs in the
// test process (real window, panels and GL, no main loop), maps stored
// coordinates to the pixels a user clicks and to the window coordinates a
// capture pass reports, and reads a captured frame as coloured strips.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/startup.h"
#include "tests/editor/editor_fixture.h"

namespace test {

inline void start(const ProgramDescription& program) {
  static char name[] = "curve_program_test";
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

// The main-window pixel (origin top left) that shows (x, y) with no
// rotation, translation or zoom.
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

// The stored point a click at pixel p lands on (the unprojection plane is
// one unit in front of the view centre).
inline Vector3 unprojection_of(Pixel p) {
  DrawingArea a = drawing_area();
  double r = view_radius;
  double ndc_x = 2.0 * (p.x - a.left) / a.width - 1.0;
  double ndc_y = 2.0 * (a.height - (p.y - a.top)) / a.height - 1.0;
  return {static_cast<float>(view_center.x + ndc_x * aspect * r),
          static_cast<float>(view_center.y + ndc_y * r),
          static_cast<float>(view_center.z + 1.0)};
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

struct Rgb3 {
  float r, g, b;
};
inline bool same_color(const ColoredVertex& v, Rgb3 c) {
  constexpr float COLOR_TOLERANCE = 1e-3f;
  return std::fabs(v.r - c.r) < COLOR_TOLERANCE && std::fabs(v.g - c.g) < COLOR_TOLERANCE &&
         std::fabs(v.b - c.b) < COLOR_TOLERANCE;
}

// The vertices of one kind of token in one colour.
inline std::vector<ColoredVertex> vertices_in(const Capture& capture, GLenum token, Rgb3 c) {
  std::vector<ColoredVertex> out;
  for (const ColoredVertex& v : captured_vertices(capture.buffer, token))
    if (same_color(v, c)) out.push_back(v);
  return out;
}

// One line strip (or GL_LINES run) of a capture. A line continues the last
// strip only when it starts where that one ended, in its colour: the reset
// token alone does not tell strips apart.
struct Strip {
  Rgb3 color;
  std::vector<ColoredVertex> vertices;
};
inline std::vector<Strip> captured_strips(const Capture& capture) {
  std::vector<Strip> strips;
  const std::vector<GLfloat>& fb = capture.buffer;
  auto vertex = [&](size_t at) {
    return ColoredVertex{fb[at], fb[at + 1], fb[at + 2], fb[at + 3], fb[at + 4], fb[at + 5]};
  };
  for (size_t i = 0; i < fb.size();) {
    auto token = static_cast<GLenum>(fb[i++]);
    if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      ColoredVertex a = vertex(i), b = vertex(i + 7);
      bool continues = token == GL_LINE_TOKEN && !strips.empty() &&
                       strips.back().vertices.back().x == a.x &&
                       strips.back().vertices.back().y == a.y &&
                       same_color(strips.back().vertices.back(), {a.r, a.g, a.b});
      if (!continues) strips.push_back({{a.r, a.g, a.b}, {a}});
      strips.back().vertices.push_back(b);
      i += 14;
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
               token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
      i += 7;
    } else if (token == GL_POLYGON_TOKEN) {
      i += 1 + 7 * static_cast<size_t>(fb[i]);
    } else {
      i += 1;  // pass-through token and its value
    }
  }
  return strips;
}

inline std::vector<Strip> strips_in(const Capture& capture, Rgb3 c) {
  std::vector<Strip> out;
  for (const Strip& s : captured_strips(capture))
    if (same_color(s.vertices.front(), c)) out.push_back(s);
  return out;
}

// Distance in capture pixels from (x, y) to the nearest segment of a strip.
inline double distance_to_strip(double x, double y, const std::vector<ColoredVertex>& v) {
  double best = INFINITY;
  for (size_t k = 0; k + 1 < v.size(); ++k) {
    double ax = v[k].x, ay = v[k].y, dx = v[k + 1].x - ax, dy = v[k + 1].y - ay;
    double len2 = dx * dx + dy * dy;
    double s = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
    s = s < 0 ? 0 : (s > 1 ? 1 : s);
    best = std::fmin(best, std::hypot(x - (ax + s * dx), y - (ay + s * dy)));
  }
  if (v.size() == 1) best = std::hypot(x - v[0].x, y - v[0].y);
  return best;
}

inline bool all_finite(const Capture& capture) {
  for (float value : capture.buffer)
    if (!std::isfinite(value)) return false;
  return true;
}

}  // namespace test
