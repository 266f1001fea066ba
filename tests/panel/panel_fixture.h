// Shared set-up of the panel tests: a real main window with panels docked
// in it, frames drawn through GLUT, and a callback that records what it saw.
#pragma once

#include <functional>
#include <vector>

#include "panel/glui.h"

namespace panel_test {

// Opens a main window of the given size with the master's reshape wrapper
// registered and returns its GLUT id.
int open_main_window(int width = 640, int height = 480);

// A panel docked in `main_window`, with it as the main graphics window.
GLUI* make_panel(int main_window, int position = GLUI_SUBWINDOW_RIGHT);

// Draws `count` more frames of the panel, each after one round of GLUT's
// event loop; false if a frame was not drawn.
bool draw_frames(GLUI* panel, int count = 1);

// One call of the recording callback: the id and what `observed` returned
// at that moment (the live variable the test watches).
struct Call {
  int id;
  double seen;
};
extern std::vector<Call> calls;
extern std::function<double()> observed;
void record(int id);

}  // namespace panel_test
