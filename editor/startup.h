// Start-up: the one sequence every program starts through, the panel
// tables it builds the right-hand panel from, and the program's start-up
// parameters.
#pragma once

#include "editor/editor_state.h"
#include "panel/glui.h"

// --- Panel tables -----------------------------------------------------------

enum class PanelKind {
  rollout, checkbox, int_spinner, float_spinner, radio_group, radio_button,
  static_text, separator, column, button,
};
enum class PanelLimits { none, int_limits, float_limits };

// The parent of top-level rows.
constexpr const char* MAIN = "main";

// One control of a panel table. Rows are written with the makers below and
// the setting modifiers, in creation order; radio buttons join the radio
// group made last.
struct PanelRow {
  PanelKind kind;
  const char* parent;      // MAIN or the label of the enclosing rollout
  const char* label;
  void* live_variable;     // int* or float*, as the kind says
  int id;                  // ID_NONE: no callback
  PanelLimits limits = PanelLimits::none;
  float low = 0, high = 0;
  int alignment = 0;       // 0 keeps the panel's default
  bool speed = false;      // set_speed with the start value of spinner_speed
  bool disabled = false;   // disabled once the table is built
  bool closed = false;     // a top-level rollout that starts closed
  void* handle = nullptr;  // where start-up stores the control
  GLUI_CB callback = nullptr;  // buttons: replaces the program's dispatcher

  PanelRow int_limits(int lo, int hi) const;
  PanelRow float_limits(float lo, float hi) const;
  PanelRow right() const;
  PanelRow with_speed() const;
  PanelRow disable() const;
  PanelRow start_closed() const;
  PanelRow calls(GLUI_CB f) const;
  PanelRow handle_as(GLUI_Rollout** h) const;
  PanelRow handle_as(GLUI_Spinner** h) const;
  PanelRow handle_as(GLUI_Checkbox** h) const;
  PanelRow handle_as(GLUI_RadioGroup** h) const;
  PanelRow handle_as(GLUI_StaticText** h) const;
};

PanelRow rollout(const char* parent, const char* label);
PanelRow checkbox(const char* parent, const char* label, int* live);
PanelRow int_spinner(const char* parent, const char* label, int* live, int id);
PanelRow float_spinner(const char* parent, const char* label, float* live, int id);
PanelRow radio_group(const char* parent, int* live, int id);
PanelRow radio_button(const char* label);
PanelRow static_text(const char* parent, const char* text);
PanelRow separator(const char* parent);
PanelRow column(const char* parent);
PanelRow button(const char* label, int id);
PanelRow button_in(const char* parent, const char* label, int id);

// --- Program descriptions ----------------------------------------------------

enum class StartArming { nothing, specify, reposition };

struct ProgramDescription {
  const char* title;
  int window_width, window_height;
  void (*display)();
  void (*mouse)(int button, int state, int x, int y);
  void (*keyboard)(unsigned char key, int x, int y);
  GLUI_CB control;
  const PanelRow* right_panel;
  int right_panel_rows;
  bool extra_bottom_column;

  // Start values of the live variables that differ between programs.
  int start_mode;            // manipulation_mode
  bool start_mode_written;   // start-up writes 0 once the group has its buttons
  StartArming arming;
  int start_subdiv;
  float start_spinner_speed;
  int start_show_curve;
  int start_show_points;
  int start_order;

  // Arrays besides the point store (each POINT_CAPACITY elements).
  bool needs_tangents, needs_parameter_values, needs_multiplicities;
  // hermite_arc's four fixed points: they are the store and the view is
  // fitted to them. Null: an empty store and the start cube.
  HomogeneousPoint* fixed_points;
  int fixed_point_count;
  void (*extras)();          // after the store is allocated; may be null
  void (*after_fit)();       // after the view fit; may be null
};

// The eight corners of the cube from -5 to 5 the view first frames.
extern const HomogeneousPoint START_CUBE[8];

// Builds a panel table on a subwindow.
void build_panel(GLUI* glui, const PanelRow* rows, int count, GLUI_CB control,
                 const ProgramDescription& program);

// The start-up sequence up to the main loop: window, callbacks, panels,
// point store, view. Tests call it alone; run_program adds the main loop.
void start_program(const ProgramDescription& program, int* argc, char** argv);
int run_program(const ProgramDescription& program, int argc, char** argv);
