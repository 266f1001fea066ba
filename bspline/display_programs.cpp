/*
 * Builds the panel as lists of rows that each program joins in its own order, and fills in the
 * shared part of its start-up description. A row names its parent by title and carries the address
 * of the state variable it edits, so a rollout's title and the parent text of its rows must stay
 * the same. Radio buttons name no parent, so they must directly follow their group's row.
 */
#include "bspline/display_programs.h"

#include <algorithm>

#include "bspline/bspline_state.h"
#include "editor/callbacks.h"
#include "editor/panel_rows.h"

namespace {

// The weight spinners' lower limit keeps every weight sum away from zero
// unless all weights sit at it.
constexpr float MIN_WEIGHT = 0.00001f;
constexpr float MAX_WEIGHT = 100;

// Start-up copies the start points for the start-point restore: none, as
// the store is still empty after the view fit.
void copy_start_points() {
  backup_points = new HomogeneousPoint[POINT_CAPACITY];
  std::copy(points, points + point_count, backup_points);
  // restore_start_points copies back at most this many entries, so with 0 it leaves the stored
  // points as they are.
  backup_count = point_count;
}

}  // namespace

std::vector<PanelRow> bspline_zoom_and_display_rows(bool with_axes) {
  std::vector<PanelRow> rows = {
      rollout(MAIN, "ZOOM").handle_as(&zoom_rollout),
      factor_row("ZOOM", GLUI_ALIGN_RIGHT),
      rollout(MAIN, "DISPLAY"),
  };
  if (with_axes) rows.push_back(checkbox("DISPLAY", "axes", &show_axes));
  for (const PanelRow& r : {
           checkbox("DISPLAY", "control points", &show_points),
           checkbox("DISPLAY", "control polygon", &show_polygon),
           checkbox("DISPLAY", "NURBS curve", &show_curve),
           checkbox("DISPLAY", "mark nodes", &show_mark_nodes),
       })
    rows.push_back(r);
  return rows;
}

PanelRow bspline_subdiv_row(int low) {
  return int_spinner("SETTINGS", "subdiv =", &subdiv, ID_SUBDIV)
      .int_limits(low, 500).with_speed().handle_as(&subdiv_spinner);
}

// The high limit is only the starting one: a load sets new limits from the multiplicity sum,
// because the order may not exceed the number of points in the expanded polygon.
PanelRow bspline_order_row(int high) {
  return int_spinner("SETTINGS", "order:", &order, ID_ORDER)
      .int_limits(LOWEST_ORDER, high).right().with_speed().handle_as(&order_spinner);
}

// The button order gives knot_type its value, and build_knot_vector treats everything but
// KNOT_UNCLAMPED_UNIFORM as clamped. The limits -1 .. 0 of "#knot" are start limits;
// build_knot_vector computes the range k .. N - 1, for example 3 .. 5 for order 3 over 6 points.
std::vector<PanelRow> bspline_knot_rows() {
  return {
      rollout(MAIN, "KNOT"),
      static_text("KNOT", "Set type"),
      radio_group("KNOT", &knot_type, ID_KNOT_TYPE).right().handle_as(&knot_type_radio),
      radio_button("clamped, uniform"),
      radio_button("unclamped, uniform"),
      static_text("KNOT", "Modify"),
      int_spinner("KNOT", "#knot", &knot_index, ID_CURVE_SPINNER)
          .int_limits(-1, 0).with_speed().handle_as(&knot_index_spinner),
      float_spinner("KNOT", "value:", &knot_value, ID_KNOT_VALUE)
          .right().with_speed().handle_as(&knot_value_spinner),
  };
}

std::vector<PanelRow> bspline_control_point_rows(bool with_weight) {
  const char* cp = "CONTROL POINT";
  std::vector<PanelRow> rows = {
      rollout(MAIN, cp),
      radio_group(cp, &manipulation_mode, ID_MANIPULATION_MODE).handle_as(&manipulation_radio),
      radio_button("specify"),
      radio_button("reposition"),
      radio_button("set coordinates"),
      radio_button("delete"),
  };
  // GLUI numbers the buttons from 0 in the order they are added, so this row moves "no
  // manipulation" from 4 to 5. BsplineVariant::no_manipulation_mode has to agree with that.
  if (with_weight) rows.push_back(radio_button("set weight"));
  append_rows(&rows, {
      radio_button("no manipulation"),
      separator(cp),
      checkbox(cp, "animate", &animate).disable().handle_as(&animate_checkbox),
  });
  append_rows(&rows, coordinate_rows(cp));
  // The parent "set coord." is not among the rows made here, so this row stays behind those of
  // coordinate_rows.
  rows.push_back(float_spinner("set coord.", "W:", &coord_w, ID_SET_COORD)
                     .float_limits(MIN_WEIGHT, MAX_WEIGHT).right().with_speed()
                     .handle_as(&coord_w_spinner));
  if (with_weight) {
    rows.push_back(rollout(cp, "set weight").disable().handle_as(&set_weight_rollout));
    rows.push_back(float_spinner("set weight", "weight:", &weight_input, ID_WEIGHT)
                       .float_limits(MIN_WEIGHT, MAX_WEIGHT).right().with_speed()
                       .handle_as(&weight_spinner));
  }
  append_rows(&rows, delete_rows(cp));
  append_rows(&rows, closing_rows(FILE_POINTS | FILE_RESTORE | FILE_EXPORT, false));
  return rows;
}

ProgramDescription bspline_common_description() {
  ProgramDescription p{};
  p.window_width = 800;
  p.window_height = 600;
  p.keyboard = on_key;
  p.start_subdiv = 100;
  p.start_show_curve = 0;
  p.start_show_points = 1;
  p.needs_multiplicities = true;
  p.after_fit = copy_start_points;
  return p;
}
