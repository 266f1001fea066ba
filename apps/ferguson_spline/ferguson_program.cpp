// ferguson_spline, and what ferguson_spline_early shares with it. Sections:
//   panel table, and the rows both programs share
//   display block (tangent vectors, curve, handles)
//   frame hooks (handle pick, drag, drop, highlight)
//   dispatcher cases (boundary kinds)
//   start-up parameters
// The start-up parameters come last because they name everything above.
#include "apps/ferguson_spline/ferguson_program.h"

#include <GL/gl.h>

#include <cstdlib>

#include "curves/curves_state.h"
#include "curves/ferguson.h"
#include "curves/parametrisation.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/homogeneous.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"
#include "panel/glui.h"

bool first_tangent_pending = false;
bool last_tangent_pending = false;
const FrameDescription* active_ferguson_frame = nullptr;

namespace {

// --- Panel table -----------------------------------------------------------------

const std::vector<PanelRow> ferguson_panel = [] {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_LEFT),
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "data points", &show_points),
      checkbox("DISPLAY", "tangent vectors", &show_tangents),
      checkbox("DISPLAY", "Ferguson spline", &show_curve),
      rollout(MAIN, "SETTINGS"),
      // An int spinner limited with the float call: the same clamp.
      int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
          .float_limits(5, 100).with_speed().handle_as(&subdiv_spinner),
      spinner_speed_row("SETTINGS"),
      separator("SETTINGS"),
      float_spinner("SETTINGS", "exponent", &exponent, ID_CURVE_SPINNER)
          .right().with_speed().handle_as(&exponent_spinner),
  };
  for (const PanelRow& r : boundary_condition_rows()) rows.push_back(r);
  append_rows(&rows, manipulation_rows("DATA POINT"));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_EXPORT, true));
  return rows;
}();

void add_condition_group(std::vector<PanelRow>& rows, const char* title, int* live, int id,
                         GLUI_RadioGroup** handle) {
  const char* parent = "BOUNDARY CONDITIONS";
  rows.push_back(static_text(parent, title));
  rows.push_back(static_text(parent, ""));  // an empty line sets the group below its title
  rows.push_back(radio_group(parent, live, id).handle_as(handle));
  for (const char* kind : {"natural", "quadratic", "not a knot", "Bessel", "parabola", "clamped"})
    rows.push_back(radio_button(kind));
}

// --- Display block -----------------------------------------------------------------

Vector3 tip_of(const HomogeneousPoint& end, const Vector3& tangent) {
  return {end.xw + tangent.x, end.yw + tangent.y, end.zw + tangent.z};
}

// The start vectors of the clamped ends: reversed chords of the second and
// the second-to-last segment.
Vector3 first_start_tangent() {
  const HomogeneousPoint &p1 = points[1], &p2 = points[2];
  return {p1.xw - p2.xw, p1.yw - p2.yw, p1.zw - p2.zw};
}
Vector3 last_start_tangent() {
  const HomogeneousPoint &a = points[point_count - 3], &b = points[point_count - 2];
  return {a.xw - b.xw, a.yw - b.yw, a.zw - b.zw};
}

// A clamped end chosen while fewer than three points existed gets its start
// tangent once three points exist, however they arrived (clicked or loaded).
void start_pending_tangents() {
  if (point_count < 3) return;
  if (first_tangent_pending) boundary_conditions.first_tangent = first_start_tangent();
  if (last_tangent_pending) boundary_conditions.last_tangent = last_start_tangent();
  first_tangent_pending = last_tangent_pending = false;
}

void recompute_tangents() {
  start_pending_tangents();
  compute_parameter_values_ferguson();
  solve_ferguson_tangents(point_count - 1, boundary_conditions);
}

// The tangent at every point, in the colour current when the block runs
// (the data-point colour while the points are shown).
void draw_tangent_vectors() {
  if (!show_tangents || point_count <= 2) return;
  if (glIsList(LIST_TANGENTS)) {
    glCallList(LIST_TANGENTS);
    return;
  }
  recompute_tangents();
  glNewList(LIST_TANGENTS, GL_COMPILE_AND_EXECUTE);
  glBegin(GL_LINES);
  for (int i = 0; i < point_count; ++i) {
    Vector3 tip = tip_of(points[i], tangents[i]);
    homogeneous_vertex(points[i]);
    glVertex3f(tip.x, tip.y, tip.z);
  }
  glEnd();
  glEndList();
}

