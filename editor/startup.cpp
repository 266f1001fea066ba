/*
 * Builds a program's window, panels and point store in one fixed sequence and then hands control
 * to freeglut. Tables of PanelRow values, made and adjusted by small functions that return copies,
 * are walked once by build_panel, which turns each row into a GLUI control and carries the open
 * radio group and the named parents along in a PanelBuild. Start values go into the shared live
 * variables before the controls tied to them exist. GL calls come after the window, and the view
 * is fitted once the store is there.
 */
#include "editor/startup.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editor/callbacks.h"
#include "editor/view.h"

const HomogeneousPoint START_CUBE[8] = {
    {-5, -5, -5, 1}, {-5, 5, -5, 1}, {-5, 5, 5, 1}, {-5, -5, 5, 1},
    {5, -5, -5, 1},  {5, 5, -5, 1},  {5, 5, 5, 1},  {5, -5, 5, 1},
};

// --- Row makers and settings ---------------------------------------------------

PanelRow PanelRow::int_limits(int lo, int hi) const {
  // Each modifier works on a copy, so a table entry can chain them on the temporary a maker
  // returns, and the row it starts from stays as it was. The limits travel as floats, exact for
  // whole numbers up to 16777216, and are cast back when the spinner is made.
  PanelRow r = *this;
  r.limits = PanelLimits::int_limits;
  r.low = static_cast<float>(lo);
  r.high = static_cast<float>(hi);
  return r;
}
PanelRow PanelRow::float_limits(float lo, float hi) const {
  PanelRow r = *this;
  r.limits = PanelLimits::float_limits;
  r.low = lo;
  r.high = hi;
  return r;
}
PanelRow PanelRow::right() const {
  PanelRow r = *this;
  r.alignment = GLUI_ALIGN_RIGHT;
  return r;
}
PanelRow PanelRow::with_speed() const {
  PanelRow r = *this;
  r.speed = true;
  return r;
}
PanelRow PanelRow::disable() const {
  PanelRow r = *this;
  r.disabled = true;
  return r;
}
PanelRow PanelRow::start_closed() const {
  PanelRow r = *this;
  r.closed = true;
  return r;
}
PanelRow PanelRow::calls(GLUI_CB f) const {
  PanelRow r = *this;
  r.callback = f;
  return r;
}

namespace {
// The pointer's type is lost here and store_handle casts it back from the control just made, so
// the handle_as overload must match the row's kind: a GLUI_Spinner** belongs on a spinner row.
PanelRow with_handle(PanelRow r, void* h) {
  r.handle = h;
  return r;
}
// Only the pointers are kept, so labels and live variables must outlive the row's use. The empty
// braces apply the defaults of the remaining fields.
PanelRow make_row(PanelKind kind, const char* parent, const char* label, void* live, int id) {
  PanelRow r{};
  r.kind = kind;
  r.parent = parent;
  r.label = label;
  r.live_variable = live;
  r.id = id;
  return r;
}
}  // namespace

PanelRow PanelRow::handle_as(GLUI_Rollout** h) const { return with_handle(*this, h); }
PanelRow PanelRow::handle_as(GLUI_Spinner** h) const { return with_handle(*this, h); }
PanelRow PanelRow::handle_as(GLUI_Checkbox** h) const { return with_handle(*this, h); }
PanelRow PanelRow::handle_as(GLUI_RadioGroup** h) const { return with_handle(*this, h); }
PanelRow PanelRow::handle_as(GLUI_StaticText** h) const { return with_handle(*this, h); }

