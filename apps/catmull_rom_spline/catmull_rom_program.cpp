// catmull_rom_spline. Sections: panel table, display block, dispatcher
// cases, start-up parameters.
#include "apps/catmull_rom_spline/catmull_rom_program.h"

#include <GL/gl.h>

#include <vector>

#include "curves/catmull_rom.h"
#include "curves/curves_state.h"
#include "curves/sampler.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/homogeneous.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "panel/glui.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> catmull_rom_panel = [] {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_RIGHT),
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "data points", &show_points),
      checkbox("DISPLAY", "tangent", &show_tangents),
      checkbox("DISPLAY", "Catmull-Rom spline", &show_curve),
      rollout(MAIN, "SETTINGS"),
      int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
          .int_limits(10, 5000).with_speed().handle_as(&subdiv_spinner),
      spinner_speed_row("SETTINGS"),
      separator("SETTINGS"),
      // A float spinner limited with the int call: the same clamp.
      float_spinner("SETTINGS", "tau", &tau, ID_CURVE_SPINNER)
          .int_limits(0, 10).right().with_speed().handle_as(&tau_spinner),
  };
  append_rows(&rows, manipulation_rows("DATA POINT"));
  // No export: the program writes no CADL file.
  append_rows(&rows, closing_rows(FILE_POINTS, true));
  return rows;
}();

// --- Display block -----------------------------------------------------------------

constexpr int LIST_TANGENTS = 2;
constexpr int LIST_CURVE = 3;

// Two points have no inner tangent; the block draws from the third on.
constexpr int FEWEST_POINTS_DRAWN = 3;

// From every point to the tip of its tangent, the colour recorded in the list.
void draw_tangent_lines() {
  if (!show_tangents) return;
  if (glIsList(LIST_TANGENTS)) {
    glCallList(LIST_TANGENTS);
    return;
  }
  glNewList(LIST_TANGENTS, GL_COMPILE_AND_EXECUTE);
  glBegin(GL_LINES);
  glColor3f(0.8f, 0.8f, 0.8f);
  for (int i = 0; i < point_count; ++i) {
    const HomogeneousPoint& p = points[i];
    homogeneous_vertex(p);
    glVertex3f(p.xw + tangents[i].x, p.yw + tangents[i].y, p.zw + tangents[i].z);
  }
  glEnd();
  glEndList();
}

// The whole curve over [0, n-1]: "subdiv =" samples in all, not per segment.
void draw_catmull_rom_curve() {
  if (!show_curve) return;
  if (glIsList(LIST_CURVE)) {
    glCallList(LIST_CURVE);
    return;
  }
  glNewList(LIST_CURVE, GL_COMPILE_AND_EXECUTE);
  glColor3f(1, 0.25f, 0.2f);
  sample_curve_segment(CURVE_STYLE_LINE_STRIP, 0, point_count - 1.0f);
  glEndList();
}

// The tangents are recomputed in every frame, replayed lists or not; every
// change of a point or of "tau" deletes the lists, so they stay in step.
void draw_catmull_rom_block() {
  if (point_count < FEWEST_POINTS_DRAWN) return;
  compute_catmull_rom_tangents();
  draw_tangent_lines();
  glLoadName(PICK_NAME_NONE);
  draw_catmull_rom_curve();
}

}  // namespace

const FrameDescription catmull_rom_frame = [] {
  FrameDescription f{};
  f.draw_block = draw_catmull_rom_block;
  return f;
}();

void on_display_catmull_rom() { run_display_frame(catmull_rom_frame); }

// --- Dispatcher cases --------------------------------------------------------------

// The generic dispatcher without the export, "tau" sped in the place of
// "exponent".
void on_control_catmull_rom(int id) {
  switch (id) {
    case ID_EXPORT_CADL:
      break;
    case ID_SPINNER_SPEED: {
      GLUI_Spinner* const listed[] = {factor_spinner,  subdiv_spinner,  tau_spinner,
                                      coord_x_spinner, coord_y_spinner, coord_z_spinner};
      apply_spinner_speed(listed, 6);
      break;
    }
    default:
      on_control(id);
      break;
  }
}

// --- Start-up parameters -------------------------------------------------------------
const ProgramDescription catmull_rom_program = [] {
  ProgramDescription p{};
  p.title = "<P&Q mod.> Catmull_Rom spline";
  p.window_width = 1000;
  p.window_height = 800;
  p.display = on_display_catmull_rom;
  p.mouse = on_mouse;
  p.keyboard = on_key;
  p.control = on_control_catmull_rom;
  p.right_panel = catmull_rom_panel.data();
  p.right_panel_rows = static_cast<int>(catmull_rom_panel.size());
  // The start value of manipulation_mode is "no manipulation"; start-up
  // writes "specify" once the group has its buttons.
  p.start_mode = MODE_NO_MANIPULATION;
  p.start_mode_written = true;
  p.arming = StartArming::specify;
  p.start_subdiv = 100;
  p.start_spinner_speed = 0.5f;
  p.start_show_curve = 0;
  p.start_show_points = 1;
  p.needs_tangents = true;
  p.extras = [] { segment_evaluator = evaluate_catmull_rom; };
  return p;
}();

int main_catmull_rom(int argc, char** argv) { return run_program(catmull_rom_program, argc, argv); }
