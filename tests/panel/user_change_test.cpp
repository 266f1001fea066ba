// User changes against program changes: a user change clamps, writes the
// live variable and only then calls back with the control's id; a program
// change never calls back; new limits move the value; typed text that is
// not a finite number is refused; disabled rollouts lock their contents.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/panel/panel_fixture.h"

namespace {

using panel_test::calls;
using panel_test::make_panel;
using panel_test::observed;
using panel_test::open_main_window;
using panel_test::record;

// Each test gets its own main window and panel. The list of recorded calls is shared by all tests,
// so it is emptied before each one; a test that checks `seen` first points `observed` at its own
// variable.
class UserChange : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    main_window = open_main_window();
    panel = make_panel(main_window);
  }
  int main_window = 0;
  GLUI* panel = nullptr;
};

// ------------------------------------------------ callback order and clamp

TEST_F(UserChange, IntSpinnerClampsThenWritesThenCallsBackWithItsId) {
  struct Case {
    int typed, stored;
  };
  // With limits 2..9, 12 comes down to 9 and -3 goes up to 2, while 9 and 2 themselves are kept,
  // as both ends are allowed.
  const Case cases[] = {{5, 5}, {12, 9}, {-3, 2}, {9, 9}, {2, 2}};
  int live = 4;
  // The lambda reads the variable when it is called, not now. If the callback ran before the
  // write, the first case would record 4 instead of 5.
  observed = [&] { return live; };
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "n:", GLUI_SPINNER_INT,
                                                &live, 409, record);
  // The starting value 4 lies inside these limits, so setting them does not move it.
  s->set_int_limits(2, 9);
  for (const Case& c : cases) {
    // Emptied for each case, so that calls[0] is this case's call and the size check proves
    // exactly one callback per change.
    calls.clear();
    s->simulate_user_int(c.typed);
    EXPECT_EQ(live, c.stored) << "typed " << c.typed;
    ASSERT_EQ(calls.size(), 1u) << "typed " << c.typed;
    EXPECT_EQ(calls[0].id, 409);
    EXPECT_EQ(calls[0].seen, c.stored) << "the callback must see the new value";
  }
}

TEST_F(UserChange, FloatSpinnerClampsToItsLimitsBeforeTheCallback) {
  struct Case {
    float typed, stored;
  };
  // 3.75 is above 2.5 and comes down to it; 0.1 and -7 are below 0.5 and go up to it; 1.25 lies
  // between and is stored unchanged.
  const Case cases[] = {{3.75f, 2.5f}, {0.1f, 0.5f}, {1.25f, 1.25f}, {-7.0f, 0.5f}};
  float live = 1.0f;
  observed = [&] { return live; };
  GLUI_Spinner* s = panel->add_spinner_to_panel(
      nullptr, "x:", GLUI_SPINNER_FLOAT, &live, 503, record);
  s->set_float_limits(0.5f, 2.5f);
  for (const Case& c : cases) {
    calls.clear();
    s->simulate_user_float(c.typed);
    EXPECT_FLOAT_EQ(live, c.stored) << "typed " << c.typed;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 503);
    EXPECT_FLOAT_EQ(static_cast<float>(calls[0].seen), c.stored);
  }
}

TEST_F(UserChange, CheckboxAndRadioGroupWriteBeforeTheCallback) {
  int box = 0, group_value = 0;
  GLUI_Checkbox* check =
      panel->add_checkbox_to_panel(nullptr, "axes", &box, 11, record);
  GLUI_RadioGroup* group =
      panel->add_radiogroup_to_panel(nullptr, &group_value, 12, record);
  // The group's value is the button's position in the order of adding, counted from 0, so the 2
  // picked below stands for "c".
  for (const char* name : {"a", "b", "c", "d"}) {
    panel->add_radiobutton_to_group(group, name);
  }

  observed = [&] { return box; };
  check->simulate_user_int(7);  // a checkbox holds 0 or 1
  EXPECT_EQ(box, 1);
  // One observer serves both controls, so it has to be switched to the group's variable before the
  // group is used; otherwise `seen` would report the checkbox.
  observed = [&] { return group_value; };
  group->simulate_user_int(2);
  EXPECT_EQ(group_value, 2);
  group->simulate_user_int(2);  // picking the chosen button again still calls back

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].id, 11);
  EXPECT_EQ(calls[0].seen, 1);
  EXPECT_EQ(calls[1].id, 12);
  EXPECT_EQ(calls[1].seen, 2);
  EXPECT_EQ(calls[2].id, 12);
  EXPECT_EQ(group->get_int_val(), 2);
}

