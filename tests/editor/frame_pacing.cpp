// Frame pacing: pointer moves queued before a frame are drawn once, at the
// last position; the main loop draws at most once per refresh slot, and
// nothing at all while nothing changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <vector>

#include "editor_fixture.h"

// Xlib's macros (None, Bool) clash with gtest's names: it comes last.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

int frames_run = 0;
void counting_display() {
  ++frames_run;
  on_display_lagrange();
}

int panel_frames() {
  int n = 0;
  for (GLUI* g : GLUI_Master.subwindows()) n += g->frames_drawn();
  return n;
}

// A clock that moves only when the pacing waits, so slots are counted
// without reading real time.
double fake_now = 1000.0;
int sleeps = 0, waits = 0;
double read_fake_clock() { return fake_now; }
void fake_sleep_until(double t) {
  ++sleeps;
  if (t > fake_now) fake_now = t;
}
void fake_wait_for_input(double until) {
  ++waits;
  if (until > fake_now) fake_now = until;
}

// freeglut ends its session when glutMainLoop returns, so a test runs the
// real main loop once, at its end: `each_turn` runs in every idle turn
// before the editor's own idle, and the loop ends after `turns` turns.
int turn = 0, last_turn = 0;
std::function<void(int)> each_turn = [](int) {};
void test_idle() {
  each_turn(++turn);
  on_idle();
  if (turn >= last_turn) glutLeaveMainLoop();
}
void run_main_loop_for(int turns) {
  turn = 0;
  last_turn = turns;
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  GLUI_Master.set_glutIdleFunc(test_idle);
  glutMainLoop();
}

class FramePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_lagrange();
    program_display = counting_display;
    frame_pacing.now = read_fake_clock;
    frame_pacing.sleep_until = fake_sleep_until;
    frame_pacing.wait_for_input = fake_wait_for_input;
    test::store_points({{0, 0, 0, 1}, {2, 1, 0, 1}});
    wait_until_every_window_has_drawn();
    frames_run = 0;
  }

  // GLUT draws a window only once the server has mapped it; the fake clock
  // runs turns faster than a loaded server maps windows.
  static void wait_until_every_window_has_drawn() {
    auto every_panel_drew = [] {
      for (GLUI* g : GLUI_Master.subwindows())
        if (g->frames_drawn() == 0) return false;
      return true;
    };
    for (int round = 0; round < 30000 && (frames_run == 0 || !every_panel_drew()); ++round) {
      glutPostWindowRedisplay(main_window);
      glutMainLoopEvent();
      usleep(1000);
    }
    ASSERT_GT(frames_run, 0) << "the main window never drew";
    ASSERT_TRUE(every_panel_drew()) << "a panel never drew";
    test::settle();
  }

  // Starts an "animate" drag of point 0 at its pixel.
  test::Pixel start_live_drag() {
    test::choose_mode(MODE_REPOSITION);
    animate_checkbox->simulate_user_int(1);
    test::Pixel at = test::pixel_of(0, 0);
    test::press_left(at.x, at.y);
    EXPECT_EQ(drag_index, 0);
    test::settle();  // the frames the panel changes posted
    return at;
  }

  // Real pointer moves with the left button held, queued on the X
  // connection of the main window until the event loop reads them.
  void queue_motions(const std::vector<test::Pixel>& moves) {
    glutSetWindow(main_window);
    Display* display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    for (test::Pixel p : moves) {
      XEvent e{};
      e.xmotion.type = MotionNotify;
      e.xmotion.display = display;
      e.xmotion.window = window;
      e.xmotion.x = p.x;
      e.xmotion.y = p.y;
      e.xmotion.state = Button1Mask;
      e.xmotion.same_screen = True;
      XSendEvent(display, window, False, PointerMotionMask, &e);
    }
    XSync(display, False);  // the server has sent them all back
  }

  void expect_point_0_at(test::Pixel p) {
    Vector3 cursor = test::unprojection_of(p);
    EXPECT_NEAR(points[0].xw, cursor.x, 1e-4);
    EXPECT_NEAR(points[0].yw, cursor.y, 1e-4);
  }
};