PanelRow rollout(const char* parent, const char* label) {
  return make_row(PanelKind::rollout, parent, label, nullptr, ID_NONE);
}
PanelRow checkbox(const char* parent, const char* label, int* live) {
  return make_row(PanelKind::checkbox, parent, label, live, ID_NONE);
}
PanelRow int_spinner(const char* parent, const char* label, int* live, int id) {
  return make_row(PanelKind::int_spinner, parent, label, live, id);
}
PanelRow float_spinner(const char* parent, const char* label, float* live, int id) {
  return make_row(PanelKind::float_spinner, parent, label, live, id);
}
PanelRow radio_group(const char* parent, int* live, int id) {
  return make_row(PanelKind::radio_group, parent, nullptr, live, id);
}
PanelRow radio_button(const char* label) {
  return make_row(PanelKind::radio_button, nullptr, label, nullptr, ID_NONE);
}
PanelRow static_text(const char* parent, const char* text) {
  return make_row(PanelKind::static_text, parent, text, nullptr, ID_NONE);
}
PanelRow separator(const char* parent) {
  return make_row(PanelKind::separator, parent, nullptr, nullptr, ID_NONE);
}
PanelRow column(const char* parent) {
  return make_row(PanelKind::column, parent, nullptr, nullptr, ID_NONE);
}
PanelRow button(const char* label, int id) { return button_in(MAIN, label, id); }
PanelRow button_in(const char* parent, const char* label, int id) {
  return make_row(PanelKind::button, parent, label, nullptr, id);
}

// --- Panel construction ----------------------------------------------------------

