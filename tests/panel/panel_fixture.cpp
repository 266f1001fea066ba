/*
 * Sets up a docked panel for a test, pumps its frames and logs its callbacks in a shared list that
 * grows until a test clears it.
 */
#include "tests/panel/panel_fixture.h"

#include <GL/freeglut.h>

#include "tests/harness/gl_harness.h"

namespace panel_test {

std::vector<Call> calls;
// Starts non-empty because calling an empty std::function throws.
std::function<double()> observed = [] { return 0.0; };

void record(int id) { calls.push_back({id, observed()}); }

namespace {
void no_reshape(int, int) {}
}  // namespace

int open_main_window(int width, int height) {
  int window = test::open_gl_window(width, height, "panel test");
  GLUI_Master.set_glutReshapeFunc(no_reshape);
  return window;
}

GLUI* make_panel(int main_window, int position) {
  GLUI* panel = GLUI_Master.create_glui_subwindow(main_window, position);
  panel->set_main_gfx_window(main_window);
  return panel;
}

bool draw_frames(GLUI* panel, int count) {
  // Taken before the loop, so draws made inside glutMainLoopEvent count too, hence >= below.
  int target = panel->frames_drawn() + count;
  for (int i = 0; i < count; ++i) {
    glutMainLoopEvent();  // input and reshapes first, as GLUT orders them
    panel->redraw_now();
  }
  return panel->frames_drawn() >= target;
}

}  // namespace panel_test
