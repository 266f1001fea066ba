/*
 * Puts together the panel, display frame and control callback of the program and passes them to
 * run_program as one description. The constants are built before main in the order they are
 * written, and nurbs_program reads the panel's address and size, so nurbs_panel must stay above
 * it.
 */
#include "bspline/nurbs_curve/nurbs_program.h"

#include "bspline/dispatcher.h"
#include "bspline/display_programs.h"
#include "editor/callbacks.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> nurbs_panel = [] {
  std::vector<PanelRow> rows = bspline_zoom_and_display_rows(true);
  for (const PanelRow& r : {
           rollout(MAIN, "SETTINGS"),
           separator("SETTINGS"),
           bspline_subdiv_row(5),
           spinner_speed_row("SETTINGS", false),
           separator("SETTINGS"),
           bspline_order_row(2),
       })
    rows.push_back(r);
  for (const PanelRow& r : bspline_knot_rows()) rows.push_back(r);
  for (const PanelRow& r : bspline_control_point_rows(true)) rows.push_back(r);
  return rows;
}();

}  // namespace

// --- Display block ---------------------------------------------------------------
const BsplineVariant nurbs_variant = {NURBS_MODE_NO_MANIPULATION, 8, true};
// The frame and on_control_nurbs both receive nurbs_variant, so display and dispatcher agree on
// the last mode button and the order cap of 8.
const FrameDescription nurbs_frame = make_bspline_frame(nurbs_variant, draw_axes, write_cadl_file);

void on_display_nurbs() { run_display_frame(nurbs_frame); }

// --- Dispatcher ----------------------------------------------------------------
void on_control_nurbs(int id) { bspline_control(id, nurbs_variant); }

// --- Start-up parameters -----------------------------------------------------------
const ProgramDescription nurbs_program = [] {
  ProgramDescription p = bspline_common_description();
  p.title = "<P&Q mod.> NURBS curve";
  p.display = on_display_nurbs;
  p.mouse = on_mouse_nurbs;
  p.control = on_control_nurbs;
  // Only a pointer into nurbs_panel is kept, so the vector must not change size afterwards.
  p.right_panel = nurbs_panel.data();
  p.right_panel_rows = static_cast<int>(nurbs_panel.size());
  p.start_mode = MODE_SPECIFY;
  p.start_mode_written = false;
  p.arming = StartArming::specify;
  p.start_spinner_speed = 0.5f;
  // Matches bspline_order_row(2), whose high limit of 2 leaves 2 as the only order at the start.
  p.start_order = 2;
  // The frame hooks find their variant through this global, so it has to be set before the first
  // frame is drawn.
  p.extras = [] { active_bspline_variant = &nurbs_variant; };
  return p;
}();

int main_nurbs(int argc, char** argv) { return run_program(nurbs_program, argc, argv); }
