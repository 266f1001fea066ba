#include "apps/lagrange_interpolation/lagrange_program.h"

#include <vector>

#include "curves/curves_state.h"
#include "curves/lagrange.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/frame.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------
const std::vector<PanelRow> lagrange_panel = [] {
  std::vector<PanelRow> rows = {
    rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
    factor_row("ZOOM", GLUI_ALIGN_RIGHT),
    rollout(MAIN, "DISPLAY"),
    checkbox("DISPLAY", "axes", &show_axes),
    checkbox("DISPLAY", "data points", &show_points),
    checkbox("DISPLAY", "Lagrange interpolation", &show_curve),
    rollout(MAIN, "SETTINGS"),
    separator("SETTINGS"),
    int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
        .int_limits(10, 5000).with_speed().handle_as(&subdiv_spinner),
    spinner_speed_row("SETTINGS"),
    separator("SETTINGS"),
    float_spinner("SETTINGS", "exponent", &exponent, ID_CURVE_SPINNER)
        .right().with_speed().handle_as(&exponent_spinner),
  };
  append_rows(&rows, manipulation_rows("DATA POINT"));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_EXPORT, true));
  return rows;
}();

// --- Display block ---------------------------------------------------------
constexpr int LIST_CURVE = 4;

// The polynomial through all points; its colour is set outside the list,
// so a replayed list takes it too. Equal parameter values leave the
// polynomial undefined: the list then holds no curve until the next edit.
void draw_lagrange_curve() {
  if (!show_curve || point_count <= 2) return;
  glColor3f(0, 0.8f, 0.9019608f);
  if (glIsList(LIST_CURVE)) {
    glCallList(LIST_CURVE);
    return;
  }
  compute_parameter_values();
  glNewList(LIST_CURVE, GL_COMPILE_AND_EXECUTE);
  if (parameter_values_distinct()) sample_curve_segment(CURVE_STYLE_LINE_STRIP, 0.0f, 1.0f);
  glEndList();
}

}  // namespace

const FrameDescription lagrange_frame = [] {
  FrameDescription f{};
  f.cadl_writer = write_cadl_file;
  f.draw_block = draw_lagrange_curve;
  return f;
}();

void on_display_lagrange() { run_display_frame(lagrange_frame); }

// --- Start-up parameters -----------------------------------------------------
const ProgramDescription lagrange_program = [] {
  ProgramDescription p{};
  p.title = "<P&Q mod.> Lagrange interpolation";
  p.window_width = 800;
  p.window_height = 600;
  p.display = on_display_lagrange;
  p.mouse = on_mouse;
  p.keyboard = on_key;
  p.control = on_control;
  p.right_panel = lagrange_panel.data();
  p.right_panel_rows = static_cast<int>(lagrange_panel.size());
  p.start_mode = 0;
  p.start_mode_written = true;
  p.arming = StartArming::specify;
  p.start_subdiv = 50;
  p.start_spinner_speed = 0.5f;
  p.start_show_curve = 0;
  p.start_show_points = 1;
  p.needs_parameter_values = true;
  // Each sample of the polynomial costs O(n²) divisions, and the samples
  // are independent: an edit frame spreads them over every core.
  p.extras = [] {
    segment_evaluator = evaluate_lagrange;
    sampler_threads = every_core();
  };
  return p;
}();

int main_lagrange(int argc, char** argv) { return run_program(lagrange_program, argc, argv); }
