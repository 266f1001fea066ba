#include "editor/callbacks.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <sys/select.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "editor/editor_state.h"
#include "panel/glui.h"

void (*program_display)() = nullptr;
void (*program_control)(int id) = nullptr;

namespace {

double steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleep_until_seconds(double t) {
  double left = t - steady_seconds();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

// Sleeps until input reaches the X connection or until time t.
void wait_for_x_input(double t) {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return sleep_until_seconds(t);
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return;
  double left = t - steady_seconds();
  if (left <= 0) return;
  int fd = ConnectionNumber(display);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  timeval timeout{static_cast<time_t>(left),
                  static_cast<suseconds_t>((left - static_cast<time_t>(left)) * 1e6)};
  while (select(fd + 1, &readable, nullptr, nullptr, &timeout) < 0 && errno == EINTR) {
  }
}

}  // namespace

FramePacing frame_pacing = {FALLBACK_REFRESH_PERIOD, false, steady_seconds,
                            sleep_until_seconds, wait_for_x_input};

namespace {

// What the pacing knows of the current turn of the main loop (X events,
// posted displays, idle).
bool redraw_wanted = false;  // a frame was put off to the next slot
double turn_start = 0;
int main_frames = 0;          // frames drawn by this file's paths
int main_frames_at_turn_start = 0;
int panel_frames_at_turn_start = 0;

int panel_frames() {
  int n = 0;
  for (GLUI* g : GLUI_Master.subwindows()) n += g->frames_drawn();
  return n;
}

bool frame_drawn_this_turn() { return main_frames != main_frames_at_turn_start; }

// Under the main loop a second frame in one turn waits for the next slot.
bool slot_taken() { return frame_pacing.active && frame_drawn_this_turn(); }

// Every panel shows the live variables the frame may have changed.
void post_panel_redisplays() {
  for (GLUI* g : GLUI_Master.subwindows()) glutPostWindowRedisplay(g->get_glut_window_id());
}

void run_program_display() {
  ++main_frames;
  redraw_wanted = false;
  if (program_display) program_display();
  post_panel_redisplays();
}

// A frame for what changed: now, or at the next slot when this turn has
// drawn one already.
void draw_or_defer() {
  if (slot_taken()) {
    redraw_wanted = true;
  } else {
    run_program_display();
  }
}

// Searches the X queue without taking anything from it: is a pointer move
// of the same window queued ahead of any button event? A button event keeps
// the moves before it, so a drop or a press sees the pointer where it was.
struct PendingScan {
  Window window;
  bool motion_ahead;
  bool done;
};

Bool scan_for_motion(Display*, XEvent* event, XPointer arg) {
  auto* scan = reinterpret_cast<PendingScan*>(arg);
  if (scan->done || event->xany.window != scan->window) return False;
  if (event->type == MotionNotify) {
    scan->motion_ahead = true;
    scan->done = true;
  } else if (event->type == ButtonPress || event->type == ButtonRelease) {
    scan->done = true;
  }
  return False;
}

bool later_motion_pending() {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return false;
  XEventsQueued(display, QueuedAfterReading);
  PendingScan scan{glXGetCurrentDrawable(), false, false};
  XEvent unused;
  XCheckIfEvent(display, &unused, scan_for_motion, reinterpret_cast<XPointer>(&scan));
  return scan.motion_ahead;
}

// The turn drew: the next one starts a slot later, and the input that
// comes meanwhile is taken together. Else it rests until input arrives.
void rest_until_next_turn() {
  double now = frame_pacing.now();
  if (frame_drawn_this_turn() || panel_frames() != panel_frames_at_turn_start) {
    frame_pacing.sleep_until(turn_start + frame_pacing.period);
  } else if (!redraw_wanted) {
    frame_pacing.wait_for_input(now + frame_pacing.period);
  }
  turn_start = frame_pacing.now();
  main_frames_at_turn_start = main_frames;
  panel_frames_at_turn_start = panel_frames();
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
    bool adds = add_point_request != 0;
    run_program_display();
    // The frame that adds a point shows it in red at the click; the next
    // one shows it as a data point.
    if (adds) glutPostRedisplay();
  } else if (button == GLUT_LEFT_BUTTON && state == GLUT_UP) {
    if (drag_index < 0) return;
    mouse_x = x;
    mouse_y = y;
    reposition_state = REPOSITION_RELEASED;
    run_program_display();
  } else if (button == GLUT_RIGHT_BUTTON && state == GLUT_DOWN) {
    manipulation_radio->set_int_val(no_manipulation_mode);
    reset();
    glutPostRedisplay();  // the selected mark goes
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
  frame_pacing.active = true;
  if (redraw_wanted && !slot_taken()) run_program_display();
  rest_until_next_turn();
}

void on_display() { draw_or_defer(); }

// GLX_OML_sync_control gives the rate where the display knows one.
double display_refresh_period() {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return FALLBACK_REFRESH_PERIOD;
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  if (extensions == nullptr || std::strstr(extensions, "GLX_OML_sync_control") == nullptr)
    return FALLBACK_REFRESH_PERIOD;
  auto get_rate = reinterpret_cast<Bool (*)(Display*, GLXDrawable, int32_t*, int32_t*)>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXGetMscRateOML")));
  int32_t numerator = 0, denominator = 0;
  if (get_rate == nullptr ||
      !get_rate(display, glXGetCurrentDrawable(), &numerator, &denominator) ||
      numerator <= 0 || denominator <= 0)
    return FALLBACK_REFRESH_PERIOD;
  return static_cast<double>(denominator) / numerator;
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

// Moves queued behind this one replace it: the last position is drawn.
// While a pick is pending every position gets its selection pass, so that
// the pointer passing over a point still picks it.
void on_motion(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  bool pick_pending = pick_request == 1 && drag_index < 0;
  if (pick_pending) {
    run_program_display();
  } else if (!later_motion_pending()) {
    draw_or_defer();
  }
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
