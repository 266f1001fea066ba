// Input that arrives between two frames of a panel: every press and release
// counts, in order, and keys go where the state after the events before
// them sends them. The events enter the panel's queue through the test
// entries, the same queue that GLUT's callbacks fill, and one display of the
// panel feeds them all to the controls.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/panel/panel_fixture.h"

namespace {

using panel_test::calls;
using panel_test::draw_frames;
using panel_test::make_panel;
using panel_test::observed;
using panel_test::open_main_window;
using panel_test::record;

struct Point {
  int x, y;
};

Point centre_of(const GLUI_Control* c) {
  int x, y, w, h;
  c->get_drawn_rect(&x, &y, &w, &h);
  return {x + w / 2, y + h / 2};
}

// A point inside a spinner's text field, left of its arrows.
Point field_of(const GLUI_Spinner* s) {
  int x, y, w, h;
  s->get_drawn_text_area(&x, &y, &w, &h);
  return {x + w / 2, y + h / 2};
}

// A key of a test batch: a character or a GLUT special key.
struct PanelKey {
  int code;
  bool special = false;
  int modifiers = 0;
};

std::string keys_seen;
void program_key(unsigned char key, int, int) { keys_seen += static_cast<char>(key); }

class InputQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    keys_seen.clear();
    main_window = open_main_window();
    GLUI_Master.set_glutKeyboardFunc(program_key);
    panel = make_panel(main_window);
  }

  void click(Point p) {
    panel->simulate_mouse_motion(p.x, p.y);
    panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
    panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_UP, p.x, p.y);
  }

  void type(const std::string& text) {
    for (char c : text) key(static_cast<unsigned char>(c));
  }

  void key(unsigned char c) {
    panel->simulate_key(c, true);
    panel->simulate_key(c, false);
  }

  // Lays the panel out, then feeds whatever the test queues next in one
  // display of the panel.
  void lay_out() { ASSERT_TRUE(draw_frames(panel, 3)); }
  void one_display() {
    panel->redraw_now();
    EXPECT_EQ(panel->queued_input(), 0) << "one display feeds the whole queue";
  }

  int main_window = 0;
  GLUI* panel = nullptr;
};

TEST_F(InputQueue, EveryClickOfABatchOnACheckboxIsOneUserChange) {
  int box = 0;
  observed = [&] { return box; };
  GLUI_Checkbox* check = panel->add_checkbox_to_panel(nullptr, "axes", &box, 11, record);
  lay_out();
  for (int clicks = 1; clicks <= 5; ++clicks) {
    calls.clear();
    box = 0;
    for (int i = 0; i < clicks; ++i) click(centre_of(check));
    one_display();
    EXPECT_EQ(static_cast<int>(calls.size()), clicks) << clicks << " clicks";
    EXPECT_EQ(box, clicks % 2) << clicks << " clicks";
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].id, 11);
      EXPECT_EQ(calls[i].seen, (i + 1) % 2) << "change " << i + 1 << " of " << clicks;
    }
  }
}

TEST_F(InputQueue, ClicksOnDifferentControlsOfABatchCountInTheirOrder) {
  int group_value = 0, box = 0;
  GLUI_RadioGroup* group = panel->add_radiogroup_to_panel(nullptr, &group_value, 12, record);
  for (const char* name : {"a", "b", "c"}) panel->add_radiobutton_to_group(group, name);
  GLUI_Checkbox* check = panel->add_checkbox_to_panel(nullptr, "axes", &box, 11, record);
  GLUI_Button* button = panel->add_button("Reset view", 501, record);
  lay_out();
  observed = [&] { return group_value * 10 + box; };
  click(centre_of(group->children()[2]));
  click(centre_of(check));
  click(centre_of(group->children()[1]));
  click(centre_of(button));
  one_display();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].id, 12);
  EXPECT_EQ(calls[0].seen, 20) << "\"c\" chosen, the box not yet ticked";
  EXPECT_EQ(calls[1].id, 11);
  EXPECT_EQ(calls[1].seen, 21);
  EXPECT_EQ(calls[2].id, 12);
  EXPECT_EQ(calls[2].seen, 11);
  EXPECT_EQ(calls[3].id, 501);
}

