// The panels as windows: what a frame draws follows the live variables, the
// subwindows tile the main window after a reshape, the idle wrapper spins
// the rotation with its damping, and the layer writes nothing of its own.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/harness/gl_harness.h"
#include "tests/panel/panel_fixture.h"

namespace {

using panel_test::draw_frames;
using panel_test::make_panel;
using panel_test::open_main_window;

TEST(PanelVersion, PrintsTheVersionLineWithTwoDecimals) {
  char line[64];
  std::snprintf(line, sizeof line, "GLUI version: %3.2f\n", GLUI_Master.get_version());
  // The %3.2f conversion rounds to two decimals, so the version only has to round to 2.36; a float
  // that cannot hold 2.36 exactly still passes. The minimum width of 3 adds no padding to this
  // four-character number.
  EXPECT_STREQ(line, "GLUI version: 2.36\n");
}

// ---------------------------------------------------- live variables drawn

TEST(PanelFrame, AVariableWrittenDirectlyIsWhatTheNextFrameShows) {
  int main_window = open_main_window();
  GLUI* panel = make_panel(main_window);
  float factor = 1.0f;
  int subdiv = 50, box = 0, mode = 0;
  GLUI_Rollout* r = panel->add_rollout("SETTINGS", true);
  GLUI_Spinner* fs = panel->add_spinner_to_panel(r, "factor:", GLUI_SPINNER_FLOAT, &factor, -1);
  GLUI_Spinner* is = panel->add_spinner_to_panel(r, "subdiv =", GLUI_SPINNER_INT, &subdiv, 409);
  GLUI_Checkbox* cb = panel->add_checkbox_to_panel(r, "axes", &box);
  GLUI_RadioGroup* rg = panel->add_radiogroup_to_panel(r, &mode, 401);
  for (const char* name : {"specify", "reposition", "set coordinates"}) {
    panel->add_radiobutton_to_group(rg, name);
  }
  GLUI_StaticText* label = panel->add_statictext_to_panel(r, "# -1");
  // Asserted, because the drawn texts mean nothing if no frame came out. This first pass pins the
  // starting values, so the loop below proves a change and not just a lucky first drawing.
  ASSERT_TRUE(draw_frames(panel));
  EXPECT_EQ(fs->drawn_text(), "1.0");
  EXPECT_EQ(is->drawn_text(), "50");
  EXPECT_EQ(cb->drawn_text(), "0");
  EXPECT_EQ(rg->drawn_text(), "0");
  EXPECT_EQ(label->drawn_text(), "# -1");

  struct Case {
    float factor;
    int subdiv, box, mode;
    const char* factor_text;
  };
  // Each row changes all four values from the row before (box runs 0, 1, 0, 1, 0), so a control
  // that kept its old text fails in every row. The factor texts are short forms: 0.1f must show as
  // "0.1", without its float rounding error, and a tiny value switches to an exponent.
  const Case cases[] = {
      {2.5f, 77, 1, 2, "2.5"},
      {0.1f, -3, 0, 1, "0.1"},
      {3.0f, 100, 1, 0, "3.0"},
      {-0.00001f, 5000, 0, 2, "-1e-05"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Plain assignments with no call to the panel: drawing the next frame has to pick the values
    // up through the pointers given at creation. The label has no variable behind it and therefore
    // goes through set_text.
    factor = c.factor;
    subdiv = c.subdiv;
    box = c.box;
    mode = c.mode;
    std::string text = "# " + std::to_string(++n);
    label->set_text(text.c_str());
    ASSERT_TRUE(draw_frames(panel));
    EXPECT_EQ(fs->drawn_text(), c.factor_text);
    EXPECT_EQ(is->drawn_text(), std::to_string(c.subdiv));
    EXPECT_EQ(cb->drawn_text(), std::to_string(c.box));
    EXPECT_EQ(rg->drawn_text(), std::to_string(c.mode));
    EXPECT_EQ(label->drawn_text(), text);
  }
}

// ------------------------------------------------------------- layout

struct Reshaped {
  // The starting values cannot pass for results: a size of 0 keeps the wait below from ending
  // before the first reshape, and -1 differs from the expected viewport origin x of 0.
  int width = 0, height = 0, window = 0;
  int vx = -1, vy = -1, vw = -1, vh = -1;
} reshaped;

// Takes the viewport and the current window while the callback runs, so the test checks what the
// program would see at that moment and not a state that settles later.
void on_reshape(int width, int height) {
  reshaped.width = width;
  reshaped.height = height;
  reshaped.window = glutGetWindow();
  GLUI_Master.get_viewport_area(&reshaped.vx, &reshaped.vy, &reshaped.vw, &reshaped.vh);
}

struct WindowBox {
  int x, y, w, h;
};
// glutGet answers for the current window, so the wanted one is made current for the four queries
// and the caller's is put back afterwards.
WindowBox glut_box(int window) {
  int saved = glutGetWindow();
  glutSetWindow(window);
  WindowBox b{glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y),
              glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
  glutSetWindow(saved);
  return b;
}

TEST(PanelLayout, ReshapeLaysOutThePanelsFirstAndTheViewportIsTheRest) {
  int main_window = test::open_gl_window(640, 480, "layout");
  GLUI_Master.set_glutReshapeFunc(on_reshape);
  GLUI* right = make_panel(main_window, GLUI_SUBWINDOW_RIGHT);
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  right->add_button("Quit", 0);
  bottom->add_rotation("Rotate");

  struct Size {
    int width, height;
  };
  // Every size differs in width and height from the one before, starting from 640x480, so a stale
  // size cannot satisfy the waits. The sequence covers both growing and shrinking.
  for (Size size : {Size{900, 700}, Size{800, 600}, Size{1000, 800}}) {
    glutSetWindow(main_window);
    glutReshapeWindow(size.width, size.height);
    // glutReshapeWindow only requests the new size; the callback fires when the event loop handles
    // the result, hence the wait before anything is read.
    ASSERT_TRUE(test::run_event_loop_until(
        [&] { return reshaped.width == size.width && reshaped.height == size.height; }));
    // Let the subwindows' own moves land before asking GLUT where they are.
    ASSERT_TRUE(test::run_event_loop_until([&] {
      return glut_box(right->get_glut_window_id()).h == size.height &&
             glut_box(bottom->get_glut_window_id()).y > 0;
    }));
    EXPECT_EQ(reshaped.window, main_window) << "the program's function runs on the main window";
    WindowBox r = glut_box(right->get_glut_window_id());
    WindowBox b = glut_box(bottom->get_glut_window_id());
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_GT(r.w, 0);
    ASSERT_GT(b.h, 0);
    EXPECT_LT(r.w, size.width / 2);
    EXPECT_LT(b.h, size.height / 3);
    // Right: full height at the right edge; bottom: left of it, at the bottom.
    EXPECT_EQ(r.x, size.width - r.w);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.h, size.height);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, size.height - b.h);
    EXPECT_EQ(b.w, size.width - r.w);
    // The viewport the program saw (GL coordinates, origin bottom left).
    EXPECT_EQ(reshaped.vx, 0);
    // GL counts y from the bottom, so the bottom panel's height becomes the viewport's offset.
    // With a 900x700 window, a right panel 200 wide and a bottom panel 100 high, the viewport
    // would be x 0, y 100, width 700, height 600.
    EXPECT_EQ(reshaped.vy, b.h);
    EXPECT_EQ(reshaped.vw, size.width - r.w);
    EXPECT_EQ(reshaped.vh, size.height - b.h);
  }
}

