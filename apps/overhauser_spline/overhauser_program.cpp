// overhauser_spline, and what overhauser_spline_early shares with it.
// Sections: panel table and shared rows, display block, frame, start-up
// parameters. The start-up parameters come last because they name
// everything above.
#include "apps/overhauser_spline/overhauser_program.h"

#include <GL/gl.h>

#include "curves/curves_state.h"
#include "curves/overhauser.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

// Null until a program's extras hook sets it. on_display_overhauser dereferences it, so the hook
// has to run before the first frame.
const FrameDescription* active_overhauser_frame = nullptr;

namespace {

// --- Panel table -----------------------------------------------------------------

const std::vector<PanelRow> overhauser_panel = [] {
  // Rows name their rollout by its title, so a renamed rollout needs the same new string in its
  // rows.
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_RIGHT),
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "data points", &show_points),
      checkbox("DISPLAY", "Overhauser spline", &show_curve),
      checkbox("DISPLAY", "Bessel parabola", &show_parabolas),
      rollout(MAIN, "SET"),
      separator("SET"),
      int_spinner("SET", "subdiv =", &subdiv, ID_SUBDIV)
          .int_limits(10, 5000).with_speed().handle_as(&subdiv_spinner),
      spinner_speed_row("SET"),
      separator("SET"),
      float_spinner("SET", "exponent", &exponent, ID_CURVE_SPINNER)
          .right().with_speed().handle_as(&exponent_spinner),
  };
  append_rows(&rows, manipulation_rows("DATA POINT"));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_EXPORT, true));
  return rows;
}();

// --- Display block -----------------------------------------------------------------

constexpr int LIST_PARABOLAS = 2;
// Both list ids are fixed rather than taken from glGenLists, so no other drawing in this GL
// context may use them: glNewList on a used id replaces its contents.
constexpr int LIST_CURVE = 3;

// Below four points there is no inner interval to blend on, so neither
// drawing is made.
constexpr int FEWEST_POINTS_DRAWN = 4;

// Every parabola through three consecutive points, from its first to its
// third point, in two alternating colours recorded in the list.
void draw_bessel_parabolas() {
  if (point_count < FEWEST_POINTS_DRAWN || !show_parabolas) return;
  // The list is replayed until it is deleted, so a change to the points or the exponent shows only
  // after that. Clearing the checkbox skips the list but keeps it for the next tick.
  if (glIsList(LIST_PARABOLAS)) {
    glCallList(LIST_PARABOLAS);
    return;
  }
  compute_parameter_values();
  // Draws while recording, so the frame that builds the list already shows the parabolas.
  glNewList(LIST_PARABOLAS, GL_COMPILE_AND_EXECUTE);
  // Four points give i = 0 and 1: parabolas over t_0 to t_2 and t_1 to t_3, which overlap between
  // t_1 and t_2.
  for (int i = 0; i <= point_count - 3; ++i) {
    Parabola q;
    fit_bessel_parabola(&q, i);
    if (i % 2 == 0) {
      glColor3f(0, 1, 0.5f);
    } else {
      glColor3f(0, 0.8f, 1);
    }
    // sample_curve receives only a function and a range, so the parabola reaches evaluate_parabola
    // through this global. q dies with the iteration, hence the reset to null after the loop.
    current_parabola = &q;
    sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_parabola, parameter_values[i],
                 parameter_values[i + 2]);
  }
  current_parabola = nullptr;
  glEndList();
}

// The blended curve over [t_0, t_(n-1)], its colour recorded in the list.
void draw_overhauser_curve() {
  if (point_count < FEWEST_POINTS_DRAWN || !show_curve) return;
  if (glIsList(LIST_CURVE)) {
    glCallList(LIST_CURVE);
    return;
  }
  // Needed although the parabolas compute them too: that drawing may be switched off or replayed
  // from its list.
  compute_parameter_values();
  glNewList(LIST_CURVE, GL_COMPILE_AND_EXECUTE);
  glColor3f(1, 0, 0);
  sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_overhauser, parameter_values[0],
               parameter_values[point_count - 1]);
  glEndList();
}

void draw_overhauser_block() {
  draw_bessel_parabolas();
  draw_overhauser_curve();
}

}  // namespace

// --- Frame -------------------------------------------------------------------------

FrameDescription make_overhauser_frame(CadlWriter writer) {
  FrameDescription f{};
  f.draw_block = draw_overhauser_block;
  f.cadl_writer = writer;
  return f;
}

void on_display_overhauser() { run_display_frame(*active_overhauser_frame); }

// --- Start-up parameters -------------------------------------------------------------

ProgramDescription overhauser_common_description() {
  ProgramDescription p{};
  p.window_width = 1000;
  p.window_height = 800;
  p.display = on_display_overhauser;
  p.mouse = on_mouse;
  p.keyboard = on_key;
  p.control = on_control;
  p.start_subdiv = 50;
  p.start_show_curve = 0;
  p.start_show_points = 1;
  p.needs_parameter_values = true;
  return p;
}

const FrameDescription overhauser_frame = make_overhauser_frame(write_cadl_file);

const ProgramDescription overhauser_program = [] {
  ProgramDescription p = overhauser_common_description();
  p.title = "<P&Q mod.> Overhauser spline";
  // Points into the vector's own storage, which stays valid because the vector is const and
  // static. The vector is defined earlier in this file, so it is filled before this initialiser
  // runs.
  p.right_panel = overhauser_panel.data();
  p.right_panel_rows = static_cast<int>(overhauser_panel.size());
  p.start_mode = MODE_SPECIFY;
  p.start_mode_written = true;
  p.arming = StartArming::specify;
  p.start_spinner_speed = 0.5f;
  // The bench links this program together with the early one, so the shared frame pointer is set
  // when a program starts, not by a static initialiser.
  p.extras = [] {
    active_overhauser_frame = &overhauser_frame;
    sampler_threads = every_core();
  };
  return p;
}();

int main_overhauser(int argc, char** argv) { return run_program(overhauser_program, argc, argv); }
