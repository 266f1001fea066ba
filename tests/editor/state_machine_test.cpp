// The manipulation state machine: modes chosen in the radio group, the
// mouse buttons in every state, motion, and the keyboard callbacks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "editor_fixture.h"

namespace {

using test::click_in_area;
using test::drawing_area;

// Drives the editor through its radio group, mouse and key callbacks and checks the global state
// each input leaves. The fixture starts the program anew for each test and puts a counting wrapper
// in place of the display callback, so a test can tell whether an input ran a frame while the
// frame still does its real work. Presses only leave requests, which the frame they run then
// carries out; that is why results can be checked right after a press. The quitting keys are tried
// in child processes.
int frames_run = 0;
// Forwards to the real callback because the tests rely on the frame's effects as well as its
// count: without it no click would add or pick a point.
void counting_display() {
  ++frames_run;
  on_display_lagrange();
}

class StateMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_lagrange();
    program_display = counting_display;
    // Zeroed last, so frames run during the start do not count towards a test's total.
    frames_run = 0;
  }
  // A point of the store at the centre of the drawing area, and its pixel.
  void add_point_at_centre() {
    // Needs an empty store, and leaves "specify" armed, so callers choose their own mode
    // afterwards. A failed ASSERT here returns from this helper only; the calling test goes on.
    test::choose_mode(MODE_SPECIFY);
    click_in_area(0.5, 0.5);
    ASSERT_EQ(point_count, 1);
  }
  int centre_x() { return drawing_area().left + drawing_area().width / 2; }
  int centre_y() { return drawing_area().top + drawing_area().height / 2; }
};

// Expected values of the four globals that say what the next press will do. A drag of -1 means
// none, since 0 is a valid point index.
struct ArmedState {
  int specify, pick, reposition, drag;
};
void expect_armed(const ArmedState& s) {
  EXPECT_EQ(specify_armed, s.specify);
  EXPECT_EQ(pick_armed, s.pick);
  EXPECT_EQ(reposition_state, s.reposition);
  EXPECT_EQ(drag_index, s.drag);
}

struct ModeCase {
  int mode;
  ArmedState armed;
  bool animate_enabled, set_coord_enabled, delete_enabled;
};

TEST_F(StateMachine, ChoosingAModeResetsThenArmsIt) {
  // "Set coordinates" and "delete" arm the same pick flag; what tells them apart here is which
  // rollout is enabled.
  const ModeCase cases[] = {
      {MODE_SPECIFY, {1, 0, 0, -1}, false, false, false},
      {MODE_REPOSITION, {0, 0, 1, -1}, true, false, false},
      {MODE_SET_COORDINATES, {0, 1, 0, -1}, false, true, false},
      {MODE_DELETE, {0, 1, 0, -1}, false, false, true},
      {MODE_NO_MANIPULATION, {0, 0, 0, -1}, false, false, false},
  };
  add_point_at_centre();
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    // Leave a mess behind: a drag under way, a selection, "all" in delete.
    test::choose_mode(MODE_REPOSITION);
    // The press hits the point stored at the centre and so starts a drag. The ASSERT after it
    // makes sure there is something for the reset to clear.
    test::press_left(centre_x(), centre_y());
    ASSERT_EQ(drag_index, 0);
    // Written straight to the variable, so no radio callback runs and the point stays in the store
    // for the next case.
    delete_choice = DELETE_ALL;

    test::choose_mode(c.mode);
    expect_armed(c.armed);
    EXPECT_EQ(selected_point, -1);
    EXPECT_EQ(delete_choice, DELETE_NONE);
    // The variable and the radio group are checked separately, as a reset that changed just one
    // would leave the panel out of step with the state.
    EXPECT_EQ(delete_radio->get_int_val(), DELETE_NONE);
    EXPECT_STREQ(coord_label, "# -1");
    EXPECT_EQ(animate_checkbox->enabled(), c.animate_enabled);
    EXPECT_EQ(set_coord_rollout->enabled(), c.set_coord_enabled);
    EXPECT_EQ(delete_rollout->enabled(), c.delete_enabled);
  }
}

