/*
 * Maps a control id to a change in the shared editor state, with on_control as the single entry
 * point. Mode changes arm flags that the mouse callbacks test on the next left press. Edits to
 * points or curve parameters also drop the cached display lists, so stale geometry is not
 * replayed. Export is only flagged here, while the point-file case runs at once.
 */
#include "editor/dispatcher.h"

#include "editor/callbacks.h"
#include "editor/editor_state.h"
#include "editor/frame.h"
#include "editor/point_file.h"
#include "editor/point_file_format.h"
#include "editor/view.h"
#include "panel/glui.h"

// The reset comes first because it clears the armed flags and disables the rollouts, so two modes
// are not armed together. Modes without a case, such as MODE_NO_MANIPULATION, stay in that cleared
// state.
void choose_manipulation_mode() {
  reset_manipulation();
  switch (manipulation_mode) {
    case MODE_SPECIFY:
      specify_armed = 1;
      break;
    case MODE_REPOSITION:
      reposition_state = REPOSITION_WAITING;
      animate_checkbox->enable();
      break;
    case MODE_SET_COORDINATES:
      pick_armed = 1;
      set_coord_rollout->enable();
      break;
    case MODE_DELETE:
      pick_armed = 1;
      delete_rollout->enable();
      break;
    default:
      break;
  }
}

void apply_delete_choice() {
  if (delete_choice == DELETE_ALL) {
    point_count = 0;
    invalidate_display_lists();
  } else if (delete_choice == DELETE_SELECTED && selected_point >= 0 &&
             selected_point < point_count) {
    // Clearing the selection afterwards keeps a repeated delete from removing whichever point next
    // holds that index.
    remove_point(selected_point);
    selected_point = -1;
    invalidate_display_lists();
  }
}

void reset_view() {
  // Indices 0, 5, 10 and 15 are the diagonal of the 4x4 matrix, so this writes the identity. The
  // zoom factor is left alone.
  for (int i = 0; i < 16; ++i) rotation[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  translation[0] = translation[1] = translation[2] = 0.0f;
}

// A typed position is not taken when its products with the weight do not
// fit a float (the point could not be drawn) or its saved line would not
// load back.
void set_selected_coordinates() {
  // With no selection the index is -1, which must not reach points[].
  if (selected_point < 0 || selected_point >= point_count) return;
  if (!make_savable_point(coord_x, coord_y, coord_z, selected_weight,
                          &points[selected_point])) {
    return;
  }
  fit_view_to_points(points, point_count);
  invalidate_display_lists();
}

void apply_spinner_speed(GLUI_Spinner* const* spinners, int count) {
  for (int i = 0; i < count; ++i) spinners[i]->set_speed(spinner_speed);
}

void on_control(int id) {
  switch (id) {
    case ID_MANIPULATION_MODE:
      choose_manipulation_mode();
      break;
    case ID_DELETE_CHOICE:
      apply_delete_choice();
      break;
    case ID_CURVE_SPINNER:
    case ID_SUBDIV:
      invalidate_display_lists();
      break;
    case ID_RESET_VIEW:
      reset_view();
      break;
    case ID_SET_COORD:
      set_selected_coordinates();
      break;
    case ID_SPINNER_SPEED: {
      GLUI_Spinner* const listed[] = {factor_spinner, subdiv_spinner, exponent_spinner,
                                      coord_x_spinner, coord_y_spinner, coord_z_spinner};
      apply_spinner_speed(listed, 6);
      break;
    }
    case ID_EXPORT_CADL:
      export_request = 1;
      break;
    case ID_POINT_FILE:
      load_or_save_points();
      break;
    default:
      break;
  }
}
