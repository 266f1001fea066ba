// What nurbs_curve, bspline_curve and bspline_curve_early share beside the
// display and the dispatcher: the rows of their panels and the common part
// of their start-up parameters. Each program brings its own table from
// these rows, its title, start mode, speed and order.
#pragma once

#include <vector>

#include "editor/startup.h"

// "ZOOM" and "DISPLAY"; bspline_curve_early has no "axes" checkbox.
std::vector<PanelRow> bspline_zoom_and_display_rows(bool with_axes);
// The three spinners of "SETTINGS", which each program orders itself.
PanelRow bspline_subdiv_row(int low);
PanelRow bspline_order_row(int high);
// "KNOT": the knot type, "#knot" and "value:".
std::vector<PanelRow> bspline_knot_rows();
// "CONTROL POINT" with "animate", "set coord.", "set weight" (nurbs_curve
// only) and "delete", then "FILE" (save, load, restore, export) and
// "Reset view".
std::vector<PanelRow> bspline_control_point_rows(bool with_weight);

// Window, keyboard, start values, the multiplicities and the start-point
// copy; each program sets the rest.
ProgramDescription bspline_common_description();