TEST_F(StateMachine, RightPressShowsNoManipulationAndResetsFromEveryMode) {
  add_point_at_centre();
  // The modes share one store. The "specify" press adds a second point on the same pixel, so the
  // later modes still find one under the cursor.
  for (int mode : {MODE_SPECIFY, MODE_REPOSITION, MODE_SET_COORDINATES, MODE_DELETE}) {
    SCOPED_TRACE(mode);
    test::choose_mode(mode);
    test::press_left(centre_x(), centre_y());  // picks or adds
    // Read after the left press, which runs a frame of its own.
    int frames_before = frames_run;
    test::press_right(centre_x(), centre_y());
    EXPECT_EQ(frames_run, frames_before) << "a right press runs no frame";
    EXPECT_EQ(manipulation_radio->get_int_val(), MODE_NO_MANIPULATION);
    EXPECT_EQ(manipulation_mode, MODE_NO_MANIPULATION);
    expect_armed({0, 0, 0, -1});
    EXPECT_EQ(add_point_request, 0);
    EXPECT_STREQ(coord_label, "# -1");
    EXPECT_EQ(delete_radio->get_int_val(), DELETE_NONE);
    EXPECT_FALSE(animate_checkbox->enabled());
    EXPECT_FALSE(set_coord_rollout->enabled());
    EXPECT_FALSE(delete_rollout->enabled());
  }
}

TEST_F(StateMachine, LeftPressAtRestStoresThePositionAndRunsOneFrame) {
  test::choose_mode(MODE_NO_MANIPULATION);
  // Two different numbers, so swapped coordinates would be noticed.
  test::press_left(123, 45);
  EXPECT_EQ(mouse_x, 123);
  EXPECT_EQ(mouse_y, 45);
  EXPECT_EQ(frames_run, 1);
  EXPECT_EQ(point_count, 0);
  EXPECT_NE(pick_request, 1);
}

// Only a release that ends a drag counts as a drop; otherwise the position of the press, 10 and
// 20, must remain stored.
TEST_F(StateMachine, ReleaseWithoutADragStoresNothingAndRunsNoFrame) {
  test::press_left(10, 20);
  int frames_before = frames_run;
  test::release_left(300, 200);
  EXPECT_EQ(frames_run, frames_before);
  EXPECT_EQ(mouse_x, 10);
  EXPECT_EQ(mouse_y, 20);
}

// The order matters: the point added under "specify" is the one that the next two modes pick, at
// index 0.
TEST_F(StateMachine, PressInEachModeRequestsWhatTheModeIsFor) {
  test::choose_mode(MODE_SPECIFY);
  test::press_left(centre_x(), centre_y());
  EXPECT_EQ(point_count, 1) << "specify: the frame adds the point";
  EXPECT_EQ(add_point_request, 0);

  test::choose_mode(MODE_SET_COORDINATES);
  test::press_left(centre_x(), centre_y());
  EXPECT_EQ(selected_point, 0) << "pick: the frame selects the hit point";
  EXPECT_EQ(pick_request, 0);

  test::choose_mode(MODE_REPOSITION);
  test::press_left(centre_x(), centre_y());
  expect_armed({0, 0, REPOSITION_DRAGGING, 0});
}

TEST_F(StateMachine, DragThenReleaseDropsAtTheReleasePositionAndWaitsAgain) {
  add_point_at_centre();
  HomogeneousPoint before = points[0];
  test::choose_mode(MODE_REPOSITION);
  test::press_left(centre_x(), centre_y());
  on_motion(centre_x() + 40, centre_y());
  EXPECT_FLOAT_EQ(points[0].xw, before.xw) << "without animate the point waits for the drop";
  int frames_before = frames_run;
  // Window y grows downwards and world y upwards, so a release 60 pixels right and 30 down must
  // raise xw and lower yw.
  test::release_left(centre_x() + 60, centre_y() + 30);
  EXPECT_EQ(frames_run, frames_before + 1);
  // The state goes back to waiting, not to off, so another press can start a new drag without
  // choosing the mode again.
  expect_armed({0, 0, REPOSITION_WAITING, -1});
  EXPECT_EQ(selected_point, -1);
  EXPECT_GT(points[0].xw, before.xw);
  EXPECT_LT(points[0].yw, before.yw);
}