// The handle's line carries PICK_NAME_NONE; only its tip is named, so a
// selection pass replaying the list reports the handle by its tip.
void draw_handle(const HomogeneousPoint& end, const Vector3& tangent, GLuint name) {
  Vector3 tip = tip_of(end, tangent);
  glBegin(GL_LINES);
  homogeneous_vertex(end);
  glVertex3f(tip.x, tip.y, tip.z);
  glEnd();
  glLoadName(name);
  glBegin(GL_POINTS);
  glVertex3f(tip.x, tip.y, tip.z);
  glEnd();
  glLoadName(PICK_NAME_NONE);
}

// The curve with the handles of its clamped ends, recorded in one list.
void draw_curve_and_handles() {
  if (!show_curve || point_count <= 2) return;
  glColor3f(1, 0.1f, 0.2f);
  glPointSize(3);
  if (glIsList(LIST_CURVE)) {
    glCallList(LIST_CURVE);
    return;
  }
  recompute_tangents();
  glNewList(LIST_CURVE, GL_COMPILE_AND_EXECUTE);
  draw_ferguson_curve();
  glColor3f(1, 0, 1);
  glPointSize(5);
  const BoundaryConditions& bc = boundary_conditions;
  if (bc.first_kind == BC_CLAMPED) draw_handle(points[0], bc.first_tangent, PICK_FIRST_HANDLE);
  if (bc.last_kind == BC_CLAMPED)
    draw_handle(points[point_count - 1], bc.last_tangent, PICK_LAST_HANDLE);
  glEndList();
}

void draw_ferguson_block() {
  draw_tangent_vectors();
  draw_curve_and_handles();
}

// --- Frame hooks -------------------------------------------------------------------

bool is_handle(int name) { return name == PICK_FIRST_HANDLE || name == PICK_LAST_HANDLE; }

// The end point a handle belongs to; the last one needs a non-empty store.
const HomogeneousPoint& end_point_of(int handle) {
  return handle == PICK_FIRST_HANDLE ? points[0] : points[point_count - 1];
}

Vector3& tangent_of(int handle) {
  return handle == PICK_FIRST_HANDLE ? boundary_conditions.first_tangent
                                     : boundary_conditions.last_tangent;
}

bool ferguson_name_counts(GLuint name) {
  return name < static_cast<GLuint>(point_count) || name == PICK_FIRST_HANDLE ||
         name == PICK_LAST_HANDLE;
}

// A handle drag starts at its end point, so the rubber band runs from
// there. The weight comes along too: a weight left over from no earlier
// drag (0) would put the band's start at infinity.
void ferguson_start_drag(int picked) {
  drag_origin = is_handle(picked) ? end_point_of(picked) : points[picked];
}

// A dragged handle sets its end's tangent to reach the cursor.
void ferguson_place_dragged(int index, const HomogeneousPoint& cursor) {
  if (is_handle(index)) {
    if (point_count == 0) return;
    const HomogeneousPoint& end = end_point_of(index);
    tangent_of(index) = {cursor.xw - end.xw, cursor.yw - end.yw, cursor.zw - end.zw};
    (index == PICK_FIRST_HANDLE ? first_tangent_pending : last_tangent_pending) = false;
  } else if (index >= 0 && index < point_count) {
    points[index] = cursor;
  }
}

// A picked handle has no coordinates of its own to show.
void ferguson_show_picked(int picked) {
  if (!is_handle(picked)) {
    show_picked_point(picked);
    return;
  }
  coord_x = coord_y = coord_z = 0.0f;
  selected_weight = 0.0f;
}

// A selected handle is marked at its tip, drawn or not. H_first reads the
// store's first element, which keeps its point after "all"; an empty store
// has no last point, so the last handle is then left unmarked.
bool ferguson_mark_position(HomogeneousPoint* at) {
  if (is_handle(selected_point)) {
    if (selected_point == PICK_LAST_HANDLE && point_count == 0) return false;
    Vector3 tip = tip_of(end_point_of(selected_point), tangent_of(selected_point));
    *at = {tip.x, tip.y, tip.z, 1.0f};
    return true;
  }
  if (selected_point < 0 || selected_point >= point_count) return false;
  *at = points[selected_point];
  return true;
}