TEST_F(UserChange, NoneIdOrMissingCallbackOnlyWritesTheVariable) {
  float a = 0.0f, b = 0.0f;
  int c = 0;
  // There are two ways to go without a callback: the id -1 although a function is given, and a
  // null function although the id is a usable one. Both must still store the value.
  GLUI_Spinner* with_none =
      panel->add_spinner_to_panel(nullptr, "a", GLUI_SPINNER_FLOAT, &a, -1, record);
  GLUI_Spinner* without_callback =
      panel->add_spinner_to_panel(nullptr, "b", GLUI_SPINNER_FLOAT, &b, 406, nullptr);
  GLUI_Checkbox* box = panel->add_checkbox_to_panel(nullptr, "c", &c, -1, record);
  with_none->simulate_user_float(1.5f);
  without_callback->simulate_user_float(2.5f);
  box->simulate_user_int(1);
  EXPECT_FLOAT_EQ(a, 1.5f);
  EXPECT_FLOAT_EQ(b, 2.5f);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(UserChange, ButtonCallsBackWithItsIdAndQuitEndsWithStatusZero) {
  GLUI_Button* reset = panel->add_button("Reset view", 501, record);
  reset->simulate_click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, 501);

  // std::exit takes one int, as the callbacks do, so the control's id becomes the exit status: the
  // id 0 is what makes quitting report success.
  GLUI_Button* quit = panel->add_button("Quit", 0, std::exit);
  // The GL driver runs threads: the dying child is a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the threadsafe style the child runs this test again from its start up to this statement, so
  // the steps above must work there too. The parent process does not exit.
  EXPECT_EXIT(quit->simulate_click(), ::testing::ExitedWithCode(0), "");
}

// The program's callback runs with the main window current, so its GL calls
// (display-list deletion) reach the drawing's context, not the panel's.
int window_seen_by_callback = 0;
// GLUT numbers its windows from 1, so the initial 0 cannot be mistaken for the main window if the
// callback never runs.
void note_window(int) { window_seen_by_callback = glutGetWindow(); }

TEST_F(UserChange, CallbackRunsWithTheMainGraphicsWindowCurrent) {
  GLUI_Button* b = panel->add_button("go", 3, note_window);
  // The panel's window is made current first so that both the switch and the return can be seen.
  // With the main window already current, the checks would not show that any switch took place.
  glutSetWindow(panel->get_glut_window_id());
  b->simulate_click();
  EXPECT_EQ(window_seen_by_callback, main_window);
  EXPECT_EQ(glutGetWindow(), panel->get_glut_window_id())
      << "the current window is given back";
}

// --------------------------------------------------- program changes

