// Starts the real lagrange_interpolation program in the test process (real
// window, real panels, real GL) without entering the main loop, and drives
// its callbacks directly.
#pragma once

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/lagrange_interpolation/lagrange_program.h"
#include "editor/callbacks.h"
#include "editor/frame.h"
#include "editor/editor_state.h"
#include "panel/glui.h"

namespace test {

// The drawing area in main-window pixels (origin top left, as GLUT reports
// mouse positions).
struct DrawingArea {
  int left, top, width, height;
};

inline DrawingArea drawing_area() {
  int x, y, w, h;
  GLUI_Master.get_viewport_area(&x, &y, &w, &h);
  glutSetWindow(main_window);
  int window_height = glutGet(GLUT_WINDOW_HEIGHT);
  return {x, window_height - (y + h), w, h};
}

// Lets GLUT deliver the pending reshape and display events.
inline void settle(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) glutMainLoopEvent();
  glutSetWindow(main_window);
}

// Starts a program's start-up sequence without its main loop.
inline void start(const ProgramDescription& program) {
  static char name[] = "program_test";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(program, &argc, argv);
  settle();
}

inline void start_lagrange() { start(lagrange_program); }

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

// The stored point a click at pixel p lands on: the inverse of pixel_of at
// the plane the unprojection uses, one unit in front of the view centre.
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

inline void press_left(int x, int y) { on_mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y); }
inline void release_left(int x, int y) { on_mouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y); }
inline void click_left(int x, int y) {
  press_left(x, y);
  release_left(x, y);
}
inline void press_right(int x, int y) { on_mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, x, y); }

// A click at a fraction of the drawing area.
inline void click_in_area(double fx, double fy) {
  DrawingArea a = drawing_area();
  click_left(a.left + static_cast<int>(fx * a.width), a.top + static_cast<int>(fy * a.height));
}

inline void run_frame() { program_display(); }

template <typename Control>
Control* find_control(GLUI* glui, const std::string& label) {
  for (GLUI_Control* c : glui->controls()) {
    if (c->label() == label) {
      if (auto* typed = dynamic_cast<Control*>(c)) return typed;
    }
  }
  ADD_FAILURE() << "no control labelled '" << label << "'";
  return nullptr;
}

inline void choose_mode(int mode) { manipulation_radio->simulate_user_int(mode); }

// --- Observing a frame: a capture pass whose writer records its input ------

struct Capture {
  std::vector<GLfloat> buffer;  // the GL_3D_COLOR feedback values
  int value_count = -2;
  std::string file_name;
  float scale[3] = {0, 0, 0};
};
inline Capture last_capture;

inline void record_capture(const GLfloat* buffer, int count, const char* name, float sx,
                           float sy, float sz) {
  last_capture.buffer.assign(buffer, buffer + (count > 0 ? count : 0));
  last_capture.value_count = count;
  last_capture.file_name = name;
  last_capture.scale[0] = sx;
  last_capture.scale[1] = sy;
  last_capture.scale[2] = sz;
}

// Runs one frame of `program` as a capture pass (1000 x 1000 viewport) and
// returns what its writer was handed.
inline Capture capture_frame(FrameDescription program) {
  program.cadl_writer = record_capture;
  export_request = 1;
  run_display_frame(program);
  return last_capture;
}

struct ColoredVertex {
  float x, y, z, r, g, b;
};
// The vertices of every point token (one each) or line token (two each).
inline std::vector<ColoredVertex> captured_vertices(const std::vector<GLfloat>& fb,
                                                    GLenum wanted) {
  std::vector<ColoredVertex> out;
  auto vertex = [&](size_t at) {
    return ColoredVertex{fb[at], fb[at + 1], fb[at + 2], fb[at + 3], fb[at + 4], fb[at + 5]};
  };
  for (size_t i = 0; i < fb.size();) {
    auto token = static_cast<GLenum>(fb[i++]);
    bool line = token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN;
    if (line) {
      if (wanted == GL_LINE_TOKEN) {
        out.push_back(vertex(i));
        out.push_back(vertex(i + 7));
      }
      i += 14;
    } else if (token == GL_POINT_TOKEN) {
      if (wanted == GL_POINT_TOKEN) out.push_back(vertex(i));
      i += 7;
    } else if (token == GL_POLYGON_TOKEN) {
      i += 1 + 7 * static_cast<size_t>(fb[i]);
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      i += 1;
    } else {
      i += 7;  // bitmap and pixel tokens: one vertex
    }
  }
  return out;
}

struct Rgb3 {
  float r, g, b;
};
inline bool same_color(const ColoredVertex& v, Rgb3 c) {
  constexpr float COLOR_TOLERANCE = 1e-3f;
  return std::fabs(v.r - c.r) < COLOR_TOLERANCE && std::fabs(v.g - c.g) < COLOR_TOLERANCE &&
         std::fabs(v.b - c.b) < COLOR_TOLERANCE;
}

// The vertices of one kind of token in one colour, from a captured frame.
inline std::vector<ColoredVertex> vertices_in(const Capture& capture, GLenum token, Rgb3 c) {
  std::vector<ColoredVertex> out;
  for (const ColoredVertex& v : captured_vertices(capture.buffer, token))
    if (same_color(v, c)) out.push_back(v);
  return out;
}
inline std::vector<ColoredVertex> vertices_in(const Capture& capture, GLenum token, float r,
                                             float g, float b) {
  return vertices_in(capture, token, Rgb3{r, g, b});
}

}  // namespace test
