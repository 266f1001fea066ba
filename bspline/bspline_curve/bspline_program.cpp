/*
 * Assembles the B-spline curve program from the family's shared parts. The panel table, the frame
 * and the two callbacks meet in one program description, which run_program receives. The display
 * callback runs the frame and the control callback hands events to the shared dispatcher, both
 * configured by the same variant.
 */
#include "bspline/bspline_curve/bspline_program.h"

#include "bspline/dispatcher.h"
#include "bspline/display_programs.h"
#include "editor/callbacks.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> bspline_panel = [] {
  std::vector<PanelRow> rows = bspline_zoom_and_display_rows(true);
  // The braced list lives until the loop ends, so its rows are copied into the vector while they
  // still exist.
  for (const PanelRow& r : {
           rollout(MAIN, "SETTINGS"),
           bspline_subdiv_row(5),
           spinner_speed_row("SETTINGS", false),
           separator("SETTINGS"),
           bspline_order_row(3),
       })
    rows.push_back(r);
  for (const PanelRow& r : bspline_knot_rows()) rows.push_back(r);
  for (const PanelRow& r : bspline_control_point_rows(false)) rows.push_back(r);
  return rows;
}();

}  // namespace

// --- Display block ---------------------------------------------------------------
const BsplineVariant bspline_variant = {MODE_NO_MANIPULATION, 10, false};
const FrameDescription bspline_frame = make_bspline_frame(bspline_variant, draw_axes, write_cadl_file);

void on_display_bspline() { run_display_frame(bspline_frame); }

// --- Dispatcher ----------------------------------------------------------------
void on_control_bspline(int id) { bspline_control(id, bspline_variant); }

// --- Start-up parameters -----------------------------------------------------------
// Order 3 at start, within limits 2..3, although no point exists yet.
const ProgramDescription bspline_program = [] {
  ProgramDescription p = bspline_common_description();
  p.title = "<P&Q mod.> B-spline curve";
  p.display = on_display_bspline;
  p.mouse = on_mouse;
  p.control = on_control_bspline;
  // A bare pointer into the vector: the table is defined higher up so that it is already built
  // when this initialiser runs.
  p.right_panel = bspline_panel.data();
  p.right_panel_rows = static_cast<int>(bspline_panel.size());
  p.start_mode = MODE_SPECIFY;
  p.start_mode_written = false;
  p.arming = StartArming::specify;
  p.start_spinner_speed = 0.5f;
  p.start_order = 3;
  // The frame's hook for a deleted point reads the order cap through this pointer, which is null
  // until set.
  p.extras = [] { active_bspline_variant = &bspline_variant; };
  return p;
}();

int main_bspline(int argc, char** argv) { return run_program(bspline_program, argc, argv); }
