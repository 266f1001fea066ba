#include "editor/callbacks.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "editor/editor_state.h"
#include "panel/glui.h"

void (*program_display)() = nullptr;
void (*program_control)(int id) = nullptr;

namespace {

void run_program_display() {
  if (program_display) program_display();
}

void mouse_common(int button, int state, int x, int y, int no_manipulation_mode,
                  void (*reset)()) {
  if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
    mouse_x = x;
    mouse_y = y;
    if (specify_armed) {
      add_point_request = 1;
    } else if (pick_armed || reposition_state) {
      pick_request = 1;
    }
    run_program_display();
  } else if (button == GLUT_LEFT_BUTTON && state == GLUT_UP) {
    if (drag_index < 0) return;
    mouse_x = x;
    mouse_y = y;
    reposition_state = REPOSITION_RELEASED;
    run_program_display();
  } else if (button == GLUT_RIGHT_BUTTON && state == GLUT_DOWN) {
    manipulation_radio->set_int_val(no_manipulation_mode);
    reset();
  }
}

void reset_common() {
  specify_armed = 0;
  pick_armed = 0;
  reposition_state = 0;
  add_point_request = 0;
  drag_index = -1;
  selected_point = -1;
  delete_choice = DELETE_NONE;
}

}  // namespace

void on_idle() {
  if (glutGetWindow() != main_window) glutSetWindow(main_window);
  glutPostRedisplay();
}

void on_mouse(int button, int state, int x, int y) {
  mouse_common(button, state, x, y, MODE_NO_MANIPULATION, reset_manipulation);
}

void on_mouse_nurbs(int button, int state, int x, int y) {
  mouse_common(button, state, x, y, NURBS_MODE_NO_MANIPULATION, reset_manipulation);
}

void on_mouse_hermite_arc(int button, int state, int x, int y) {
  mouse_common(button, state, x, y, HERMITE_MODE_NO_MANIPULATION,
               reset_manipulation_hermite_arc);
}

void on_motion(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  run_program_display();
}

// A drawing area without width or height keeps the last aspect, so the
// projection never divides by zero or collapses.
void on_reshape(int, int) {
  int x, y, w, h;
  GLUI_Master.get_viewport_area(&x, &y, &w, &h);
  glViewport(x, y, w, h);
  if (w > 0 && h > 0) aspect = static_cast<float>(static_cast<double>(w) / h);
  glutPostRedisplay();
}

void on_key(unsigned char key, int, int) {
  if (key == 27 || key == 'q') std::exit(0);
  glutPostRedisplay();
}

void on_key_ferguson(unsigned char, int, int) { glutPostRedisplay(); }

void show_coord_label() {
  std::snprintf(coord_label, sizeof coord_label, "# %d", selected_point);
  coord_label_text->set_text(coord_label);
}

void reset_manipulation() {
  reset_common();
  delete_radio->set_int_val(DELETE_NONE);
  show_coord_label();
  set_coord_rollout->disable();
  animate_checkbox->disable();
  delete_rollout->disable();
  if (set_weight_rollout) set_weight_rollout->disable();
}

void cancel_pending_requests() {
  add_point_request = 0;
  pick_request = 0;
}

void reset_manipulation_hermite_arc() {
  reset_common();
  show_coord_label();
  set_coord_rollout->disable();
  animate_checkbox->disable();
}
