// Internals of the panel layer shared by its source files: the state of one
// panel subwindow and the sizes of the layout.
#pragma once

#include <deque>
#include <vector>

#include "panel/glui.h"

struct ImGuiContext;

// Width of a right panel: wide enough for the longest label with its
// spinner field ("spinner speed:") and for two radio columns side by side.
constexpr int RIGHT_PANEL_WIDTH = 240;
// Height of a bottom panel: the "Rotate" ball with its label below.
constexpr int BOTTOM_PANEL_HEIGHT = 112;

// Frames a panel keeps redrawing after an input event, so that ImGui's
// press / release / deactivation sequence finishes without an idle loop.
constexpr int SETTLE_FRAMES = 4;

// Frames one display may run to drain the input queue; what is left waits
// for the next display, so a flood of events cannot stall the window.
constexpr int MAX_FRAMES_PER_DISPLAY = 64;

// One input event of a panel's subwindow, as GLUT delivered it.
struct PanelInput {
  enum Kind { BUTTON, MOTION, WHEEL, LEAVE, KEY, SPECIAL_KEY };
  Kind kind = MOTION;
  int code = 0;       // GLUT button, character, special key, wheel direction
  bool down = false;  // BUTTON, KEY, SPECIAL_KEY: pressed or released
  int x = 0, y = 0;   // pointer position in the subwindow
  int modifiers = 0;  // glutGetModifiers() of a key event
};

struct GLUI::Impl {
  int window = 0;          // the panel's GLUT subwindow
  int parent_window = 0;   // the main window it is docked in
  int position = 0;        // GLUI_SUBWINDOW_RIGHT or GLUI_SUBWINDOW_BOTTOM
  int main_gfx_window = 0; // made current while a control's callback runs
  ImGuiContext* imgui = nullptr;
  GLUI_Panel* main_panel = nullptr;
  std::vector<GLUI_Control*> controls;  // creation order, main panel excluded
  int frames = 0;
  int last_frame_ms = -1;
  int frames_to_settle = 0;
  int x = 0, y = 0, w = 1, h = 1;  // placement in the parent, GLUT pixels

  // ImGui 1.86 has no input queue: it sees only the state of a button or
  // key at NewFrame, so two clicks (or a press and its release) that GLUT
  // delivers between two frames would count once or not at all. The
  // forwarders queue every event here; each ImGui frame takes the pointer
  // moves and at most one press or release from the front, and a display
  // runs frames until the queue is empty.
  std::deque<PanelInput> input;
  bool drop_focus = false;   // the pointer left: end a text edit (applies it)
  // A text field had the keyboard at the end of the last frame: keys go to
  // it, else to the program's keyboard function.
  bool wants_text = false;
  bool text_field_active = false;  // set by the painter during a frame

  void queue_input(const PanelInput& event);
  // Applies the queued events of one frame.
  void feed_input();
  // One ImGui frame (new frame, the controls, render), not yet shown.
  void run_frame();
  void draw_frame();
  void request_frames();

  // Draws the controls of a panel (in glui_draw.cpp).
  static void draw_children(GLUI_Panel* panel);
};

// Reaches a panel's internal state from the layer's own free functions.
struct GLUI_Access {
  static GLUI::Impl* impl(const GLUI* g) { return g->impl_; }
};