TEST_F(UserChange, ProgramChangesNeverCallBack) {
  // The controls get the ids 1 to 4 and a real callback, so a call made by mistake would be
  // recorded and not lost for want of a function.
  int n = 3, box = 0, radio = 0;
  float f = 0.5f;
  GLUI_Rollout* rollout = panel->add_rollout("R", true);
  GLUI_Spinner* si = panel->add_spinner_to_panel(rollout, "n", GLUI_SPINNER_INT, &n, 1, record);
  GLUI_Spinner* sf = panel->add_spinner_to_panel(rollout, "f", GLUI_SPINNER_FLOAT, &f, 2, record);
  GLUI_Checkbox* cb = panel->add_checkbox_to_panel(rollout, "b", &box, 3, record);
  GLUI_RadioGroup* rg = panel->add_radiogroup_to_panel(rollout, &radio, 4, record);
  panel->add_radiobutton_to_group(rg, "x");
  panel->add_radiobutton_to_group(rg, "y");
  GLUI_StaticText* text = panel->add_statictext_to_panel(rollout, "# -1");

  si->set_int_val(7);
  si->set_float_val(8.0f);
  si->set_int_limits(2, 5);
  si->set_float_limits(1.0f, 4.0f);
  // How f gets to 3: 0.25, then 2 from the int call; limits 0..1 send the outside 2 to the lower
  // limit 0, and limits 3..4 then send 0 to 3.
  sf->set_float_val(0.25f);
  sf->set_int_val(2);
  sf->set_float_limits(0.0f, 1.0f);
  sf->set_int_limits(3, 4);
  sf->set_speed(0.1f);
  cb->set_int_val(1);
  rg->set_int_val(1);
  // Choosing the same button twice is silent here, unlike the user's second pick of a chosen
  // button, which does call back.
  rg->set_int_val(1);
  text->set_text("# 4");
  rollout->disable();
  rollout->enable();
  rollout->close();
  rollout->open();
  cb->disable();
  cb->enable();

  EXPECT_TRUE(calls.empty());
  // The program's values did land.
  EXPECT_EQ(n, 2);  // 8 then limits 2..5 moved it to 2; 1..4 kept it
  EXPECT_FLOAT_EQ(f, 3.0f);
  EXPECT_EQ(box, 1);
  EXPECT_EQ(radio, 1);
  EXPECT_EQ(text->text(), "# 4");
}

TEST_F(UserChange, ProgramSetOfTheCurrentValueLeavesTheVariableAlone) {
  int radio = 1;
  GLUI_RadioGroup* rg = panel->add_radiogroup_to_panel(nullptr, &radio, 4, record);
  panel->add_radiobutton_to_group(rg, "x");
  panel->add_radiobutton_to_group(rg, "y");
  rg->set_int_val(1);
  EXPECT_EQ(radio, 1);
  // A different value has to reach the variable, which shows that the setter works and that the
  // set above did not merely fail.
  rg->set_int_val(0);
  EXPECT_EQ(radio, 0);
  EXPECT_TRUE(calls.empty());
}

// -------------------------------------------------------------- limits

TEST_F(UserChange, NewLimitsMoveAnOutsideValueToTheLowerLimitThenClampToTheUpper) {
  // The rule differs from the clamping of user input. A program's new limits send 5 with 2..4 to
  // 2, not to the nearer 4, whereas a user typing 12 with 2..9 gets 9.
  struct Case {
    int type;  // spinner type
    bool float_call;
    double start, low, high, expected;
  };
  const Case cases[] = {
      {GLUI_SPINNER_INT, false, 3, 2, 1, 1},  // inverted: 2 then min(2, 1)
      {GLUI_SPINNER_INT, false, 5, 2, 4, 2},  // above: to the lower limit
      {GLUI_SPINNER_INT, false, 3, 2, 4, 3},  // inside: kept
      {GLUI_SPINNER_INT, false, 1, 2, 4, 2},
      {GLUI_SPINNER_INT, false, -1, -1, 0, -1},
      {GLUI_SPINNER_INT, true, 50, 5, 100, 50},   // float call on an int spinner
      {GLUI_SPINNER_INT, true, 200, 5, 100, 5},
      {GLUI_SPINNER_FLOAT, true, 2.5, 3.0, 2.0, 2.0},
      {GLUI_SPINNER_FLOAT, true, 0.75, 0.5, 1.0, 0.75},
      {GLUI_SPINNER_FLOAT, false, 7.5, 0, 5, 0.0},  // int call on a float spinner
      {GLUI_SPINNER_FLOAT, false, 0.5, 0, 10, 0.5},
  };
  for (const Case& c : cases) {
    int live_int = static_cast<int>(c.start);
    float live_float = static_cast<float>(c.start);
    // The pointer is handed over untyped, so it has to match the spinner's type: the spinner
    // writes an int or a float through it according to c.type alone.
    void* live = c.type == GLUI_SPINNER_INT ? static_cast<void*>(&live_int)
                                            : static_cast<void*>(&live_float);
    GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "s", c.type, live, 9, record);
    if (c.float_call) {
      s->set_float_limits(static_cast<float>(c.low), static_cast<float>(c.high));
    } else {
      s->set_int_limits(static_cast<int>(c.low), static_cast<int>(c.high));
    }
    // Both types widen to double without loss, and the expected values are exact in binary, so one
    // comparison serves all cases.
    double now = c.type == GLUI_SPINNER_INT ? live_int : live_float;
    EXPECT_DOUBLE_EQ(now, c.expected)
        << "start " << c.start << " limits " << c.low << ".." << c.high;
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(UserChange, UserValuesClampToInvertedLimitsTheSameWay) {
  int live = 1;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "#knot", GLUI_SPINNER_INT, &live, 406, record);
  // The lower limit is applied first and the upper one last, so the upper one wins: 0 is raised to
  // 2 and then cut to 1, and 5 is cut straight to 1.
  s->set_int_limits(2, 1);
  for (int typed : {5, 0, 2}) {
    s->simulate_user_int(typed);
    EXPECT_EQ(live, 1) << "typed " << typed;
  }
}

