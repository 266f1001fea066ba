/*
 * Builds groups of panel rows as vectors that a program's panel table is assembled from. Rows are
 * tied to editor variables by address, and rows inside a rollout name it by its label, so the two
 * texts must stay equal. The point-file, restore and export buttons pass through wrappers that
 * drop a click while a point is being dragged and otherwise call program_control.
 */
#include "editor/panel_rows.h"

#include <cstdlib>

#include "editor/callbacks.h"

namespace {

bool dragging() { return drag_index >= 0; }

void send_unless_dragging(int id) {
  if (!dragging()) program_control(id);
}

void point_file_button(int id, int load) {
  // Returning before file_load is written means a click during a drag changes nothing.
  if (dragging()) return;
  // Both buttons send the same id, so the direction must be set before the dispatcher runs.
  file_load = load;
  program_control(id);
}

void save_points_button(int id) { point_file_button(id, 0); }
void load_points_button(int id) { point_file_button(id, 1); }

}  // namespace

// The argument is a sum of FileButtons bits. 5 (points and export) gives the rollout, save, load,
// a column break and export; 0 gives just the empty rollout.
std::vector<PanelRow> file_rollout_rows(int buttons) {
  std::vector<PanelRow> rows = {rollout(MAIN, "FILE").start_closed()};
  if (buttons & FILE_POINTS) {
    rows.push_back(button_in("FILE", "save points", ID_POINT_FILE).calls(save_points_button));
    rows.push_back(button_in("FILE", "load points", ID_POINT_FILE).calls(load_points_button));
  }
  if (buttons & FILE_RESTORE) {
    rows.push_back(button_in("FILE", "restore start points", ID_RESTORE_POINTS)
                       .calls(send_unless_dragging));
  }
  if (buttons & FILE_EXPORT) {
    // Without the long restore button, export stands beside the point-file
    // buttons, so an open rollout still fits the 800 x 600 panels.
    if ((buttons & FILE_POINTS) && !(buttons & FILE_RESTORE)) rows.push_back(column("FILE"));
    rows.push_back(button_in("FILE", "export CADL", ID_EXPORT_CADL).calls(send_unless_dragging));
  }
  return rows;
}

PanelRow factor_row(const char* parent, int alignment) {
  // The lower limit keeps the zoom above 0, where the model-view could not be inverted to
  // unproject the cursor.
  PanelRow r = float_spinner(parent, "factor:", &zoom_factor, ID_NONE)
                   .float_limits(0.001f, 10).with_speed().handle_as(&factor_spinner);
  r.alignment = alignment;
  return r;
}

PanelRow spinner_speed_row(const char* parent, bool own_speed) {
  PanelRow r = float_spinner(parent, "spinner speed:", &spinner_speed, ID_SPINNER_SPEED)
                   .float_limits(0.00001f, 1).handle_as(&speed_spinner);
  r.speed = own_speed;
  return r;
}

std::vector<PanelRow> coordinate_rows(const char* parent) {
  return {
      rollout(parent, "set coord.").disable().handle_as(&set_coord_rollout),
      static_text("set coord.", coord_label).handle_as(&coord_label_text),
      float_spinner("set coord.", "X:", &coord_x, ID_SET_COORD)
          .right().with_speed().handle_as(&coord_x_spinner),
      float_spinner("set coord.", "Y:", &coord_y, ID_SET_COORD)
          .right().with_speed().handle_as(&coord_y_spinner),
      float_spinner("set coord.", "Z:", &coord_z, ID_SET_COORD)
          .right().with_speed().handle_as(&coord_z_spinner),
  };
}

// The position of a radio button is the value stored in delete_choice, so reordering them changes
// what a choice means.
std::vector<PanelRow> delete_rows(const char* parent) {
  return {
      rollout(parent, "delete").disable().handle_as(&delete_rollout),
      radio_group("delete", &delete_choice, ID_DELETE_CHOICE).handle_as(&delete_radio),
      radio_button("selected"),
      radio_button("all"),
      radio_button("none"),
  };
}

std::vector<PanelRow> manipulation_rows(const char* label) {
  std::vector<PanelRow> rows = {
      rollout(MAIN, label),
      radio_group(label, &manipulation_mode, ID_MANIPULATION_MODE).handle_as(&manipulation_radio),
      radio_button("specify"),
      radio_button("reposition"),
      radio_button("set coordinates"),
      radio_button("delete"),
      radio_button("no manipulation"),
      separator(label),
      checkbox(label, "animate", &animate).disable().handle_as(&animate_checkbox),
  };
  append_rows(&rows, coordinate_rows(label));
  append_rows(&rows, delete_rows(label));
  return rows;
}

std::vector<PanelRow> closing_rows(int file_buttons, bool quit) {
  std::vector<PanelRow> rows;
  // Without file buttons the rollout is left out altogether, not added empty.
  if (file_buttons) rows = file_rollout_rows(file_buttons);
  rows.push_back(button("Reset view", ID_RESET_VIEW));
  // Not wrapped like the file buttons, so it works during a drag as well.
  if (quit) rows.push_back(button("Quit", ID_QUIT).calls(std::exit));
  return rows;
}

// The two vectors must be different objects, because insert may not take its range from the vector
// it grows.
void append_rows(std::vector<PanelRow>* table, const std::vector<PanelRow>& rows) {
  table->insert(table->end(), rows.begin(), rows.end());
}
