// Both Ferguson programs as they start: every control of the right panel in
// creation order, the live variables the controls are bound to, the start
// state, and the keyboard that never quits.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "curves/ferguson.h"
#include "editor/view.h"
#include "ferguson_fixture.h"
#include "tests/editor/panel_description.h"

namespace {

// The rows shared by both programs, from "BOUNDARY CONDITIONS" and from the
// manipulation rollout on.
std::vector<std::string> boundary_rows() {
  // Each row must equal the text that test::describe builds for one control, character for
  // character; the order is that of creation.
  std::vector<std::string> rows = {"rollout main 'BOUNDARY CONDITIONS' open"};
  // The order fixes the number of each button: 3 is Bessel and 4 is parabola, as the binding test
  // below relies on.
  const char* kinds[] = {"natural", "quadratic", "not a knot", "Bessel", "parabola", "clamped"};
  for (const char* end : {"first point", "last point"}) {
    bool first = std::string(end) == "first point";
    // The column break belongs between the two groups, so it precedes the second one only.
    if (!first) rows.push_back("column BOUNDARY CONDITIONS no bar");
    rows.push_back(std::string("text BOUNDARY CONDITIONS '") + end + "'");
    rows.push_back("text BOUNDARY CONDITIONS ''");
    rows.push_back(std::string("radio group BOUNDARY CONDITIONS id ") + (first ? "509" : "510") +
                   " = 0");
    for (const char* k : kinds) rows.push_back(std::string("button of group '") + k + "'");
  }
  return rows;
}

// The programs differ here in the rollout's title, the selected mode and the spinner speed, which
// is passed as text because it goes into the rows unchanged.
std::vector<std::string> manipulation_rows(const std::string& rollout, int mode,
                                           const std::string& speed) {
  std::vector<std::string> rows = {
      "rollout main '" + rollout + "' open",
      "radio group " + rollout + " id 401 = " + std::to_string(mode),
      "button of group 'specify'",
      "button of group 'reposition'",
      "button of group 'set coordinates'",
      "button of group 'delete'",
      "button of group 'no manipulation'",
      "separator " + rollout,
      "checkbox " + rollout + " 'animate' = 0 disabled",
      "rollout " + rollout + " 'set coord.' closed disabled",
      "text set coord. '# -1' disabled",
  };
  for (const char* axis : {"X:", "Y:", "Z:"})
    rows.push_back(std::string("float spinner set coord. '") + axis + "' id 503 = 0 speed " +
                   speed + " right disabled");
  // Each element is spelled as a std::string so that the braced list has one element type; a plain
  // literal among them would not compile.
  for (const std::string& r : {
           "rollout " + rollout + " 'delete' closed disabled",
           std::string("radio group delete id 403 = 2"),
           std::string("button of group 'selected'"),
           std::string("button of group 'all'"),
           std::string("button of group 'none'"),
           std::string("rollout main 'FILE' closed"),
           std::string("button FILE 'save points' id 505"),
           std::string("button FILE 'load points' id 505"),
           std::string("column FILE no bar"),
           std::string("button FILE 'export CADL' id 500"),
           std::string("button main 'Reset view' id 501"),
           std::string("button main 'Quit' id 0"),
       })
    rows.push_back(r);
  return rows;
}

// Appends the parts in the order given, which must be the order in which the program creates its
// rollouts.
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// What differs in the start state (the rest is checked for both alike).
struct ProgramCase {
  const char* name;
  const ProgramDescription* program;
  const char* title;
  std::vector<std::string> right_panel;
  int start_mode;
  // 1 if a click adds a point right after the start; the click test takes its expected point count
  // from this.
  int specify_armed;
  float spinner_speed;
  int show_polygon_controls;  // checkboxes labelled "polygon"
  // Compared by address with the function in the frame description, which tells plain axes from
  // labelled ones.
  void (*axes)(float);
  const FrameDescription* frame;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// SETTINGS comes before the boundary conditions here and ends with the exponent. The mode 0 given
// to manipulation_rows must match MODE_SPECIFY further down, and the text "0.5" the number 0.5f.
const ProgramCase FERGUSON = {
    "ferguson_spline", &ferguson_program, "<P&Q mod.> Ferguson spline",
    joined({{
                "rollout main 'ZOOM' open",
                "float spinner ZOOM 'factor:' id -1 = 1 0.001..10 speed 0.5 left",
                "rollout main 'DISPLAY' open",
                "checkbox DISPLAY 'axes' = 0",
                "checkbox DISPLAY 'data points' = 1",
                "checkbox DISPLAY 'tangent vectors' = 0",
                "checkbox DISPLAY 'Ferguson spline' = 0",
                "rollout main 'SETTINGS' open",
                "int spinner SETTINGS 'subdiv =' id 409 = 50 5..100 speed 0.5 left",
                "float spinner SETTINGS 'spinner speed:' id 508 = 0.5 1e-05..1 speed 0.5 left",
                "separator SETTINGS",
                "float spinner SETTINGS 'exponent' id 406 = 0.5 speed 0.5 right",
            },
            boundary_rows(), manipulation_rows("DATA POINT", 0, "0.5")}),
    MODE_SPECIFY, 1, 0.5f, 0, draw_axes, &ferguson_frame};

// Differs from the other program by a polygon checkbox, ZOOM as a text inside DISPLAY STYLE,
// SETTINGS after the boundary conditions and a start in "no manipulation". In the title each hex
// escape is one byte, as it ends at the first character that is no hex digit: R and the space.
const ProgramCase FERGUSON_EARLY = {
    "ferguson_spline_early", &ferguson_early_program, "\xABRW\xBB Ferguson spline",
    joined({{
                "rollout main 'DISPLAY' open",
                "checkbox DISPLAY 'axes' = 0",
                "checkbox DISPLAY 'data points' = 1",
                "checkbox DISPLAY 'polygon' = 0",
                "checkbox DISPLAY 'tangent vectors' = 0",
                "checkbox DISPLAY 'Ferguson spline' = 0",
                "rollout main 'DISPLAY STYLE' open",
                "text DISPLAY STYLE 'ZOOM'",
                "float spinner DISPLAY STYLE 'factor:' id -1 = 1 0.001..10 speed 0.05 left",
            },
            boundary_rows(),
            {
                "rollout main 'SETTINGS' open",
                "int spinner SETTINGS 'subdiv =' id 409 = 50 5..100 speed 0.05 left",
                "float spinner SETTINGS 'exponent' id 406 = 0.5 speed 0.05 right",
                "float spinner SETTINGS 'spinner speed:' id 508 = 0.05 1e-05..1 speed 0.05 left",
            },
            manipulation_rows("CONTROL POINTS", 4, "0.05")}),
    MODE_NO_MANIPULATION, 0, 0.05f, 1, draw_axes_labelled, &ferguson_early_frame};

class FergusonPanels : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override { test::start(*GetParam().program); }
};

TEST_P(FergusonPanels, TheRightPanelHoldsEveryControlInCreationOrder) {
  const auto& expected = GetParam().right_panel;
  const auto& made = right_glui->controls();
  // Runs to the longer of the two lists, so that a missing control and an extra one are both
  // reported against "(nothing)" instead of being read past the end.
  for (size_t i = 0; i < std::max(expected.size(), made.size()); ++i) {
    std::string want = i < expected.size() ? expected[i] : "(nothing)";
    std::string got = i < made.size() ? test::describe(made[i]) : "(nothing)";
    EXPECT_EQ(got, want) << "control " << i;
  }
}

TEST_P(FergusonPanels, ControlsAreBoundToTheirLiveVariables) {
  struct Binding {
    const char* label;
    int* live;
    int value;
  };
  // Each value is the opposite of the start state, so a checkbox bound to the wrong variable
  // cannot pass by chance.
  const Binding checkboxes[] = {{"axes", &show_axes, 1},
                                {"data points", &show_points, 0},
                                {"tangent vectors", &show_tangents, 1},
                                {"Ferguson spline", &show_curve, 1}};
  for (const Binding& b : checkboxes) {
    test::find_control<GLUI_Checkbox>(right_glui, b.label)->simulate_user_int(b.value);
    EXPECT_EQ(*b.live, b.value) << b.label;
  }
  struct FloatBinding {
    const char* label;
    float* live;
    float value;
  };
  // All six values are binary fractions inside the ranges, so neither rounding nor clamping stands
  // in the way of an exact comparison. They also differ from each other, which exposes swapped
  // spinners.
  const FloatBinding spinners[] = {{"factor:", &zoom_factor, 2.5f},
                                   {"exponent", &exponent, 0.75f},
                                   {"spinner speed:", &spinner_speed, 0.25f},
                                   {"X:", &coord_x, 1.5f},
                                   {"Y:", &coord_y, -2.5f},
                                   {"Z:", &coord_z, 3.25f}};
  test::choose_mode(MODE_SET_COORDINATES);  // enables "X:", "Y:", "Z:"
  for (const FloatBinding& b : spinners) {
    test::find_control<GLUI_Spinner>(right_glui, b.label)->simulate_user_float(b.value);
    EXPECT_EQ(*b.live, b.value) << b.label;
  }
  subdiv_spinner->simulate_user_int(77);
  EXPECT_EQ(subdiv, 77);
  // Different numbers for the two ends, so a swap shows. The call must change both the bound
  // integer and, through the control callback, the kind in boundary_conditions.
  first_condition_radio->simulate_user_int(3);
  last_condition_radio->simulate_user_int(4);
  EXPECT_EQ(first_condition, 3);
  EXPECT_EQ(last_condition, 4);
  EXPECT_EQ(boundary_conditions.first_kind, BC_BESSEL) << "the dispatcher got id 509";
  EXPECT_EQ(boundary_conditions.last_kind, BC_PARABOLA) << "the dispatcher got id 510";
  // Looked up only where the panel has it; the row list of the other program contains no such
  // checkbox.
  if (GetParam().show_polygon_controls) {
    test::find_control<GLUI_Checkbox>(right_glui, "polygon")->simulate_user_int(1);
    EXPECT_EQ(show_polygon, 1);
  }
}

TEST_P(FergusonPanels, SubdivIsClampedToFiveThroughOneHundred) {
  // Values on and just beyond each limit: 4 is raised to 5 and 101 lowered to 100, while 5 and 100
  // themselves are kept.
  const struct {
    int typed, kept;
  } cases[] = {{4, 5}, {5, 5}, {100, 100}, {101, 100}, {5000, 100}};
  for (const auto& c : cases) {
    subdiv_spinner->simulate_user_int(c.typed);
    EXPECT_EQ(subdiv, c.kept) << "typed " << c.typed;
  }
}

TEST_P(FergusonPanels, TheProgramStartsInItsOwnStartState) {
  const ProgramCase& c = GetParam();
  EXPECT_STREQ(c.program->title, c.title);
  EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 800);
  EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 600);
  // The description and the running program are checked separately: program_display must hold what
  // the description names.
  EXPECT_EQ(c.program->display, on_display_ferguson);
  EXPECT_EQ(program_display, on_display_ferguson);
  EXPECT_EQ(c.program->mouse, on_mouse);
  EXPECT_EQ(c.program->keyboard, on_key_ferguson);
  EXPECT_EQ(c.program->control, on_control_ferguson);
  EXPECT_EQ(active_ferguson_frame, c.frame);
  EXPECT_EQ(c.frame->draw_axes, c.axes);

  EXPECT_EQ(manipulation_mode, c.start_mode);
  EXPECT_EQ(manipulation_radio->get_int_val(), c.start_mode);
  EXPECT_EQ(specify_armed, c.specify_armed);
  EXPECT_EQ(pick_armed, 0);
  EXPECT_EQ(reposition_state, 0);
  EXPECT_EQ(spinner_speed, c.spinner_speed);
  EXPECT_EQ(subdiv, 50);
  EXPECT_EQ(show_curve, 0);
  EXPECT_EQ(show_points, 1);
  EXPECT_EQ(show_tangents, 0);
  EXPECT_EQ(show_polygon, 0);
  EXPECT_EQ(exponent, 0.5f);
  EXPECT_EQ(first_condition, 0);
  EXPECT_EQ(last_condition, 0);

  EXPECT_EQ(boundary_conditions.first_kind, BC_NATURAL);
  EXPECT_EQ(boundary_conditions.last_kind, BC_NATURAL);
  EXPECT_EQ(boundary_conditions.first_tangent.x, 0.0f);
  EXPECT_EQ(boundary_conditions.last_tangent.z, 0.0f);
  EXPECT_EQ(segment_evaluator, evaluate_ferguson_segment);
  EXPECT_EQ(curve_style, CURVE_STYLE_LINE_STRIP);
  // These arrays must exist before the first point is stored, though point_count is still 0.
  ASSERT_NE(tangents, nullptr);
  ASSERT_NE(parameter_values, nullptr);
  EXPECT_EQ(point_count, 0);
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(export_name, "kep");
  EXPECT_STREQ(point_file_name, "Bezier_curve");
  // The start cube from -5 to 5 on each axis.
  EXPECT_EQ(view_center.x, 0.0f);
  EXPECT_EQ(view_center.z, 0.0f);
  // Half the diagonal of that cube: 5 times the square root of 3 = 8.660254.
  EXPECT_NEAR(view_radius, 8.660254f, 1e-5);
}

TEST_P(FergusonPanels, AClickAddsAPointOnlyWhereTheStartModeArmsIt) {
  // The same click in both programs: it adds a point in "specify" and must do nothing in "no
  // manipulation".
  test::click_in_area(0.3, 0.6);
  EXPECT_EQ(point_count, GetParam().specify_armed ? 1 : 0);
}

TEST_P(FergusonPanels, NoKeyQuitsTheProgram) {
  // The child starts its own program: a forked copy would share the X
  // connection with this process. It exits with 3 only if no key ended it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto keyboard = GetParam().program->keyboard;
  // The statement has to end the process, hence the exit with 3. If a key quit the program first,
  // the code would be another, such as 0, and the test would fail.
  EXPECT_EXIT(
      {
        for (unsigned char key : {'\x1b', 'q', 'Q', 'x'}) keyboard(key, 0, 0);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothPrograms, FergusonPanels,
                         ::testing::Values(FERGUSON, FERGUSON_EARLY),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