// -------------------------------------------------------- rotation spin

// freeglut ends its session when glutMainLoop returns, so a test runs the
// real main loop once, as its last use of GLUT: the program's idle function
// records what it needs each frame and leaves the loop when done.
int idle_calls = 0;
int idle_limit = 0;
// Tests install lambdas that capture their locals by reference, and the hook stays set after the
// test ends. A test that runs the main loop must therefore set its own hook first.
std::function<void(int)> on_idle_frame = [](int) {};
// The counter goes up before the hook runs, so frames are numbered from 1 and the hook also sees
// the last one: a limit of 50 gives frames 1 to 50.
void program_idle() {
  on_idle_frame(++idle_calls);
  if (idle_calls >= idle_limit) glutLeaveMainLoop();
}

// Counter, limit and idle function must be in place before glutMainLoop, which holds control until
// program_idle leaves it. Registering through GLUI_Master puts the panels' idle wrapper around
// program_idle.
void run_main_loop_for(int frames) {
  idle_calls = 0;
  idle_limit = frames;
  GLUI_Master.set_glutIdleFunc(program_idle);
  glutMainLoop();
}

// Column-major rotation about +y by `angle`.
void expect_rotation_about_y(const float* m, double angle, const std::string& what) {
  double c = std::cos(angle), s = std::sin(angle);
  // Each group of four is a column, so elements 8 to 10 are where the front (0,0,1) goes: (s, 0,
  // c). At 90 degrees element 8 is 1 and element 2 is -1.
  const double expected[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
  constexpr double TOLERANCE = 2e-5;  // float storage over some fifty steps
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(m[i], expected[i], TOLERANCE) << what << ", element " << i;
  }
}

