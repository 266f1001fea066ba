#include "bspline/dispatcher.h"

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "bspline/point_file.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/editor_state.h"
#include "editor/point_file_format.h"
#include "panel/glui.h"

namespace {

bool point_selected() { return selected_point >= 0 && selected_point < point_count; }

void request_rebuild() {
  recompute_knots = 1;
  invalidate_display_lists();
}

// Every mode change restores the uniform knot vector.
void choose_mode(const BsplineVariant& variant) {
  choose_manipulation_mode();
  if (variant.has_weight_mode && manipulation_mode == NURBS_MODE_SET_WEIGHT) {
    pick_armed = 1;
    set_weight_rollout->enable();
  }
  request_rebuild();
}

// "none", and "selected" without a selection, only request the rebuild:
// the recorded curve keeps its knots until the next invalidation.
void apply_delete(const BsplineVariant& variant) {
  if (delete_choice == DELETE_ALL) {
    apply_delete_choice();
    order_spinner->set_int_limits(LOWEST_ORDER, LOWEST_ORDER, GLUI_LIMIT_CLAMP);
  } else if (delete_choice == DELETE_SELECTED && point_selected()) {
    const int index = selected_point;
    apply_delete_choice();
    remove_multiplicity(index);
    limit_order_after_delete(variant.order_cap_after_delete);
  }
  recompute_knots = 1;
}

// The knots the panel can address: those of the last rebuild's array;
// none before the first rebuild.
bool knot_addressable(int i) {
  return panel_knots != nullptr && i >= 0 && i < knots_built_point_count + knots_built_order;
}

// "#knot": "value:" shows the chosen knot, movable between its neighbours.
void choose_knot() {
  const int i = knot_index;
  if (i <= 0 || !knot_addressable(i + 1)) return;
  knot_value_spinner->set_float_limits(panel_knots[i - 1], panel_knots[i + 1], GLUI_LIMIT_CLAMP);
  knot_value = panel_knots[i];
  knot_value_spinner->set_float_val(panel_knots[i]);
  invalidate_display_lists();
}

// Edits the chosen knot; before the first rebuild there is none to edit.
void set_knot_value() {
  if (!knot_addressable(knot_index)) return;
  panel_knots[knot_index] = knot_value;
  invalidate_display_lists();
}

// The selected point takes the typed position and weight W = coord_w,
// unless a product with W does not fit a float or the point's saved line
// would not load back (a W that prints as 0.000000 among them).
void place_selected_from_fields() {
  if (!make_savable_point(coord_x, coord_y, coord_z, coord_w, &points[selected_point])) {
    return;
  }
  request_rebuild();
}

void set_selected_weight() {
  if (!point_selected()) return;
  coord_w = weight_input;
  place_selected_from_fields();
}

void set_selected_point() {
  if (point_selected()) place_selected_from_fields();
}

void apply_speed(const BsplineVariant& variant) {
  GLUI_Spinner* const with_weight[] = {factor_spinner,    order_spinner,   subdiv_spinner,
                                       knot_value_spinner, knot_index_spinner, weight_spinner,
                                       coord_x_spinner,   coord_y_spinner, coord_z_spinner,
                                       coord_w_spinner};
  GLUI_Spinner* const without_weight[] = {factor_spinner,  order_spinner,   subdiv_spinner,
                                          knot_value_spinner, knot_index_spinner,
                                          coord_x_spinner, coord_y_spinner, coord_z_spinner,
                                          coord_w_spinner};
  if (variant.has_weight_mode) {
    apply_spinner_speed(with_weight, 10);
  } else {
    apply_spinner_speed(without_weight, 9);
  }
}

}  // namespace

void bspline_control(int id, const BsplineVariant& variant) {
  switch (id) {
    case ID_ORDER:
    case ID_KNOT_TYPE:
      request_rebuild();
      break;
    case ID_MANIPULATION_MODE:
      choose_mode(variant);
      break;
    case ID_DELETE_CHOICE:
      apply_delete(variant);
      break;
    case ID_CURVE_SPINNER:
      choose_knot();
      break;
    case ID_KNOT_VALUE:
      set_knot_value();
      break;
    case ID_WEIGHT:
      if (variant.has_weight_mode) set_selected_weight();
      break;
    case ID_SUBDIV:
      invalidate_display_lists();
      break;
    case ID_EXPORT_CADL:
      export_request = 1;
      break;
    case ID_RESET_VIEW:
      reset_view();
      break;
    case ID_SET_COORD:
      set_selected_point();
      break;
    case ID_SPINNER_SPEED:
      apply_speed(variant);
      break;
    case ID_POINT_FILE:
      load_or_save_points_bspline(variant.order_cap_after_delete);
      break;
    case ID_RESTORE_POINTS:
      restore_start_points();
      break;
    default:
      break;
  }
}
