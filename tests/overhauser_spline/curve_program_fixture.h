// What the Overhauser, Catmull-Rom and Hermite-arc tests add to the
// editor's fixture: a captured frame read as coloured strips.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/startup.h"
#include "tests/editor/editor_fixture.h"

namespace test {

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