// ------------------------------------------------------------ typed text

TEST_F(UserChange, TypedTextThatIsNotAFiniteNumberIsRefused) {
  // Besides words and infinities, the list holds numbers too large for a double (1e999), blank
  // text, and text that only begins as a number: "1.5x" must not be taken as 1.5, nor "0x" as 0.
  const char* refused[] = {"abc", "nan", "NaN", "inf", "-inf", "1e999",
                           "-1e999", "", "  ", "1.5x", "0x"};
  // No text in the list stands for either of these starting values, so a refused text that was
  // stored after all would show.
  float live_float = 1.25f;
  int live_int = 7;
  GLUI_Spinner* fs = panel->add_spinner_to_panel(nullptr, "x", GLUI_SPINNER_FLOAT, &live_float, 503, record);
  GLUI_Spinner* is = panel->add_spinner_to_panel(nullptr, "n", GLUI_SPINNER_INT, &live_int, 409, record);
  for (const char* text : refused) {
    EXPECT_FALSE(fs->simulate_user_text(text)) << '"' << text << '"';
    EXPECT_FALSE(is->simulate_user_text(text)) << '"' << text << '"';
    EXPECT_FLOAT_EQ(live_float, 1.25f) << '"' << text << '"';
    EXPECT_EQ(live_int, 7) << '"' << text << '"';
  }
  // Finite as a double but beyond a float: refused by a float spinner.
  EXPECT_FALSE(fs->simulate_user_text("1e39"));
  EXPECT_FLOAT_EQ(live_float, 1.25f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(UserChange, TypedNumbersAreAppliedClampedAndIntsRounded) {
  struct Case {
    int type;
    const char* text;
    double expected;
  };
  // Blanks around a number are allowed, and halves round away from zero, -2.5 to -3. 1e20 does not
  // fit an int, so it has to be limited to 100 before it is turned into one.
  const Case cases[] = {
      {GLUI_SPINNER_FLOAT, " 2.5 ", 2.5},   {GLUI_SPINNER_FLOAT, "1e-3", 0.001},
      {GLUI_SPINNER_FLOAT, "-4", -4.0},     {GLUI_SPINNER_FLOAT, "150", 100.0},
      {GLUI_SPINNER_INT, "3.6", 4},         {GLUI_SPINNER_INT, "-2.5", -3},
      {GLUI_SPINNER_INT, "1e20", 100},      {GLUI_SPINNER_INT, "17", 17},
  };
  for (const Case& c : cases) {
    calls.clear();
    int live_int = 0;
    float live_float = 0.0f;
    void* live = c.type == GLUI_SPINNER_INT ? static_cast<void*>(&live_int)
                                            : static_cast<void*>(&live_float);
    GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "s", c.type, live, 5, record);
    s->set_float_limits(-100.0f, 100.0f);
    EXPECT_TRUE(s->simulate_user_text(c.text)) << c.text;
    double now = c.type == GLUI_SPINNER_INT ? live_int : live_float;
    // 0.001 has no exact float, so the expected value is first rounded to float; compared as a
    // double it would differ from the stored one.
    EXPECT_DOUBLE_EQ(now, c.type == GLUI_SPINNER_INT
                              ? c.expected
                              : static_cast<float>(c.expected))
        << c.text;
    EXPECT_EQ(calls.size(), 1u) << c.text;
  }
}

// ------------------------------------------------------ drags and speed

TEST_F(UserChange, SpinnerDragsMoveBySpeedPerPixelAndIntsRoundTheStep) {
  struct Case {
    int type;
    float speed, start, pixels, expected;
  };
  // The step is rounded, not the sum: -3 pixels at 0.5 give -1.5, rounded to -2, and so 48.
  // Rounding the sum 48.5 away from zero would give 49.
  const Case cases[] = {
      {GLUI_SPINNER_FLOAT, 0.25f, 1.0f, 6.0f, 2.5f},
      {GLUI_SPINNER_FLOAT, 0.25f, 1.0f, -6.0f, -0.5f},
      {GLUI_SPINNER_FLOAT, 0.5f, 1.0f, 100.0f, 10.0f},  // clamped to the limit
      {GLUI_SPINNER_INT, 0.5f, 50.0f, 3.0f, 52.0f},     // 1.5 rounds to 2
      {GLUI_SPINNER_INT, 0.5f, 50.0f, -3.0f, 48.0f},    // and -1.5 to -2
      {GLUI_SPINNER_INT, 0.5f, 50.0f, 1.0f, 51.0f},
      {GLUI_SPINNER_INT, 2.0f, 5.0f, 4.0f, 10.0f},      // clamped to the limit
  };
  for (const Case& c : cases) {
    int live_int = static_cast<int>(c.start);
    float live_float = c.start;
    void* live = c.type == GLUI_SPINNER_INT ? static_cast<void*>(&live_int)
                                            : static_cast<void*>(&live_float);
    GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "s", c.type, live, 5, record);
    s->set_float_limits(-10.0f, c.type == GLUI_SPINNER_INT ? 100.0f : 10.0f);
    // This narrows the range for the last row only, where 5 + 4 * 2 = 13 is cut to 10. The start 5
    // lies inside 0..10, so the new limits do not move it before the drag.
    if (c.type == GLUI_SPINNER_INT && c.speed == 2.0f) s->set_int_limits(0, 10);
    s->set_speed(c.speed);
    s->simulate_user_drag(c.pixels);
    double now = c.type == GLUI_SPINNER_INT ? live_int : live_float;
    EXPECT_DOUBLE_EQ(now, c.expected)
        << "speed " << c.speed << " pixels " << c.pixels;
  }
}