void ferguson_after_point_added(int) { start_pending_tangents(); }

// --- Dispatcher cases --------------------------------------------------------------

// Every choice of "clamped" starts the tangent anew from the current points.
void choose_end_kind(int* kind, int condition, Vector3* tangent, bool* pending,
                     Vector3 (*start_tangent)()) {
  invalidate_display_lists();
  *kind = condition + 1;
  *pending = false;
  if (*kind != BC_CLAMPED) return;
  if (point_count >= 3) {
    *tangent = start_tangent();
  } else {
    *tangent = {0, 0, 0};
    *pending = true;
  }
}

}  // namespace

// --- Shared panel rows -------------------------------------------------------------

std::vector<PanelRow> boundary_condition_rows() {
  std::vector<PanelRow> rows = {rollout(MAIN, "BOUNDARY CONDITIONS")};
  add_condition_group(rows, "first point", &first_condition, ID_FIRST_CONDITION,
                      &first_condition_radio);
  rows.push_back(column("BOUNDARY CONDITIONS"));
  add_condition_group(rows, "last point", &last_condition, ID_LAST_CONDITION,
                      &last_condition_radio);
  return rows;
}

// --- Display and dispatcher --------------------------------------------------------

FrameDescription make_ferguson_frame(void (*axes)(float s), CadlWriter writer) {
  FrameDescription f{};
  f.draw_block = draw_ferguson_block;
  f.draw_axes = axes;
  f.cadl_writer = writer;
  f.rubber_band_color = {1, 1, 0};
  f.after_point_added = ferguson_after_point_added;
  f.place_dragged = ferguson_place_dragged;
  f.pick_name_counts = ferguson_name_counts;
  f.start_drag = ferguson_start_drag;
  f.show_picked = ferguson_show_picked;
  f.selected_mark_position = ferguson_mark_position;
  return f;
}

void on_display_ferguson() { run_display_frame(*active_ferguson_frame); }

// The generic cases already act only on a stored point, so a selected
// handle makes "X:", "Y:", "Z:" and "selected" change nothing.
void on_control_ferguson(int id) {
  BoundaryConditions& bc = boundary_conditions;
  switch (id) {
    case ID_FIRST_CONDITION:
      choose_end_kind(&bc.first_kind, first_condition, &bc.first_tangent, &first_tangent_pending,
                      first_start_tangent);
      break;
    case ID_LAST_CONDITION:
      choose_end_kind(&bc.last_kind, last_condition, &bc.last_tangent, &last_tangent_pending,
                      last_start_tangent);
      break;
    default:
      on_control(id);
      break;
  }
}

// --- Start-up parameters -------------------------------------------------------------

ProgramDescription ferguson_common_description() {
  ProgramDescription p{};
  p.window_width = 800;
  p.window_height = 600;
  p.display = on_display_ferguson;
  p.mouse = on_mouse;
  p.keyboard = on_key_ferguson;
  p.control = on_control_ferguson;
  p.start_subdiv = 50;
  p.start_show_curve = 0;
  p.start_show_points = 1;
  p.needs_tangents = true;
  p.needs_parameter_values = true;
  return p;
}

void start_ferguson_curves(const FrameDescription* frame) {
  segment_evaluator = evaluate_ferguson_segment;
  boundary_conditions.first_kind = first_condition + 1;
  boundary_conditions.last_kind = last_condition + 1;
  active_ferguson_frame = frame;
}

const FrameDescription ferguson_frame = make_ferguson_frame(draw_axes, write_cadl_file);

const ProgramDescription ferguson_program = [] {
  ProgramDescription p = ferguson_common_description();
  p.title = "<P&Q mod.> Ferguson spline";
  p.right_panel = ferguson_panel.data();
  p.right_panel_rows = static_cast<int>(ferguson_panel.size());
  p.start_mode = MODE_SPECIFY;
  p.start_mode_written = true;
  p.arming = StartArming::specify;
  p.start_spinner_speed = 0.5f;
  p.extras = [] { start_ferguson_curves(&ferguson_frame); };
  return p;
}();

int main_ferguson(int argc, char** argv) { return run_program(ferguson_program, argc, argv); }