using Matrix = std::array<float, 16>;

TEST(PanelRotation, AHorizontalDragTurnsAboutTheVerticalAxisThenSpinsDamped) {
  int main_window = open_main_window();
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  Matrix matrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  GLUI_Rotation* rotate = bottom->add_rotation("Rotate", matrix.data(), -1);
  rotate->set_spin(0.98f);

  // Through the centre row from 20 px left of the centre to 20 px right:
  // the ball points are (-/+ 20/r, 0, z), so the angle is 2 asin(20 / r).
  int r = GLUI_Rotation::ball_size() / 2;
  rotate->simulate_user_drag(r - 20, r, r + 20, r);
  double first = 2.0 * std::asin(20.0 / r);
  expect_rotation_about_y(matrix.data(), first, "after the drag");
  EXPECT_GT(matrix[8], 0.0f) << "dragging right turns the front to the right";

  const int checked[] = {1, 10, 50};
  std::map<int, Matrix> seen;
  // Copies the live matrix at each frame. The totals below already count one damped step at frame
  // 1, so the spin has to be applied before the program's idle function is called.
  on_idle_frame = [&](int frame) { seen[frame] = matrix; };
  run_main_loop_for(50);

  // Frame k turns on by first * 0.98^k about the same axis.
  for (int frame : checked) {
    double total = first, step = first;
    for (int k = 1; k <= frame; ++k) {
      // Damping comes before adding, so frame 1 totals first * 1.98 and frame 10 about first *
      // 9.96. Widening 0.98f keeps the float's own rounding, the same factor that set_spin
      // received.
      step *= double{0.98f};
      total += step;
    }
    // Checked first because seen[frame] would insert a zero matrix for a frame that was not
    // recorded.
    ASSERT_EQ(seen.count(frame), 1u);
    expect_rotation_about_y(seen[frame].data(), total,
                            "after " + std::to_string(frame) + " frames");
  }
  EXPECT_TRUE(rotate->spinning());
}

TEST(PanelRotation, AnUpwardDragTurnsTheFrontUpAndNoSpinWithoutDamping) {
  int main_window = open_main_window();
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  GLUI_Rotation* rotate = bottom->add_rotation("Rotate", matrix, -1);
  int r = GLUI_Rotation::ball_size() / 2;
  rotate->simulate_user_drag(r, r + 10, r, r - 10);  // mouse y grows downwards
  double angle = 2.0 * std::asin(10.0 / r);
  EXPECT_NEAR(matrix[9], std::sin(angle), 1e-6) << "front (0,0,1) moves up";
  EXPECT_NEAR(matrix[6], -std::sin(angle), 1e-6);
  EXPECT_NEAR(matrix[0], 1.0, 1e-6);
  EXPECT_FALSE(rotate->spinning()) << "no set_spin: the ball stops on release";
}