TEST_F(UserChange, TranslationMovesBySpeedPerPixelRightwardsAndUpwards) {
  struct Case {
    int type, pixels;
    float start, expected;
  };
  // Expectations: float(start + pixels * double(0.05f)).
  const Case cases[] = {
      {GLUI_TRANSLATION_X, 40, 1.0f, 3.0f},
      {GLUI_TRANSLATION_X, -10, 0.0f, -0.5f},
      {GLUI_TRANSLATION_Y, 20, -0.25f, 0.75f},
      {GLUI_TRANSLATION_Y, -3, 0.0f, static_cast<float>(-3 * double{0.05f})},
  };
  // The translation controls sit in a second panel, at the bottom of the same main window, and not
  // in the fixture's panel.
  GLUI* bottom = make_panel(main_window, GLUI_SUBWINDOW_BOTTOM);
  for (const Case& c : cases) {
    float value = c.start;
    GLUI_Translation* t = bottom->add_translation("T", c.type, &value, -1);
    t->set_speed(0.05f);
    t->simulate_user_drag(c.pixels);
    // The comparison has no tolerance: 40 pixels from 1.0 must give exactly 3.0f, and 20 pixels
    // from -0.25 exactly 0.75f.
    EXPECT_EQ(value, c.expected) << "type " << c.type << " pixels " << c.pixels;
  }
}