TEST_F(FramePacingTest, MovesQueuedBeforeAFrameAreDrawnOnceAtTheLastPosition) {
  test::Pixel at = start_live_drag();
  frames_run = 0;
  std::vector<test::Pixel> moves;
  for (int i = 1; i <= 6; ++i) moves.push_back({at.x + 7 * i, at.y + 3 * i});
  queue_motions(moves);
  glutMainLoopEvent();
  EXPECT_EQ(frames_run, 1) << "one frame for six queued moves";
  EXPECT_EQ(mouse_x, moves.back().x);
  EXPECT_EQ(mouse_y, moves.back().y);
  expect_point_0_at(moves.back());
}

TEST_F(FramePacingTest, APendingPickSeesEveryQueuedPositionOnTheWay) {
  test::choose_mode(MODE_REPOSITION);
  test::Pixel on = test::pixel_of(2, 1);
  test::press_left(on.x - 40, on.y);  // a miss: the pick stays pending
  test::settle();
  ASSERT_EQ(pick_request, 1);
  ASSERT_EQ(drag_index, -1);
  frames_run = 0;
  queue_motions({{on.x - 20, on.y}, on, {on.x + 40, on.y + 30}});
  glutMainLoopEvent();
  EXPECT_EQ(frames_run, 3) << "a selection pass for each move until the pick, then the drag";
  EXPECT_EQ(drag_index, 1) << "passing over the point picked it";
  EXPECT_EQ(reposition_state, REPOSITION_DRAGGING);
}

TEST_F(FramePacingTest, AnIdleProgramDrawsNothingAndRests) {
  int frames_after_warm_up = 0, panel_frames_after_warm_up = 0, waits_after_warm_up = 0;
  each_turn = [&](int t) {
    if (t != 10) return;  // start-up frames have settled
    frames_after_warm_up = frames_run;
    panel_frames_after_warm_up = panel_frames();
    waits_after_warm_up = waits;
  };
  run_main_loop_for(40);
  EXPECT_EQ(frames_run, frames_after_warm_up) << "no frame of the main window";
  EXPECT_EQ(panel_frames(), panel_frames_after_warm_up) << "no panel frame";
  EXPECT_GE(waits - waits_after_warm_up, 30) << "every turn waited for input";
}

TEST_F(FramePacingTest, ASpinningRotationDrawsOncePerSlot) {
  auto* rotate = test::find_control<GLUI_Rotation>(bottom_glui, "Rotate");
  ASSERT_NE(rotate, nullptr);
  int r = GLUI_Rotation::ball_size() / 2;
  rotate->simulate_user_drag(r - 20, r, r + 20, r);
  ASSERT_TRUE(rotate->spinning());
  int frames_at_start = 0;
  double clock_at_start = 0;
  each_turn = [&](int t) {
    if (t != 5) return;
    frames_at_start = frames_run;
    clock_at_start = fake_now;
  };
  run_main_loop_for(45);
  int frames = frames_run - frames_at_start;
  double slots = (fake_now - clock_at_start) / frame_pacing.period;
  EXPECT_GE(frames, 35) << "the spin keeps drawing";
  EXPECT_LE(frames, slots + 1e-9) << "at most one frame per refresh slot";
  EXPECT_TRUE(rotate->spinning());
}

// Every turn brings three moves of a live drag and a posted redisplay; the
// frames never outnumber the slots, and each shows the latest move.
TEST_F(FramePacingTest, ADragWithAnimateDrawsOncePerSlotAtTheLatestMove) {
  test::Pixel at = start_live_drag();
  test::Pixel latest = at;
  int frames_at_start = 0;
  double clock_at_start = 0;
  int last_checked_turn = 0;
  each_turn = [&](int t) {
    if (t == 5) {
      frames_at_start = frames_run;
      clock_at_start = fake_now;
    }
    if (t > 5) {
      expect_point_0_at(latest);  // the frame of this turn drew the last move
      last_checked_turn = t;
    }
    if (t == 40) return;  // the last turn brings nothing
    for (int k = 1; k <= 3; ++k) {
      latest = {at.x + t + k, at.y + (t % 7)};
      on_motion(latest.x, latest.y);
    }
    glutPostWindowRedisplay(main_window);
  };
  run_main_loop_for(40);
  int frames = frames_run - frames_at_start;
  double slots = (fake_now - clock_at_start) / frame_pacing.period;
  EXPECT_EQ(last_checked_turn, 40);
  EXPECT_GE(frames, 30) << "the drag keeps drawing";
  EXPECT_LE(frames, slots + 1e-9) << "at most one frame per refresh slot";
}

}  // namespace