namespace {

// Does not return: parent_of dereferences its lookup right after a call to this.
void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

template <typename Control>
void store_handle(const PanelRow& row, Control* control) {
  if (row.handle) *static_cast<Control**>(row.handle) = control;
}

// What the builder carries from one row to the next.
struct PanelBuild {
  GLUI* glui;
  GLUI_CB control;
  const ProgramDescription* program;
  // Keyed by label text, not by pointer. A rollout whose label repeats an earlier one takes over
  // the entry, so later rows land in the newer one.
  std::map<std::string, GLUI_Panel*> parents;
  // Set from a radio group's row until finish_group; null means no group is open.
  GLUI_RadioGroup* group = nullptr;
  PanelRow group_row{};
  std::vector<GLUI_Control*> to_disable;
};

GLUI_CB callback_for(const PanelBuild& b, int id) { return id == ID_NONE ? nullptr : b.control; }

// A row without a parent counts as top-level. A rollout must stand earlier in the table than the
// rows that name it, as only built rollouts are in the map.
GLUI_Panel* parent_of(const PanelBuild& b, const PanelRow& row) {
  auto found = b.parents.find(row.parent ? row.parent : MAIN);
  if (found == b.parents.end()) fail("panel table names an unknown parent");
  return found->second;
}

void apply_spinner_settings(const PanelBuild& b, const PanelRow& row, GLUI_Spinner* s) {
  if (row.limits == PanelLimits::int_limits) {
    // Clamping stops at the ends instead of wrapping round: with limits 1 to 10, a step up from 10
    // stays at 10.
    s->set_int_limits(static_cast<int>(row.low), static_cast<int>(row.high), GLUI_LIMIT_CLAMP);
  } else if (row.limits == PanelLimits::float_limits) {
    s->set_float_limits(row.low, row.high, GLUI_LIMIT_CLAMP);
  }
  if (row.alignment) s->set_alignment(row.alignment);
  if (row.speed) s->set_speed(b.program->start_spinner_speed);
}

GLUI_Control* create_control(PanelBuild& b, const PanelRow& row) {
  GLUI* glui = b.glui;
  switch (row.kind) {
    case PanelKind::rollout: {
      GLUI_Panel* parent = parent_of(b, row);
      // Only a top-level rollout honours start_closed; a nested one is passed 0 and starts closed
      // either way.
      GLUI_Rollout* r = parent == glui->main_panel()
                            ? glui->add_rollout(row.label, !row.closed, GLUI_PANEL_EMBOSSED)
                            : glui->add_rollout_to_panel(parent, row.label, 0, GLUI_PANEL_EMBOSSED);
      b.parents[row.label] = r;
      store_handle(row, r);
      return r;
    }
    case PanelKind::checkbox: {
      GLUI_Checkbox* c = glui->add_checkbox_to_panel(parent_of(b, row), row.label,
                                                     static_cast<int*>(row.live_variable),
                                                     row.id, callback_for(b, row.id));
      store_handle(row, c);
      return c;
    }
    case PanelKind::int_spinner:
    case PanelKind::float_spinner: {
      // live_variable is an untyped pointer, so this type is what tells GLUI whether to read and
      // write an int or a float through it.
      int type = row.kind == PanelKind::int_spinner ? GLUI_SPINNER_INT : GLUI_SPINNER_FLOAT;
      GLUI_Spinner* s = glui->add_spinner_to_panel(parent_of(b, row), row.label, type,
                                                   row.live_variable, row.id,
                                                   callback_for(b, row.id));
      apply_spinner_settings(b, row, s);
      store_handle(row, s);
      return s;
    }
    case PanelKind::radio_group:
      b.group = glui->add_radiogroup_to_panel(parent_of(b, row),
                                              static_cast<int*>(row.live_variable), row.id,
                                              callback_for(b, row.id));
      b.group_row = row;
      store_handle(row, b.group);
      return b.group;
    case PanelKind::radio_button:
      if (!b.group) fail("panel table has a radio button outside a group");
      return glui->add_radiobutton_to_group(b.group, row.label);
    case PanelKind::static_text: {
      GLUI_StaticText* t = glui->add_statictext_to_panel(parent_of(b, row), row.label);
      store_handle(row, t);
      return t;
    }
    case PanelKind::separator:
      return glui->add_separator_to_panel(parent_of(b, row));
    case PanelKind::column:
      return glui->add_column_to_panel(parent_of(b, row), false);
    case PanelKind::button: {
      // Unlike the other kinds with callbacks, a button does not go through callback_for: with
      // ID_NONE it still calls the dispatcher.
      GLUI_CB callback = row.callback ? row.callback : b.control;
      GLUI_Panel* parent = parent_of(b, row);
      return parent == glui->main_panel()
                 ? glui->add_button(row.label, row.id, callback)
                 : glui->add_button_to_panel(parent, row.label, row.id, callback);
    }
  }
  return nullptr;
}

// Needs b.group still set, so finish_group calls it before clearing the group. With
// start_mode_written, 0 replaces the value set_start_values stored: a start_mode of 2 ends up as
// 0, in the variable and the buttons alike.
void set_start_mode(const PanelBuild& b) {
  const ProgramDescription& program = *b.program;
  if (program.start_mode_written) {
    manipulation_mode = 0;
    b.group->set_int_val(0);
  }
  if (program.arming == StartArming::specify) specify_armed = 1;
  if (program.arming == StartArming::reposition) reposition_state = REPOSITION_WAITING;
}

// Settings of a radio group wait for its buttons; the manipulation group
// then gets the program's start mode.
void finish_group(PanelBuild& b) {
  if (b.group_row.alignment) b.group->set_alignment(b.group_row.alignment);
  if (b.group_row.live_variable == &manipulation_mode) set_start_mode(b);
  // Keeps the group from being finished twice and makes a later stray radio button fail.
  b.group = nullptr;
}

void build_bottom_panel(const ProgramDescription& program) {
  GLUI_Rotation* rotate = bottom_glui->add_rotation("Rotate", rotation, ID_NONE, nullptr);
  rotate->set_spin(0.98f);
  bottom_glui->add_column(false);
  GLUI_Translation* tx = bottom_glui->add_translation("Translate X", GLUI_TRANSLATION_X,
                                                      &translation[0], ID_NONE, nullptr);
  tx->set_speed(0.05f);
  bottom_glui->add_column(false);
  GLUI_Translation* ty = bottom_glui->add_translation("Translate Y", GLUI_TRANSLATION_Y,
                                                      &translation[1], ID_NONE, nullptr);
  ty->set_speed(0.05f);
  if (program.extra_bottom_column) bottom_glui->add_column(false);
}

// Runs before the panels are built, because GLUI takes a control's first value from its live
// variable when the control is added.
void set_start_values(const ProgramDescription& program) {
  manipulation_mode = program.start_mode;
  subdiv = program.start_subdiv;
  spinner_speed = program.start_spinner_speed;
  show_curve = program.start_show_curve;
  show_points = program.start_show_points;
  order = program.start_order;
}

// Holds up to 27 characters and the terminator; longer text is cut. The buffer is writable and
// belongs to the caller.
char* name_buffer(const char* text) {
  char* buffer = new char[28];
  std::snprintf(buffer, 28, "%s", text);
  return buffer;
}

void allocate_store(const ProgramDescription& program) {
  // The fixed array is used in place, not copied, so edits through points change it. The early
  // return also skips the extra arrays, whatever the needs_ flags say.
  if (program.fixed_points) {
    points = program.fixed_points;
    point_count = program.fixed_point_count;
    return;
  }
  points = new HomogeneousPoint[POINT_CAPACITY];
  point_count = 0;
  if (program.needs_tangents) tangents = new Vector3[POINT_CAPACITY];
  if (program.needs_parameter_values) parameter_values = new float[POINT_CAPACITY];
  if (program.needs_multiplicities) multiplicities = new int[POINT_CAPACITY];
}

}  // namespace

