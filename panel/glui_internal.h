// Internals of the panel layer shared by its source files: the state of one
// panel subwindow and the sizes of the layout.
#pragma once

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

  // ImGui 1.86 only sees the state of a button or key at NewFrame: a press
  // and release delivered in one event batch would be lost. A release that
  // arrives before a frame has seen its press is held back to the next one.
  bool mouse_down_unseen[3] = {};
  bool mouse_release_held[3] = {};
  std::vector<int> keys_down_unseen;   // ImGui KeysDown indices
  std::vector<int> key_releases_held;  // ImGui KeysDown indices
  bool drop_focus = false;   // the pointer left: end a text edit (applies it)
  bool wants_text = false;   // a text field had the keyboard in the last frame

  void draw_frame();
  void request_frames();

  // Draws the controls of a panel (in glui_draw.cpp).
  static void draw_children(GLUI_Panel* panel);
};

// Reaches a panel's internal state from the layer's own free functions.
struct GLUI_Access {
  static GLUI::Impl* impl(const GLUI* g) { return g->impl_; }
};
