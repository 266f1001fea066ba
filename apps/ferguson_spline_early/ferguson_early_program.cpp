/*
 * Builds a panel table, a frame and a start-up description, then hands the description to
 * run_program. The display and control callbacks come from ferguson_common_description, so this
 * program differs through its data alone. The frame reaches on_display_ferguson through
 * active_ferguson_frame, which the extras hook sets.
 */
#include "apps/ferguson_spline_early/ferguson_early_program.h"

#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> ferguson_early_panel = [] {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "DISPLAY"),
      checkbox("DISPLAY", "axes", &show_axes),
      checkbox("DISPLAY", "data points", &show_points),
      checkbox("DISPLAY", "polygon", &show_polygon),
      checkbox("DISPLAY", "tangent vectors", &show_tangents),
      checkbox("DISPLAY", "Ferguson spline", &show_curve),
      rollout(MAIN, "DISPLAY STYLE").handle_as(&zoom_rollout),
      static_text("DISPLAY STYLE", "ZOOM"),
      factor_row("DISPLAY STYLE", GLUI_ALIGN_LEFT),
  };
  // These rows bind the same condition variables and radio handles as in ferguson_panel, so
  // on_control_ferguson handles them unchanged.
  for (const PanelRow& r : boundary_condition_rows()) rows.push_back(r);
  for (const PanelRow& r : {
           rollout(MAIN, "SETTINGS"),
           // An int spinner limited with the float call: the same clamp.
           int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
               .float_limits(5, 100).with_speed().handle_as(&subdiv_spinner),
           float_spinner("SETTINGS", "exponent", &exponent, ID_CURVE_SPINNER)
               .right().with_speed().handle_as(&exponent_spinner),
           spinner_speed_row("SETTINGS"),
       })
    rows.push_back(r);
  append_rows(&rows, manipulation_rows("CONTROL POINTS"));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_EXPORT, true));
  return rows;
}();

}  // namespace

// --- Display block ---------------------------------------------------------------
const FrameDescription ferguson_early_frame =
    make_ferguson_frame(draw_axes_labelled, write_cadl_file_early);

// --- Start-up parameters -----------------------------------------------------------
// The title's guillemets are the Latin-1 bytes the window title takes.
const ProgramDescription ferguson_early_program = [] {
  ProgramDescription p = ferguson_common_description();
  // A hex escape runs on over every hex digit: "\xAB" ends here only because R is none, and "\xBB"
  // because a space follows.
  p.title = "\xABRW\xBB Ferguson spline";
  // Points into the vector's own storage, so the panel must stay defined above this description
  // and never grow afterwards.
  p.right_panel = ferguson_early_panel.data();
  p.right_panel_rows = static_cast<int>(ferguson_early_panel.size());
  p.start_mode = MODE_NO_MANIPULATION;
  p.start_mode_written = false;
  p.arming = StartArming::nothing;
  p.start_spinner_speed = 0.05f;
  // Without this call active_ferguson_frame stays null, and on_display_ferguson dereferences it.
  p.extras = [] { start_ferguson_curves(&ferguson_early_frame); };
  return p;
}();

int main_ferguson_early(int argc, char** argv) {
  return run_program(ferguson_early_program, argc, argv);
}