void build_panel(GLUI* glui, const PanelRow* rows, int count, GLUI_CB control,
                 const ProgramDescription& program) {
  PanelBuild b{glui, control, &program, {{MAIN, glui->main_panel()}}, nullptr, {}, {}};
  for (int i = 0; i < count; ++i) {
    const PanelRow& row = rows[i];
    // Any row other than a radio button closes the open group, so buttons must directly follow
    // their group. For group, button, button, separator, the group is finished just before the
    // separator is made.
    if (b.group && row.kind != PanelKind::radio_button) finish_group(b);
    GLUI_Control* made = create_control(b, row);
    if (row.disabled) b.to_disable.push_back(made);
  }
  // A table that ends in radio buttons has no later row to close the group.
  if (b.group) finish_group(b);
  for (GLUI_Control* c : b.to_disable) c->disable();
}

void start_program(const ProgramDescription& program, int* argc, char** argv) {
  set_start_values(program);
  // freeglut must be initialised before the display mode is set. It stops
  // the program with one line on standard error when it cannot open the
  // display or create a window.
  glutInit(argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowPosition(50, 50);
  glutInitWindowSize(program.window_width, program.window_height);
  main_window = glutCreateWindow(program.title);
  glutDisplayFunc(on_display);
  program_display = program.display;
  frame_pacing.period = display_refresh_period();
  program_control = program.control;
  // These handlers go through GLUI_Master because GLUI needs the same events for its subwindows
  // and passes on those meant for the main window.
  GLUI_Master.set_glutReshapeFunc(on_reshape);
  GLUI_Master.set_glutKeyboardFunc(program.keyboard);
  GLUI_Master.set_glutSpecialFunc(nullptr);
  GLUI_Master.set_glutMouseFunc(program.mouse);
  glutMotionFunc(on_motion);
  glEnable(GL_DEPTH_TEST);
  export_name = name_buffer("kep");
  point_file_name = name_buffer("Bezier_curve");
  std::printf("GLUI version: %3.2f\n", GLUI_Master.get_version());
  std::fflush(stdout);

  right_glui = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_RIGHT);
  build_panel(right_glui, program.right_panel, program.right_panel_rows, program.control, program);
  right_glui->set_main_gfx_window(main_window);
  bottom_glui = GLUI_Master.create_glui_subwindow(main_window, GLUI_SUBWINDOW_BOTTOM);
  bottom_glui->set_main_gfx_window(main_window);
  build_bottom_panel(program);
  GLUI_Master.set_glutIdleFunc(on_idle);

  // The callbacks registered above are in place before the store is, which works because freeglut
  // delivers events only from its main loop.
  allocate_store(program);
  if (program.extras) program.extras();
  if (program.fixed_points) {
    fit_view_to_points(program.fixed_points, program.fixed_point_count);
  } else {
    fit_view_to_points(START_CUBE, 8);
  }
  if (program.after_fit) program.after_fit();
}

int run_program(const ProgramDescription& program, int argc, char** argv) {
  // The address is passed because glutInit removes the arguments it recognises and lowers the
  // count.
  start_program(program, &argc, argv);
  glutMainLoop();
  return 0;
}
