// A small program on the panel layer for the tests that act as a user: real
// mouse clicks and keys from xdotool, and screenshots. Whenever its layout
// has changed (and first once its panels have drawn) it prints
// "rect LABEL X Y W H" for every control (main-window pixels, origin at the
// top left; the window sits at the screen's origin), then "ready N" for
// the N-th layout. Every control callback prints
// "callback ID choice=N value=V"; "Quit" prints "translation X Y" before it
// ends the probe; a key that reaches the program's keyboard function prints
// "key K".
//
//   panel_probe clicks              rollout with a radio group, a spinner,
//                                   a button, Quit; bottom panel
//   panel_probe ferguson W H        a right panel built like the Ferguson
//                                   spline program's, in a W x H window
//   panel_probe ferguson_open W H   the same with its nested rollouts
//                                   enabled and open, taller than the window
//   panel_probe widest W H          ferguson_open with "W:" added to "set
//                                   coord." and the coordinate spinners
//                                   holding the widest values they can
//   panel_probe batch               a checkbox, a float spinner "X:" and a
//                                   button "Mark" beside a drawing that
//                                   takes HEAVY_FRAME_MS a frame, as a heavy
//                                   scene does, so that input piles up
//                                   between two frames; its callbacks print
//                                   "callback ID box=B x=X"
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "panel/glui.h"

namespace {

int main_window = 0;
int choice = 0;
float typed_value = 1.25f;
int layouts_printed = 0;
std::string last_layout;
// Frames every panel draws before the probe reports its layout: ImGui
// places some items (tables) only from the second frame on.
constexpr int FRAMES_BEFORE_READY = 4;

float rotation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float translation[3] = {0, 0, 0};

void on_control(int id) {
  std::printf("callback %d choice=%d value=%g\n", id, choice, typed_value);
  std::fflush(stdout);
}

// The drawing of the batch mode takes this long, whatever the machine.
constexpr int HEAVY_FRAME_MS = 150;
bool heavy = false;

void on_display() {
  if (heavy) usleep(HEAVY_FRAME_MS * 1000);
  glClearColor(0.1f, 0.3f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

void on_reshape(int, int) {
  int x, y, w, h;
  GLUI_Master.get_viewport_area(&x, &y, &w, &h);
  glViewport(x, y, w, h);
}

std::string layout_text() {
  std::string text;
  for (GLUI* g : GLUI_Master.subwindows()) {
    int gx, gy;
    g->get_area(&gx, &gy, nullptr, nullptr);
    for (GLUI_Control* c : g->controls()) {
      int x, y, w, h;
      c->get_drawn_rect(&x, &y, &w, &h);
      std::string label = c->label().empty() ? "-" : c->label();
      for (char& ch : label) {
        if (ch == ' ') ch = '_';
      }
      char line[160];
      std::snprintf(line, sizeof line, "rect %s %d %d %d %d\n", label.c_str(),
                    gx + x, gy + y, w, h);
      text += line;
      if (auto* s = dynamic_cast<GLUI_Spinner*>(c)) {
        s->get_drawn_text_area(&x, &y, &w, &h);
        std::snprintf(line, sizeof line, "field %s %d %d %d %d %s\n", label.c_str(),
                      gx + x, gy + y, w, h, s->drawn_text().c_str());
        text += line;
      }
    }
  }
  return text;
}

void print_layout_if_changed() {
  std::string text = layout_text();
  if (text == last_layout) return;
  last_layout = text;
  std::printf("%sready %d\n", text.c_str(), ++layouts_printed);
  std::fflush(stdout);
}

void on_idle() {
  if (glutGetWindow() != main_window) glutSetWindow(main_window);
  glutPostRedisplay();
  for (GLUI* g : GLUI_Master.subwindows()) {
    if (g->frames_drawn() < FRAMES_BEFORE_READY) return;
  }
  print_layout_if_changed();
}

void on_key(unsigned char key, int, int) {
  std::printf("key %c window=%s\n", key, glutGetWindow() == main_window ? "main" : "other");
  std::fflush(stdout);
}

void quit(int status) {
  std::printf("translation %.6f %.6f\n", translation[0], translation[1]);
  std::fflush(stdout);
  std::exit(status);
}

void build_bottom_panel() {
  GLUI* bottom = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_BOTTOM);
  bottom->set_main_gfx_window(main_window);
  bottom->add_rotation("Rotate", rotation, -1)->set_spin(0.98f);
  bottom->add_column(false);
  bottom->add_translation("Translate X", GLUI_TRANSLATION_X, &translation[0], -1)
      ->set_speed(0.05f);
  bottom->add_column(false);
  bottom->add_translation("Translate Y", GLUI_TRANSLATION_Y, &translation[1], -1)
      ->set_speed(0.05f);
}

void build_click_panel() {
  GLUI* right = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_RIGHT);
  GLUI_Rollout* rollout = right->add_rollout("CHOICE", true);
  GLUI_RadioGroup* group = right->add_radiogroup_to_panel(rollout, &choice, 8, on_control);
  right->add_radiobutton_to_group(group, "first");
  right->add_radiobutton_to_group(group, "second");
  right->add_radiobutton_to_group(group, "third");
  right->add_spinner_to_panel(rollout, "value:", GLUI_SPINNER_FLOAT, &typed_value, 9,
                              on_control);
  right->add_button("Press me", 7, on_control);
  right->add_button("Quit", 0, quit);
  right->set_main_gfx_window(main_window);
}

int batch_box = 0;
float batch_x = -6.5f;

void on_batch_control(int id) {
  std::printf("callback %d box=%d x=%g\n", id, batch_box, batch_x);
  std::fflush(stdout);
}

void build_batch_panel() {
  GLUI* right = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_RIGHT);
  right->add_checkbox_to_panel(nullptr, "axes", &batch_box, 11, on_batch_control);
  right->add_statictext_to_panel(nullptr, "elsewhere");
  right->add_spinner_to_panel(nullptr, "X:", GLUI_SPINNER_FLOAT, &batch_x, 503,
                              on_batch_control)
      ->set_alignment(GLUI_ALIGN_RIGHT);
  right->add_button("Mark", 20, on_batch_control);
  right->set_main_gfx_window(main_window);
}