// ---------------------------------------------------- disabled rollouts

TEST_F(UserChange, DisabledRolloutLocksEverythingInsideUntilEnabled) {
  float x = 0.0f;
  int mode = 2, box = 0;
  // The inner rollout lies in the outer one and holds the controls under test; the button lies
  // outside both, so it shows how far the lock reaches.
  GLUI_Rollout* outer = panel->add_rollout("DATA POINT", true);
  GLUI_Rollout* inner = panel->add_rollout_to_panel(outer, "set coord.", false);
  GLUI_Spinner* spin = panel->add_spinner_to_panel(inner, "X:", GLUI_SPINNER_FLOAT, &x, 503, record);
  GLUI_RadioGroup* group = panel->add_radiogroup_to_panel(inner, &mode, 403, record);
  for (const char* name : {"selected", "all", "none"}) panel->add_radiobutton_to_group(group, name);
  GLUI_Checkbox* check = panel->add_checkbox_to_panel(inner, "animate", &box, 7, record);
  GLUI_Button* button = panel->add_button("outside", 9, record);

  // Covers each way a user can change something inside: a value, typed text, a drag, a choice, a
  // tick and the rollout's own title. It is run under both kinds of lock.
  auto try_everything = [&] {
    spin->simulate_user_float(1.5f);
    spin->simulate_user_text("2.5");
    spin->simulate_user_drag(4.0f);
    group->simulate_user_int(0);
    check->simulate_user_int(1);
    inner->simulate_user_toggle();
  };

  inner->disable();
  EXPECT_FALSE(spin->enabled());
  try_everything();
  outer->disable();  // and through the enclosing rollout as well
  // The inner rollout's own lock is lifted while the outer one stays disabled; a control is
  // enabled only if every rollout around it is.
  inner->enable();
  EXPECT_FALSE(spin->enabled());
  try_everything();
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(box, 0);
  EXPECT_FALSE(inner->is_open());
  EXPECT_TRUE(calls.empty());
  button->simulate_click();  // controls outside stay live
  EXPECT_EQ(calls.size(), 1u);

  // Enabling the outer rollout is enough now, because the inner one was already enabled above and
  // kept that state.
  outer->enable();
  calls.clear();
  EXPECT_TRUE(spin->enabled());
  observed = [&] { return x; };
  spin->simulate_user_float(1.5f);
  group->simulate_user_int(0);
  check->simulate_user_int(1);
  // Opening the rollout changes its state but records no call, which is why three calls are
  // expected from four actions.
  inner->simulate_user_toggle();
  EXPECT_FLOAT_EQ(x, 1.5f);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(box, 1);
  EXPECT_TRUE(inner->is_open());
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].id, 503);
  EXPECT_EQ(calls[1].id, 403);
  EXPECT_EQ(calls[2].id, 7);
}

TEST_F(UserChange, RolloutsOpenAsCreatedAndTheUserTogglesThem) {
  GLUI_Rollout* open = panel->add_rollout("ZOOM", true);
  GLUI_Rollout* closed = panel->add_rollout_to_panel(open, "delete", false);
  EXPECT_TRUE(open->is_open());
  EXPECT_FALSE(closed->is_open());
  // The inner rollout is opened while the outer one is open, then the outer one is closed. The
  // inner one must still report open: is_open tells a rollout's own state, not whether it can be
  // seen.
  closed->simulate_user_toggle();
  open->simulate_user_toggle();
  EXPECT_TRUE(closed->is_open());
  EXPECT_FALSE(open->is_open());
}

}  // namespace
