// hermite_arc. Sections: handle store, panel table, display block,
// dispatcher cases, start-up parameters.
#include "apps/hermite_arc/hermite_arc_program.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "curves/curves_state.h"
#include "curves/hermite_arc.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/homogeneous.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "panel/glui.h"

// --- Handle store ------------------------------------------------------------------
HomogeneousPoint hermite_handles[HANDLE_COUNT] = {
    {-3, 0, 0, 1},  // H_0, start of the arc
    {-1, 3, 0, 1},  // H_1, tip of the start tangent
    {1, 1, 0, 1},   // H_2, end of the arc
    {4, -3, 0, 1},  // H_3, tip of the end tangent
};

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> hermite_arc_panel = [] {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_RIGHT),
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "Hermite arc", &show_curve),
      // Draws the same arc in Bezier form through GLU, to compare the two.
      checkbox("DISPLAY", "Bezier arc", &show_bezier_arc),
      rollout(MAIN, "SETTINGS"),
      int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
          .int_limits(10, 5000).with_speed().handle_as(&subdiv_spinner),
      spinner_speed_row("SETTINGS"),
      rollout(MAIN, "DATA POINT"),
      radio_group("DATA POINT", &manipulation_mode, ID_MANIPULATION_MODE)
          .handle_as(&manipulation_radio),
      radio_button("reposition"),
      radio_button("set coordinates"),
      radio_button("no manipulation"),
      separator("DATA POINT"),
      // Usable from the start: the program starts in "reposition".
      checkbox("DATA POINT", "animate", &animate).handle_as(&animate_checkbox),
  };
  append_rows(&rows, coordinate_rows("DATA POINT"));
  // No file buttons: the program has no point file and no export.
  append_rows(&rows, closing_rows(0, true));
  return rows;
}();

// --- Display block -----------------------------------------------------------------

// One handle as a point under its selection name (ignored outside a
// selection pass).
void draw_handle(int index) {
  glLoadName(index);
  glBegin(GL_POINTS);
  homogeneous_vertex(points[index]);
  glEnd();
}

// Drawn in the order 0, 2, 1, 3, so where handles overlap in the pick
// square the end points win over the tips.
void draw_handles() {
  glPointSize(5);
  glColor3f(1, 0, 0);
  draw_handle(0);
  draw_handle(2);
  glColor3f(1, 1, 0);
  draw_handle(1);
  draw_handle(3);
}

void draw_tangent_segments() {
  glLoadName(PICK_NAME_NONE);
  glColor3f(1, 1, 0);
  glBegin(GL_LINES);
  for (int i = 0; i < HANDLE_COUNT; ++i) homogeneous_vertex(points[i]);
  glEnd();
}

// The arc is sampled anew in every frame: there are no display lists here.
void draw_hermite_arc_block() {
  draw_handles();
  draw_tangent_segments();
  glLoadName(PICK_NAME_NONE);
  if (show_curve) {
    glColor3f(0, 0.8f, 0.9019608f);
    sample_curve_hermite_arc(1.0f);
  }
  if (show_bezier_arc) {
    glColor3f(1, 0, 1);
    Vector3 end_tangents[2];
    compute_hermite_arc_tangents(end_tangents);
    draw_hermite_arc_bezier(points, end_tangents);
  }
}

bool add_below_handle_count() { return point_count < HANDLE_COUNT; }

}  // namespace

const FrameDescription hermite_arc_frame = [] {
  FrameDescription f{};
  f.draw_block = draw_hermite_arc_block;
  f.no_manipulation_mode = HERMITE_MODE_NO_MANIPULATION;
  f.draws_data_points = false;
  f.mark_needs_show_points = false;
  f.add_allowed = add_below_handle_count;
  return f;
}();

void on_display_hermite_arc() { run_display_frame(hermite_arc_frame); }

// --- Dispatcher cases --------------------------------------------------------------

void choose_hermite_arc_mode() {
  reset_manipulation_hermite_arc();
  switch (manipulation_mode) {
    case HERMITE_MODE_REPOSITION:
      reposition_state = REPOSITION_WAITING;
      animate_checkbox->enable();
      break;
    case HERMITE_MODE_SET_COORDINATES:
      pick_armed = 1;
      set_coord_rollout->enable();
      break;
    default:
      break;
  }
}

// No delete, curve spinner, point file or export: the handles are fixed
// in number and the program writes no file.
void on_control_hermite_arc(int id) {
  switch (id) {
    case ID_RESET_VIEW:
      reset_view();
      break;
    case ID_SUBDIV:
      invalidate_display_lists();
      break;
    case ID_MANIPULATION_MODE:
      choose_hermite_arc_mode();
      break;
    case ID_SPINNER_SPEED: {
      GLUI_Spinner* const listed[] = {factor_spinner, coord_x_spinner, coord_y_spinner,
                                      coord_z_spinner, subdiv_spinner};
      apply_spinner_speed(listed, 5);
      break;
    }
    case ID_SET_COORD:
      set_selected_coordinates();
      break;
    default:
      break;
  }
}

// --- Start-up parameters -------------------------------------------------------------
const ProgramDescription hermite_arc_program = [] {
  ProgramDescription p{};
  p.title = "<P&Q mod.> Hermite arc";
  p.window_width = 800;
  p.window_height = 600;
  p.display = on_display_hermite_arc;
  p.mouse = on_mouse_hermite_arc;
  p.keyboard = on_key;
  p.control = on_control_hermite_arc;
  p.right_panel = hermite_arc_panel.data();
  p.right_panel_rows = static_cast<int>(hermite_arc_panel.size());
  p.extra_bottom_column = true;
  // The start value is "no manipulation"; start-up writes 0, "reposition".
  p.start_mode = HERMITE_MODE_NO_MANIPULATION;
  p.start_mode_written = true;
  p.arming = StartArming::reposition;
  p.start_subdiv = 100;
  p.start_spinner_speed = 0.5f;
  p.start_show_curve = 1;
  p.start_show_points = 0;
  p.fixed_points = hermite_handles;
  p.fixed_point_count = HANDLE_COUNT;
  p.extras = [] { nurbs_renderer = gluNewNurbsRenderer(); };
  return p;
}();

int main_hermite_arc(int argc, char** argv) { return run_program(hermite_arc_program, argc, argv); }