// Live variables of the Ferguson-like panel, with the program's start values.
float zoom_factor = 1.0f, spinner_speed = 0.5f, exponent = 0.5f;
float coord_x = 0.0f, coord_y = 0.0f, coord_z = 0.0f, coord_w = 1.0f;
int show_axes = 0, show_points = 1, show_tangents = 0, show_curve = 0;
int subdiv = 50, first_condition = 0, last_condition = 0, mode = 0;
int animate = 0, delete_choice = 2;

GLUI_Spinner* spinner(GLUI* g, GLUI_Panel* p, const char* label, int type,
                      void* var, int id) {
  GLUI_Spinner* s = g->add_spinner_to_panel(p, label, type, var, id, on_control);
  s->set_speed(spinner_speed);
  return s;
}

void boundary_group(GLUI* g, GLUI_Panel* p, const char* title, int* var, int id) {
  g->add_statictext_to_panel(p, title);
  g->add_statictext_to_panel(p, "");
  GLUI_RadioGroup* group = g->add_radiogroup_to_panel(p, var, id, on_control);
  for (const char* name : {"natural", "quadratic", "not a knot", "Bessel",
                           "parabola", "clamped"}) {
    g->add_radiobutton_to_group(group, name);
  }
}

void build_ferguson_panel(bool open_nested, bool widest) {
  GLUI* g = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_RIGHT);
  GLUI_Rollout* zoom = g->add_rollout("ZOOM", true);
  GLUI_Spinner* factor = spinner(g, zoom, "factor:", GLUI_SPINNER_FLOAT, &zoom_factor, -1);
  factor->set_float_limits(0.001f, 10.0f);
  factor->set_alignment(GLUI_ALIGN_LEFT);
  GLUI_Rollout* display = g->add_rollout("DISPLAY", true);
  g->add_checkbox_to_panel(display, "axes", &show_axes);
  g->add_checkbox_to_panel(display, "data points", &show_points);
  g->add_checkbox_to_panel(display, "tangent vectors", &show_tangents);
  g->add_checkbox_to_panel(display, "Ferguson spline", &show_curve);
  GLUI_Rollout* settings = g->add_rollout("SETTINGS", true);
  spinner(g, settings, "subdiv =", GLUI_SPINNER_INT, &subdiv, 409)
      ->set_float_limits(5, 100);
  spinner(g, settings, "spinner speed:", GLUI_SPINNER_FLOAT, &spinner_speed, 508)
      ->set_float_limits(0.00001f, 1.0f);
  g->add_separator_to_panel(settings);
  spinner(g, settings, "exponent", GLUI_SPINNER_FLOAT, &exponent, 406)
      ->set_alignment(GLUI_ALIGN_RIGHT);
  GLUI_Rollout* bc = g->add_rollout("BOUNDARY CONDITIONS", true);
  boundary_group(g, bc, "first point", &first_condition, 509);
  g->add_column_to_panel(bc, false);
  boundary_group(g, bc, "last point", &last_condition, 510);
  GLUI_Rollout* data = g->add_rollout("DATA POINT", true);
  GLUI_RadioGroup* modes = g->add_radiogroup_to_panel(data, &mode, 401, on_control);
  for (const char* name : {"specify", "reposition", "set coordinates", "delete",
                           "no manipulation"}) {
    g->add_radiobutton_to_group(modes, name);
  }
  modes->set_int_val(0);
  g->add_separator_to_panel(data);
  g->add_checkbox_to_panel(data, "animate", &animate)->disable();
  GLUI_Rollout* set_coord = g->add_rollout_to_panel(data, "set coord.", false);
  g->add_statictext_to_panel(set_coord, "# -1");
  for (auto [label, var] : {std::pair{"X:", &coord_x}, std::pair{"Y:", &coord_y},
                            std::pair{"Z:", &coord_z}}) {
    spinner(g, set_coord, label, GLUI_SPINNER_FLOAT, var, 503)
        ->set_alignment(GLUI_ALIGN_RIGHT);
  }
  if (widest) {
    GLUI_Spinner* w = spinner(g, set_coord, "W:", GLUI_SPINNER_FLOAT, &coord_w, 503);
    w->set_float_limits(0.00001f, 100.0f);
    w->set_alignment(GLUI_ALIGN_RIGHT);
    coord_x = -1.23456775e-05f;  // "-1.23456775e-05"
    coord_y = -0.000122070305f;  // "-0.000122070305"
    coord_z = -3.40282347e+38f;  // "-3.4028235e+38"
    coord_w = 1.23456875e-05f;   // "1.23456875e-05", within the limits
  }
  set_coord->disable();
  GLUI_Rollout* del = g->add_rollout_to_panel(data, "delete", false);
  GLUI_RadioGroup* choice_group = g->add_radiogroup_to_panel(del, &delete_choice, 403, on_control);
  for (const char* name : {"selected", "all", "none"}) {
    g->add_radiobutton_to_group(choice_group, name);
  }
  del->disable();
  if (open_nested) {
    for (GLUI_Rollout* r : {set_coord, del}) {
      r->enable();
      r->open();
    }
  }
  g->add_button("Reset view", 501, on_control);
  g->add_button("Quit", 0, quit);
  g->set_main_gfx_window(main_window);
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  bool widest = argc >= 2 && std::strcmp(argv[1], "widest") == 0;
  bool open_nested = widest || (argc >= 2 && std::strcmp(argv[1], "ferguson_open") == 0);
  bool ferguson = open_nested || (argc >= 2 && std::strcmp(argv[1], "ferguson") == 0);
  int width = ferguson && argc >= 4 ? std::atoi(argv[2]) : 640;
  int height = ferguson && argc >= 4 ? std::atoi(argv[3]) : 480;
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(width, height);
  main_window = glutCreateWindow("panel probe");
  glutDisplayFunc(on_display);
  GLUI_Master.set_glutReshapeFunc(on_reshape);
  GLUI_Master.set_glutKeyboardFunc(on_key);
  GLUI_Master.set_glutSpecialFunc(nullptr);
  heavy = argc >= 2 && std::strcmp(argv[1], "batch") == 0;
  if (ferguson) {
    build_ferguson_panel(open_nested, widest);
  } else if (heavy) {
    build_batch_panel();
  } else {
    build_click_panel();
  }
  build_bottom_panel();
  GLUI_Master.set_glutIdleFunc(on_idle);
  glutMainLoop();
  return 0;
}