TEST(PanelRotation, AMatrixWrittenByTheProgramStopsTheSpin) {
  int main_window = open_main_window();
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  const Matrix identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Matrix matrix = identity;
  GLUI_Rotation* rotate = bottom->add_rotation("Rotate", matrix.data(), -1);
  rotate->set_spin(0.98f);
  int r = GLUI_Rotation::ball_size() / 2;
  rotate->simulate_user_drag(r - 15, r + 5, r + 15, r - 5);
  Matrix before_reset{};
  on_idle_frame = [&](int frame) {
    // Frames 1 to 3 let the ball spin; the frames from 4 to 8 then show that nothing turns the
    // matrix again. The comparison at the end can be exact because an untouched identity has no
    // rounding.
    if (frame == 3) {
      before_reset = matrix;
      matrix = identity;  // "Reset view"
    }
  };
  run_main_loop_for(8);
  EXPECT_NE(before_reset, identity) << "it was spinning";
  EXPECT_EQ(matrix, identity);
  EXPECT_FALSE(rotate->spinning());
}

TEST(PanelIdle, TheIdleWrapperCallsTheProgramOnTheCurrentWindow) {
  int main_window = open_main_window();
  GLUI* right = make_panel(main_window);
  right->add_button("Reset view", 501);
  int window_in_idle = 0;
  on_idle_frame = [&](int) { window_in_idle = glutGetWindow(); };
  // Creating a GLUT window makes it current, so the main window is selected explicitly to give the
  // check a known starting point.
  glutSetWindow(main_window);
  run_main_loop_for(50);
  EXPECT_EQ(idle_calls, 50);
  EXPECT_EQ(window_in_idle, main_window) << "the wrapper keeps the current window";
}

// ------------------------------------------------------ nothing of its own

TEST(PanelFiles, WritesNoImguiIniAndPrintsNothing) {
  namespace fs = std::filesystem;
  // mkdtemp writes the generated name over the X characters, so this must be a writable array and
  // not a pointer to a literal.
  char dir_template[] = "/tmp/panel_ini_XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  fs::path dir = dir_template;
  fs::path previous = fs::current_path();
  // ImGui's default settings file has a relative name and lands in the working directory. Entering
  // the empty directory before any panel exists makes such a file show up in the final check.
  fs::current_path(dir);

  ::testing::internal::CaptureStdout();
  int main_window = open_main_window();
  GLUI* right = make_panel(main_window);
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  float f = 0.0f;
  right->add_rollout("R", true);
  GLUI_Spinner* s = right->add_spinner_to_panel(nullptr, "f", GLUI_SPINNER_FLOAT, &f, -1);
  bottom->add_rotation("Rotate");
  ASSERT_TRUE(draw_frames(right, 5));
  ASSERT_TRUE(draw_frames(bottom, 5));
  s->simulate_user_text("2");
  // The ids are read while the panels still exist; after the deletes they are the means of telling
  // whether a panel is still listed.
  const int right_window = right->get_glut_window_id();
  const int bottom_window = bottom->get_glut_window_id();
  delete right;  // ImGui saves its settings file when a context ends
  delete bottom;
  // The condition is never true, so this runs to its limit and gives pending window work a chance
  // to finish, and to print, before the capture ends. The result is ignored for that reason.
  test::run_event_loop_until([] { return false; }, 20);
  std::string printed = ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(printed, "");
  for (GLUI* g : GLUI_Master.subwindows()) {
    EXPECT_NE(g->get_glut_window_id(), right_window);
    EXPECT_NE(g->get_glut_window_id(), bottom_window);
  }
  EXPECT_TRUE(fs::is_empty(dir)) << "files left in " << dir;
  // The working directory is restored before the temporary one is removed, so the process does not
  // stay in a deleted directory.
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace
