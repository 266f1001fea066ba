// Panel-table rows that several programs share.
#pragma once

#include <vector>

#include "editor/startup.h"

// "factor:", the zoom factor, in `parent`.
PanelRow factor_row(const char* parent, int alignment);
// "spinner speed:" in `parent`; with `own_speed` it is given the start
// speed like every spinner, else it keeps the panel's default speed.
PanelRow spinner_speed_row(const char* parent, bool own_speed = true);
// The closed "set coord." rollout in `parent`, disabled until a mode needs
// it: the label of the selection and "X:", "Y:", "Z:".
std::vector<PanelRow> coordinate_rows(const char* parent);
// The closed "delete" rollout in `parent`, disabled until a mode needs it:
// "selected", "all", "none".
std::vector<PanelRow> delete_rows(const char* parent);

// The manipulation rollout of most programs: the mode radio group
// ("specify" 0 to "no manipulation" 4), "animate", and the closed
// "set coord." and "delete" rollouts, all disabled until a mode needs them.
std::vector<PanelRow> manipulation_rows(const char* rollout_label);

// Which buttons the "FILE" rollout holds.
enum FileButtons {
  FILE_POINTS = 1,   // "save points", "load points" (id 505)
  FILE_RESTORE = 2,  // "restore start points" (id 507)
  FILE_EXPORT = 4,   // "export CADL" (id 500)
};

// A closed "FILE" rollout with the chosen buttons. They reach the program's
// dispatcher in every manipulation mode, but never during a drag.
std::vector<PanelRow> file_rollout_rows(int buttons);

// The end of a right panel: the "FILE" rollout when it has buttons, "Reset
// view" and, where the program has it, "Quit" (which ends the process).
std::vector<PanelRow> closing_rows(int file_buttons, bool quit);

// Appends rows to a panel table under construction.
void append_rows(std::vector<PanelRow>* table, const std::vector<PanelRow>& rows);
