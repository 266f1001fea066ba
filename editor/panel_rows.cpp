#include "editor/panel_rows.h"

#include "editor/callbacks.h"

namespace {

void send_unless_dragging(int id) {
  if (drag_index >= 0 || !program_control) return;
  program_control(id);
}

void save_points_button(int id) {
  if (drag_index >= 0) return;
  file_load = 0;
  send_unless_dragging(id);
}

void load_points_button(int id) {
  if (drag_index >= 0) return;
  file_load = 1;
  send_unless_dragging(id);
}

}  // namespace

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
    rows.push_back(button_in("FILE", "export CADL", ID_EXPORT_CADL).calls(send_unless_dragging));
  }
  return rows;
}
