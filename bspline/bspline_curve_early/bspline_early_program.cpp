/*
 * Assembles the early edition from the same shared display, dispatcher and common description as
 * the family's other programs. What differs is held here as data: the panel rows, the variant, the
 * axes and CADL functions given to the frame, and the start values.
 */
#include "bspline/bspline_curve_early/bspline_early_program.h"

#include "bspline/dispatcher.h"
#include "bspline/display_programs.h"
#include "editor/callbacks.h"
#include "editor/panel_rows.h"
#include "editor/view.h"
#include "export/cadl_export.h"

namespace {

// --- Panel table -----------------------------------------------------------------
const std::vector<PanelRow> bspline_early_panel = [] {
  std::vector<PanelRow> rows = bspline_zoom_and_display_rows(false);
  for (const PanelRow& r : {
           rollout(MAIN, "SETTINGS"),
           bspline_order_row(2),
           separator("SETTINGS"),
           bspline_subdiv_row(2),
           spinner_speed_row("SETTINGS", false),
       })
    rows.push_back(r);
  for (const PanelRow& r : bspline_knot_rows()) rows.push_back(r);
  for (const PanelRow& r : bspline_control_point_rows(false)) rows.push_back(r);
  return rows;
}();

}  // namespace

// --- Display block ---------------------------------------------------------------
// No control turns the axes on; the labelled ones are this edition's.
const BsplineVariant bspline_early_variant = {MODE_NO_MANIPULATION, 8, false};
const FrameDescription bspline_early_frame =
    make_bspline_frame(bspline_early_variant, draw_axes_labelled, write_cadl_file_early);

void on_display_bspline_early() { run_display_frame(bspline_early_frame); }

// --- Dispatcher ----------------------------------------------------------------
void on_control_bspline_early(int id) { bspline_control(id, bspline_early_variant); }

// --- Start-up parameters -----------------------------------------------------------
// The title's guillemets are the Latin-1 bytes the window title takes.
const ProgramDescription bspline_early_program = [] {
  ProgramDescription p = bspline_common_description();
  // A hex escape runs on to the first character that is no hex digit. R and the space end these
  // two; a letter from A to F there would be absorbed into the number.
  p.title = "\xABRW\xBB B-spline curve";
  p.display = on_display_bspline_early;
  p.mouse = on_mouse;
  p.control = on_control_bspline_early;
  p.right_panel = bspline_early_panel.data();
  p.right_panel_rows = static_cast<int>(bspline_early_panel.size());
  p.start_mode = MODE_NO_MANIPULATION;
  p.start_mode_written = false;
  p.arming = StartArming::nothing;
  p.start_spinner_speed = 0.05f;
  // The lowest order admitted: the curve starts as straight segments.
  p.start_order = 2;
  // Deleting a picked point reads the cap of 8 through this pointer: with 12 copies left the order
  // may reach 8, with 5 left only 5.
  p.extras = [] { active_bspline_variant = &bspline_early_variant; };
  return p;
}();

int main_bspline_early(int argc, char** argv) {
  return run_program(bspline_early_program, argc, argv);
}