// The press was seen by a frame; its release and the pointer leaving the
// control arrive together.
TEST_F(InputQueue, AReleaseFollowedByThePointerLeavingStillClicks) {
  int box = 0;
  GLUI_Checkbox* check = panel->add_checkbox_to_panel(nullptr, "axes", &box, 11, record);
  panel->add_statictext_to_panel(nullptr, "elsewhere");
  lay_out();
  enum Leave { MOVE_OFF_THE_CONTROL, LEAVE_THE_PANEL };
  int expected_box = 0;
  for (Leave leave : {MOVE_OFF_THE_CONTROL, LEAVE_THE_PANEL}) {
    calls.clear();
    Point p = centre_of(check);
    panel->simulate_mouse_motion(p.x, p.y);
    panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
    one_display();
    EXPECT_TRUE(calls.empty()) << "a checkbox changes on the release";
    panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_UP, p.x, p.y);
    if (leave == MOVE_OFF_THE_CONTROL) {
      panel->simulate_mouse_motion(p.x, p.y + 60);
    } else {
      panel->simulate_pointer_leave();
    }
    one_display();
    expected_box = 1 - expected_box;
    EXPECT_EQ(calls.size(), 1u) << "leave " << leave;
    EXPECT_EQ(box, expected_box) << "leave " << leave;
  }
}

// A press and release on the arrows with moves between them is a drag: the
// value moves by speed per pixel from where it started, not by a step.
TEST_F(InputQueue, ADragOnTheArrowsInOneBatchMovesBySpeedPerPixel) {
  float value = 1.0f;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "value:", GLUI_SPINNER_FLOAT, &value, 9, record);
  s->set_speed(0.25f);
  lay_out();
  int x, y, w, h;
  s->get_drawn_rect(&x, &y, &w, &h);
  Point arrows{x + w - 3, y + h / 2};
  panel->simulate_mouse_motion(arrows.x, arrows.y);
  panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_DOWN, arrows.x, arrows.y);
  for (int dy = 1; dy <= 8; ++dy) panel->simulate_mouse_motion(arrows.x, arrows.y - dy);
  panel->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_UP, arrows.x, arrows.y - 8);
  one_display();
  EXPECT_FLOAT_EQ(value, 3.0f) << "8 pixels up at 0.25";
  EXPECT_FALSE(calls.empty());
}

// Typed text is applied by Enter, also when the click into the field, the
// characters, and Enter's press and release all arrive in one batch.
TEST_F(InputQueue, AClickTypedTextAndEnterInOneBatchApplyTheText) {
  float value = 1.25f;
  observed = [&] { return value; };
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "value:", GLUI_SPINNER_FLOAT, &value, 9, record);
  lay_out();
  click(field_of(s));
  type("2.5");
  key('\r');
  one_display();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].seen, 2.5);
  EXPECT_EQ(value, 2.5f);
  EXPECT_EQ(keys_seen, "") << "the keys went to the field";
  ASSERT_TRUE(draw_frames(panel));
  EXPECT_EQ(s->drawn_text(), "2.5");
}

// Editing keys of one batch keep their order and modifiers: ctrl+a (GLUT's
// code 1 with ctrl held) selects all, Home moves to the start.
TEST_F(InputQueue, EditingKeysAndModifiersOfABatchApplyInOrder) {
  struct Case {
    const char* name;
    std::vector<PanelKey> keys;
    float expected;
  };
  const Case cases[] = {
      {"select all, retype", {{'1'}, {'2'}, {1, false, GLUT_ACTIVE_CTRL}, {'5'}}, 5.0f},
      {"Home, a sign", {{'1'}, {'2'}, {GLUT_KEY_HOME, true}, {'-'}}, -12.0f},
      {"Backspace", {{'1'}, {'2'}, {8}, {'7'}}, 17.0f},
  };
  float value = 0.5f;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "value:", GLUI_SPINNER_FLOAT, &value, 9, record);
  lay_out();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click(field_of(s));
    for (const PanelKey& k : c.keys) {
      if (k.special) {
        panel->simulate_special_key(k.code, true, k.modifiers);
        panel->simulate_special_key(k.code, false, k.modifiers);
      } else {
        panel->simulate_key(static_cast<unsigned char>(k.code), true, k.modifiers);
        panel->simulate_key(static_cast<unsigned char>(k.code), false, k.modifiers);
      }
    }
    key('\r');
    one_display();
    EXPECT_EQ(value, c.expected);
  }
  EXPECT_EQ(keys_seen, "");
}

