// Starts the real lagrange_interpolation program in the test process (real
// window, real panels, real GL) without entering the main loop, and drives
// its callbacks directly.
#pragma once

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>

#include "apps/lagrange_interpolation/lagrange_program.h"
#include "editor/callbacks.h"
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

inline void start_lagrange() {
  static char name[] = "lagrange_interpolation";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(lagrange_program, &argc, argv);
  settle();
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

}  // namespace test
