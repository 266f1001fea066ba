// Panel-table rows that several programs share.
#pragma once

#include <vector>

#include "editor/startup.h"

// Which buttons the "FILE" rollout holds.
enum FileButtons {
  FILE_POINTS = 1,   // "save points", "load points" (id 505)
  FILE_RESTORE = 2,  // "restore start points" (id 507)
  FILE_EXPORT = 4,   // "export CADL" (id 500)
};

// A closed "FILE" rollout with the chosen buttons. They reach the program's
// dispatcher in every manipulation mode, but never during a drag.
std::vector<PanelRow> file_rollout_rows(int buttons);
