/*
 * Builds the panel and start-up description of the early variant and leaves the drawing to the
 * shared Overhauser code. The description points into the panel vector's storage, so the vector
 * must stay defined above it. At start-up the extras hook aims active_overhauser_frame at this
 * program's frame; from then on on_display_overhauser runs that frame, which carries the early
 * CADL writer.
 */
#include "apps/overhauser_spline_early/overhauser_early_program.h"

#include "curves/curves_state.h"
#include "curves/sampler.h"
#include "editor/panel_rows.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> overhauser_early_panel = [] {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_RIGHT),
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "control points", &show_points),
      checkbox("DISPLAY", "polyline", &show_polygon),
      checkbox("DISPLAY", "Overhauser spline", &show_curve),
      checkbox("DISPLAY", "Bessel parabola", &show_parabolas),
      rollout(MAIN, "SET"),
      separator("SET"),
      int_spinner("SET", "subdiv =", &subdiv, ID_SUBDIV)
          .int_limits(10, 5000).with_speed().handle_as(&subdiv_spinner),
      float_spinner("SET", "exponent", &exponent, ID_CURVE_SPINNER)
          .right().with_speed().handle_as(&exponent_spinner),
      spinner_speed_row("SET"),
  };
  append_rows(&rows, manipulation_rows("CONTROL POINTS"));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_EXPORT, true));
  return rows;
}();

}  // namespace

// --- Display block ---------------------------------------------------------------
const FrameDescription overhauser_early_frame = make_overhauser_frame(write_cadl_file_early);

// --- Start-up parameters -----------------------------------------------------------
// The title's guillemets are the Latin-1 bytes the window title takes.
const ProgramDescription overhauser_early_program = [] {
  // The shared values come from a function, not from a static object of the other source file, so
  // the initialisation order between the two files does not matter.
  ProgramDescription p = overhauser_common_description();
  // A hex escape swallows every hex digit that follows it. The R and the space end these two; a
  // letter from A to F in their place would not.
  p.title = "\xABRW\xBB Overhauser spline";
  p.right_panel = overhauser_early_panel.data();
  p.right_panel_rows = static_cast<int>(overhauser_early_panel.size());
  p.start_mode = MODE_NO_MANIPULATION;
  p.start_mode_written = false;
  p.arming = StartArming::nothing;
  p.start_spinner_speed = 0.05f;
  p.extras = [] {
    active_overhauser_frame = &overhauser_early_frame;
    sampler_threads = every_core();
  };
  return p;
}();

int main_overhauser_early(int argc, char** argv) {
  return run_program(overhauser_early_program, argc, argv);
}