// Keys go where the events before them leave the keyboard: into a field
// that a click of the same batch opened, and to the program once Enter has
// closed it.
TEST_F(InputQueue, KeysFollowTheFieldThatTheEventsBeforeThemOpenedOrClosed) {
  float value = 1.25f;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "value:", GLUI_SPINNER_FLOAT, &value, 9, record);
  lay_out();
  key('k');
  click(field_of(s));
  type("4q");
  key('\r');
  type("xq");
  one_display();
  EXPECT_EQ(keys_seen, "kxq");
  EXPECT_EQ(value, 1.25f) << "\"4q\" is not a number: refused";
  EXPECT_TRUE(calls.empty());
}

// Escape after typing ends the edit without applying it: the live value
// and the field's text stay, and the callback does not run.
TEST_F(InputQueue, EscapeInAFieldRestoresTheTextAndRunsNoCallback) {
  struct Case {
    const char* typed;
    bool enter_after_escape;
  };
  const Case cases[] = {{"9", false}, {"-6.388712", false}, {"", false}, {"7", true}};
  float value = -6.5f;
  int n = 1;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "X:", GLUI_SPINNER_FLOAT, &value, 503, record);
  GLUI_Spinner* other = panel->add_spinner_to_panel(nullptr, "n", GLUI_SPINNER_INT, &n, 409, record);
  lay_out();
  for (const Case& c : cases) {
    for (GLUI_Spinner* spinner : {s, other}) {
      SCOPED_TRACE(spinner->label() + " typed \"" + c.typed + "\"");
      calls.clear();
      std::string before = spinner->drawn_text();
      click(field_of(spinner));
      type(c.typed);
      one_display();
      if (*c.typed) {
        EXPECT_EQ(spinner->drawn_text(), c.typed) << "the click selected all";
      }
      key(27);
      if (c.enter_after_escape) key('\r');  // the field is closed: Enter edits nothing
      one_display();
      ASSERT_TRUE(draw_frames(panel));
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(value, -6.5f);
      EXPECT_EQ(n, 1);
      EXPECT_EQ(spinner->drawn_text(), before) << "the old text is back";
    }
  }
  EXPECT_EQ(keys_seen, std::string("\r\r")) << "Enter after Escape reaches the program";
  // The field still applies what Enter confirms.
  click(field_of(s));
  type("2");
  key('\r');
  one_display();
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(calls.size(), 1u);
}

// Escape over a panel without an open field is the program's key, as every
// other one.
TEST_F(InputQueue, EscapeWithoutAnOpenFieldGoesToTheProgram) {
  float value = 1.0f;
  panel->add_spinner_to_panel(nullptr, "X:", GLUI_SPINNER_FLOAT, &value, 503, record);
  lay_out();
  key(27);
  one_display();
  EXPECT_EQ(keys_seen, "\x1b");
  EXPECT_TRUE(calls.empty());
}

// The edit in a field ends when the pointer leaves the panel, and the text
// is applied; a batch that types and leaves at once applies it too.
TEST_F(InputQueue, LeavingThePanelAppliesTheTypedText) {
  float value = 1.0f;
  GLUI_Spinner* s = panel->add_spinner_to_panel(nullptr, "X:", GLUI_SPINNER_FLOAT, &value, 503, record);
  lay_out();
  click(field_of(s));
  type("4");
  panel->simulate_pointer_leave();
  one_display();
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
