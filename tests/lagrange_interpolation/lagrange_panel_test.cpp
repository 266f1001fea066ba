// lagrange_interpolation's panels as they start: every control of the right
// panel in creation order, with its value, limits, speed and state, and the
// bottom panel's rotation and translations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/editor_fixture.h"
#include "tests/editor/panel_description.h"

namespace {

// Each row is the exact text test::describe must return for the control at the same index of
// right_glui->controls(). Matching is by position, so a control added in the middle of the panel
// needs its row at the same place; otherwise the rows after it are compared with the wrong
// controls.
const std::vector<std::string> RIGHT_PANEL = {
    "rollout main 'ZOOM' open",
    "float spinner ZOOM 'factor:' id -1 = 1 0.001..10 speed 0.5 right",
    "rollout main 'DISPLAY' open",
    "checkbox DISPLAY 'axes' = 0",
    "checkbox DISPLAY 'data points' = 1",
    "checkbox DISPLAY 'Lagrange interpolation' = 0",
    "rollout main 'SETTINGS' open",
    "separator SETTINGS",
    "int spinner SETTINGS 'subdiv =' id 409 = 50 10..5000 speed 0.5 left",
    "float spinner SETTINGS 'spinner speed:' id 508 = 0.5 1e-05..1 speed 0.5 left",
    "separator SETTINGS",
    "float spinner SETTINGS 'exponent' id 406 = 0.5 speed 0.5 right",
    "rollout main 'DATA POINT' open",
    "radio group DATA POINT id 401 = 0",
    "button of group 'specify'",
    "button of group 'reposition'",
    "button of group 'set coordinates'",
    "button of group 'delete'",
    "button of group 'no manipulation'",
    "separator DATA POINT",
    "checkbox DATA POINT 'animate' = 0 disabled",
    "rollout DATA POINT 'set coord.' closed disabled",
    "text set coord. '# -1' disabled",
    "float spinner set coord. 'X:' id 503 = 0 speed 0.5 right disabled",
    "float spinner set coord. 'Y:' id 503 = 0 speed 0.5 right disabled",
    "float spinner set coord. 'Z:' id 503 = 0 speed 0.5 right disabled",
    "rollout DATA POINT 'delete' closed disabled",
    "radio group delete id 403 = 2",
    "button of group 'selected'",
    "button of group 'all'",
    "button of group 'none'",
    "rollout main 'FILE' closed",
    "button FILE 'save points' id 505",
    "button FILE 'load points' id 505",
    "column FILE no bar",
    "button FILE 'export CADL' id 500",
    "button main 'Reset view' id 501",
    "button main 'Quit' id 0",
};

TEST(LagrangePanels, TheRightPanelHoldsEveryControlInCreationOrder) {
  test::start_lagrange();
  const auto& made = right_glui->controls();
  // Running to the longer of the two lists reports a surplus or absent control as "(nothing)" on
  // one side. Stopping at the shorter list would let extra controls pass unnoticed.
  for (size_t i = 0; i < std::max(made.size(), RIGHT_PANEL.size()); ++i) {
    std::string got = i < made.size() ? test::describe(made[i]) : "(nothing)";
    std::string want = i < RIGHT_PANEL.size() ? RIGHT_PANEL[i] : "(nothing)";
    EXPECT_EQ(got, want) << "control " << i;
  }
}

TEST(LagrangePanels, TheBottomPanelRotatesAndTranslatesTheView) {
  test::start_lagrange();
  const auto& made = bottom_glui->controls();
  // This has to be fatal: the casts below index up to made[4].
  ASSERT_EQ(made.size(), 5u);
  // Entries 0, 2 and 4 are the controls, and the columns between them are 1 and 3. A control of
  // another type makes its cast null, which the assertion on all three pointers catches before any
  // is dereferenced.
  auto* rotate = dynamic_cast<GLUI_Rotation*>(made[0]);
  auto* tx = dynamic_cast<GLUI_Translation*>(made[2]);
  auto* ty = dynamic_cast<GLUI_Translation*>(made[4]);
  ASSERT_TRUE(rotate && tx && ty);
  EXPECT_EQ(rotate->label(), "Rotate");
  EXPECT_FLOAT_EQ(rotate->spin(), 0.98f);
  EXPECT_EQ(tx->translation_type(), GLUI_TRANSLATION_X);
  EXPECT_EQ(ty->translation_type(), GLUI_TRANSLATION_Y);
  EXPECT_FLOAT_EQ(tx->speed(), 0.05f);
  EXPECT_FLOAT_EQ(ty->speed(), 0.05f);
  EXPECT_NE(dynamic_cast<GLUI_Column*>(made[1]), nullptr);
  EXPECT_NE(dynamic_cast<GLUI_Column*>(made[3]), nullptr);
  // The controls act on the view's live variables.
  tx->simulate_user_drag(20);
  // A drag of 20 at speed 0.05 gives 20 * 0.05 = 1.0, so a changed speed breaks this value too.
  EXPECT_FLOAT_EQ(translation[0], 1.0f);
  rotate->simulate_user_drag(40, 40, 60, 40);
  // The drag is purely horizontal, 20 to the right. It only has to move this entry away from 1,
  // its value in an unrotated matrix; the exact angle is left open.
  EXPECT_NE(rotation[0], 1.0f);
}

}  // namespace
