// The three B-spline programs' right panels as they start, control by
// control: kind, parent, label, id, start value, limits, speed, alignment
// and state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bspline_fixture.h"
#include "tests/editor/panel_description.h"

namespace {

using bspline_test::Member;

using Rows = std::vector<std::string>;

// Flattens the parts into one list, keeping the order of the parts and of the rows inside them.
// The order matters because the test compares row i with control i.
Rows joined(std::initializer_list<Rows> parts) {
  Rows all;
  for (const Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Row 1 is an empty placeholder for the ZOOM factor spinner, whose text depends on the program's
// speed. with_factor() has to fill it before the comparison, or a real control would be compared
// with an empty string.
Rows display_rows(bool with_axes) {
  Rows rows = {"rollout main 'ZOOM' open", "", "rollout main 'DISPLAY' open"};
  if (with_axes) rows.push_back("checkbox DISPLAY 'axes' = 0");
  for (const char* label : {"'control points' = 1", "'control polygon' = 0", "'NURBS curve' = 0",
                            "'mark nodes' = 0"})
    rows.push_back(std::string("checkbox DISPLAY ") + label);
  return rows;
}

// The speed is spliced in as text, so it must be spelled as the description prints it: "0.5" gives
// "id 406 = -1 -1..0 speed 0.5 left". The 'value:' row shows no range because that spinner has no
// limits.
Rows knot_rows(const std::string& speed) {
  return {
      "rollout main 'KNOT' open",
      "text KNOT 'Set type'",
      "radio group KNOT id 405 = 0",
      "button of group 'clamped, uniform'",
      "button of group 'unclamped, uniform'",
      "text KNOT 'Modify'",
      "int spinner KNOT '#knot' id 406 = -1 -1..0 speed " + speed + " left",
      "float spinner KNOT 'value:' id 407 = -1 speed " + speed + " right",
  };
}

// start_mode is the position of the chosen button, counted from 0. With five buttons 4 is 'no
// manipulation'; with_weight puts 'set weight' in that position and moves 'no manipulation' to 5.
Rows control_point_rows(bool with_weight, int start_mode, const std::string& speed) {
  Rows rows = {"rollout main 'CONTROL POINT' open",
               "radio group CONTROL POINT id 401 = " + std::to_string(start_mode)};
  for (const char* b : {"specify", "reposition", "set coordinates", "delete"})
    rows.push_back(std::string("button of group '") + b + "'");
  if (with_weight) rows.push_back("button of group 'set weight'");
  rows.push_back("button of group 'no manipulation'");
  rows.push_back("separator CONTROL POINT");
  rows.push_back("checkbox CONTROL POINT 'animate' = 0 disabled");
  rows.push_back("rollout CONTROL POINT 'set coord.' closed disabled");
  rows.push_back("text set coord. '# -1' disabled");
  for (const char* axis : {"X:", "Y:", "Z:"})
    rows.push_back(std::string("float spinner set coord. '") + axis + "' id 503 = 0 speed " + speed +
                   " right disabled");
  // Unlike X, Y and Z, W starts at 1 and is limited, with a lower limit just above zero.
  rows.push_back("float spinner set coord. 'W:' id 503 = 1 1e-05..100 speed " + speed +
                 " right disabled");
  if (with_weight) {
    rows.push_back("rollout CONTROL POINT 'set weight' closed disabled");
    rows.push_back("float spinner set weight 'weight:' id 408 = 1 1e-05..100 speed " + speed +
                   " right disabled");
  }
  // The start value 2 of the delete group is its third button, 'none', again counted from 0.
  for (const std::string& r : Rows{"rollout CONTROL POINT 'delete' closed disabled",
                                   "radio group delete id 403 = 2", "button of group 'selected'",
                                   "button of group 'all'", "button of group 'none'",
                                   "rollout main 'FILE' closed",
                                   "button FILE 'save points' id 505",
                                   "button FILE 'load points' id 505",
                                   "button FILE 'restore start points' id 507",
                                   "button FILE 'export CADL' id 500",
                                   "button main 'Reset view' id 501"})
    rows.push_back(r);
  return rows;
}

// A prefix that with_factor() completes with the speed and the alignment. It and SPEED must stay
// above CASES: objects in one source file are initialised in order of definition, and CASES joins
// these strings while it is built.
const std::string FACTOR = "float spinner ZOOM 'factor:' id -1 = 1 0.001..10 speed ";
// "spinner speed:" keeps the panel's default speed, 1.
const std::string SPEED = "float spinner SETTINGS 'spinner speed:' id 508 = ";

struct PanelCase {
  Member member;
  Rows rows;
};

// Works on its own copy and overwrites index 1, so the rows must begin as display_rows() makes
// them; a list of fewer than two rows would be written out of bounds.
Rows with_factor(Rows rows, const std::string& speed) {
  rows[1] = FACTOR + speed + " right";
  return rows;
}

// Within a case the speed text is also the start value of 'spinner speed:'. For EARLY, SPEED +
// "0.05 1e-05..1 speed 1 left" reads: start value 0.05, limits 1e-05 to 1, own speed 1.
const PanelCase CASES[] = {
    {bspline_test::NURBS,
     joined({with_factor(display_rows(true), "0.5"),
             {"rollout main 'SETTINGS' open", "separator SETTINGS",
              "int spinner SETTINGS 'subdiv =' id 409 = 100 5..500 speed 0.5 left",
              SPEED + "0.5 1e-05..1 speed 1 left", "separator SETTINGS",
              "int spinner SETTINGS 'order:' id 400 = 2 2..2 speed 0.5 right"},
             knot_rows("0.5"), control_point_rows(true, 0, "0.5")})},
    {bspline_test::BSPLINE,
     joined({with_factor(display_rows(true), "0.5"),
             {"rollout main 'SETTINGS' open",
              "int spinner SETTINGS 'subdiv =' id 409 = 100 5..500 speed 0.5 left",
              SPEED + "0.5 1e-05..1 speed 1 left", "separator SETTINGS",
              "int spinner SETTINGS 'order:' id 400 = 3 2..3 speed 0.5 right"},
             knot_rows("0.5"), control_point_rows(false, 0, "0.5")})},
    {bspline_test::EARLY,
     joined({with_factor(display_rows(false), "0.05"),
             {"rollout main 'SETTINGS' open",
              "int spinner SETTINGS 'order:' id 400 = 2 2..2 speed 0.05 right",
              "separator SETTINGS",
              "int spinner SETTINGS 'subdiv =' id 409 = 100 2..500 speed 0.05 left",
              SPEED + "0.05 1e-05..1 speed 1 left"},
             knot_rows("0.05"), control_point_rows(false, 4, "0.05")})},
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.member.name; }

class BsplinePanels : public ::testing::TestWithParam<PanelCase> {};

TEST_P(BsplinePanels, TheRightPanelHoldsEveryControlInCreationOrder) {
  bspline_test::start(GetParam().member);
  const auto& made = right_glui->controls();
  const Rows& want = GetParam().rows;
  // Runs to the longer of the two lists, so a missing or surplus control shows up as "(nothing)"
  // instead of being skipped. One control inserted in the middle shifts the rows after it, so the
  // first mismatch is the one to read.
  for (size_t i = 0; i < std::max(made.size(), want.size()); ++i) {
    EXPECT_EQ(i < made.size() ? test::describe(made[i]) : "(nothing)",
              i < want.size() ? want[i] : "(nothing)")
        << "control " << i;
  }
  // Alignments the descriptions leave out: the groups'.
  EXPECT_EQ(knot_type_radio->alignment(), GLUI_ALIGN_RIGHT);
}

INSTANTIATE_TEST_SUITE_P(Family, BsplinePanels, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.member.name); });

}  // namespace