TEST_F(StateMachine, RightPressDuringADragAbandonsIt) {
  for (bool live : {false, true}) {
    SCOPED_TRACE(live);
    // Empties the store for the second pass, because add_point_at_centre() expects to end with
    // exactly one point.
    point_count = 0;
    add_point_at_centre();
    HomogeneousPoint before = points[0];
    test::choose_mode(MODE_REPOSITION);
    // Set after the mode is chosen and before the press, so that the motion frame below already
    // follows it.
    animate = live;
    test::press_left(centre_x(), centre_y());
    on_motion(centre_x() + 50, centre_y() + 20);
    HomogeneousPoint moved = points[0];
    test::press_right(centre_x() + 50, centre_y() + 20);
    int frames_before = frames_run;
    test::release_left(centre_x() + 80, centre_y() + 80);
    EXPECT_EQ(frames_run, frames_before) << "the release after the right press does nothing";
    // One more frame shows that no leftover of the abandoned drag is applied later.
    test::run_frame();
    if (live) {
      EXPECT_FLOAT_EQ(points[0].xw, moved.xw) << "stays where the last frame moved it";
      EXPECT_NE(points[0].xw, before.xw);
    } else {
      EXPECT_FLOAT_EQ(points[0].xw, before.xw) << "keeps its position from before the drag";
      EXPECT_FLOAT_EQ(points[0].yw, before.yw);
    }
    // This global outlives the pass, so it is switched off again here.
    animate = 0;
  }
}

TEST_F(StateMachine, TheMiddleButtonAndARightReleaseDoNothing) {
  // With "specify" armed, a button wrongly taken for a left press would add a point and change
  // point_count.
  test::choose_mode(MODE_SPECIFY);
  for (auto [button, state] : {std::pair{GLUT_MIDDLE_BUTTON, GLUT_DOWN},
                               std::pair{GLUT_MIDDLE_BUTTON, GLUT_UP},
                               std::pair{GLUT_RIGHT_BUTTON, GLUT_UP}}) {
    on_mouse(button, state, 150, 160);
  }
  EXPECT_EQ(frames_run, 0);
  EXPECT_EQ(mouse_x, 0);
  EXPECT_EQ(point_count, 0);
  expect_armed({1, 0, 0, -1});
  EXPECT_EQ(manipulation_radio->get_int_val(), MODE_SPECIFY);
}

TEST_F(StateMachine, MotionStoresThePositionAndRunsAFrame) {
  // No button is held and no mode chosen: motion alone is enough to run a frame.
  on_motion(77, 88);
  EXPECT_EQ(mouse_x, 77);
  EXPECT_EQ(mouse_y, 88);
  EXPECT_EQ(frames_run, 1);
}

TEST_F(StateMachine, EscapeAndLowerCaseQQuit) {
  // The child starts its own program: a forked copy would share the X
  // connection with this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 27 is the ASCII code of Escape.
  EXPECT_EXIT(on_key(27, 0, 0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(on_key('q', 0, 0), ::testing::ExitedWithCode(0), "");
}

// A key that must not quit: the child exits with 3 only if no key ended it,
// so a key that calls exit(0) fails the test.
constexpr int STILL_RUNNING = 3;

TEST_F(StateMachine, UpperCaseQAndOtherKeysOnlyRedraw) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The keys share one child, so a failure tells that one of them quit but not which.
  EXPECT_EXIT(
      {
        for (unsigned char key : {'Q', 'x', ' ', '\r'}) on_key(key, 0, 0);
        std::exit(STILL_RUNNING);
      },
      ::testing::ExitedWithCode(STILL_RUNNING), "");
}

// Escape ('\x1b', 27) and 'q' end the program under on_key() but must have no such effect under
// this callback.
TEST_F(StateMachine, NoKeyQuitsTheFergusonPrograms) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (unsigned char key : {'\x1b', 'q', 'Q', 'x'}) on_key_ferguson(key, 0, 0);
        std::exit(STILL_RUNNING);
      },
      ::testing::ExitedWithCode(STILL_RUNNING), "");
}

}  // namespace
