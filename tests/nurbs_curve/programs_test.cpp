// The three programs' start states and panels side by side: what each
// panel holds and in which order, the start values and limits, the start
// mode and arming, and the start-point copy.
#include "bspline_fixture.h"

namespace {

using namespace bspline_test;

// One row of expectations per program. armed doubles as the number of points a first click must
// add, and mode_buttons - 1 as the position of the last mode button, so both have to stay plain
// numbers.
struct StartCase {
  Member member;
  int order, order_high;
  int mode;
  int armed;
  int mode_buttons;
  bool has_axes, has_weight;
  const char* settings;  // the kinds and labels of SETTINGS in order
  float speed;           // start value of spinner_speed, given to the spinners
  int subdiv_low;
};

// "|" separates rows; "-" is a separator.
const StartCase START_CASES[] = {
    {NURBS, 2, 2, MODE_SPECIFY, 1, 6, true, true, "-|subdiv =|spinner speed:|-|order:", 0.5f, 5},
    {BSPLINE, 3, 3, MODE_SPECIFY, 1, 5, true, false, "subdiv =|spinner speed:|-|order:", 0.5f, 5},
    {EARLY, 2, 2, MODE_NO_MANIPULATION, 0, 5, false, false, "order:|-|subdiv =|spinner speed:",
     0.05f, 2},
};

std::string case_name(const ::testing::TestParamInfo<StartCase>& info) {
  return info.param.member.name;
}

class StartState : public ::testing::TestWithParam<StartCase> {
 protected:
  void SetUp() override { start(GetParam().member); }

  bool has_label(const std::string& label) {
    for (GLUI_Control* c : right_glui->controls())
      if (c->label() == label) return true;
    return false;
  }
  // Joins the labels of a rollout's direct children in creation order. A child without a label
  // leaves an empty field: in KNOT the radio group gives the gap in "Set type||Modify". Its
  // buttons don't appear, since their parent is the group and not the rollout.
  std::string children_of(const std::string& rollout) {
    std::string out;
    for (GLUI_Control* c : right_glui->controls()) {
      if (!c->parent() || c->parent()->label() != rollout) continue;
      if (!out.empty()) out += "|";
      out += dynamic_cast<GLUI_Separator*>(c) ? "-" : c->label();
    }
    return out;
  }
};

TEST_P(StartState, OrderModeAndArming) {
  const StartCase& c = GetParam();
  EXPECT_EQ(order, c.order);
  EXPECT_EQ(order_spinner->float_low(), 2);
  EXPECT_EQ(order_spinner->float_high(), c.order_high);
  EXPECT_EQ(manipulation_mode, c.mode);
  EXPECT_EQ(manipulation_radio->get_int_val(), c.mode);
  EXPECT_EQ(manipulation_radio->button_count(), c.mode_buttons);
  EXPECT_EQ(specify_armed, c.armed);
  EXPECT_EQ(subdiv, 100);
  EXPECT_EQ(knot_type, KNOT_CLAMPED_UNIFORM);
  EXPECT_EQ(point_count, 0);
  EXPECT_EQ(recompute_knots, 0);
}

// The expected count is the armed flag itself: 1 in NURBS and BSPLINE, 0 in EARLY, where the click
// must leave the store empty.
TEST_P(StartState, TheFirstLeftClickAddsOnlyWhereSpecifyIsArmed) {
  click_at(0.4, 0.4);
  EXPECT_EQ(point_count, GetParam().armed);
}

// Positions count from 0, so the last of NURBS's six buttons is mode 5 and the last of five is
// mode 4. In EARLY that is the start mode too, so there the press must leave the mode as it was.
TEST_P(StartState, ARightPressChoosesTheLastButton) {
  GetParam().member.program->mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, px(0.5), py(0.5));
  EXPECT_EQ(manipulation_mode, GetParam().mode_buttons - 1);
}

TEST_P(StartState, PanelRowsAndTheirOrder) {
  const StartCase& c = GetParam();
  EXPECT_EQ(children_of("DISPLAY"),
            std::string(c.has_axes ? "axes|" : "") +
                "control points|control polygon|NURBS curve|mark nodes");
  EXPECT_EQ(children_of("SETTINGS"), c.settings);
  EXPECT_EQ(children_of("KNOT"), "Set type||Modify|#knot|value:");
  EXPECT_EQ(children_of("set coord."), "# -1|X:|Y:|Z:|W:");
  EXPECT_EQ(has_label("set weight"), c.has_weight);
  EXPECT_EQ(has_label("weight:"), c.has_weight);
  EXPECT_TRUE(has_label("Reset view"));
  EXPECT_FALSE(has_label("Quit"));
  EXPECT_EQ(show_axes, 0);
}

TEST_P(StartState, SpinnerLimitsAndSpeeds) {
  const StartCase& c = GetParam();
  GLUI_Spinner* w = spinner("W:");
  // Exact comparison works here because both sides are the same float value; a double literal
  // 0.00001 would differ from the stored float.
  EXPECT_EQ(w->float_low(), 0.00001f);
  EXPECT_EQ(w->float_high(), 100.0f);
  EXPECT_EQ(coord_w, 1.0f);
  EXPECT_EQ(knot_index_spinner->float_low(), -1);
  EXPECT_EQ(knot_index_spinner->float_high(), 0);
  EXPECT_EQ(knot_index, -1);
  EXPECT_FALSE(knot_value_spinner->has_limits());
  EXPECT_EQ(knot_value, -1.0f);
  EXPECT_EQ(subdiv_spinner->float_low(), c.subdiv_low);
  EXPECT_EQ(subdiv_spinner->float_high(), 500);
  // speed_spinner is left out of this list on purpose of its own check below: its speed is 1,
  // while these follow the start value of "spinner speed:".
  for (GLUI_Spinner* s : {factor_spinner, order_spinner, subdiv_spinner, knot_index_spinner,
                          knot_value_spinner, coord_x_spinner, coord_w_spinner})
    EXPECT_EQ(s->speed(), c.speed) << s->label();
  EXPECT_EQ(speed_spinner->speed(), 1.0f)
      << "\"spinner speed:\" keeps the panel's default";
  if (c.has_weight) {
    EXPECT_EQ(weight_spinner->float_low(), 0.00001f);
    EXPECT_EQ(weight_spinner->speed(), c.speed);
  }
}

TEST_P(StartState, ModeControlsStartDisabled) {
  EXPECT_FALSE(animate_checkbox->enabled());
  EXPECT_FALSE(set_coord_rollout->enabled());
  EXPECT_FALSE(delete_rollout->enabled());
  EXPECT_FALSE(set_coord_rollout->is_open());
  // Only a program with the weight mode has this rollout, so its pointer is used only under
  // has_weight. The steps then follow one full cycle: disabled at start, enabled and ready to pick
  // in the weight mode, disabled again on leaving it.
  if (GetParam().has_weight) {
    EXPECT_FALSE(set_weight_rollout->enabled());
    test::choose_mode(NURBS_MODE_SET_WEIGHT);
    EXPECT_TRUE(set_weight_rollout->enabled());
    EXPECT_EQ(pick_armed, 1);
    test::choose_mode(MODE_DELETE);
    EXPECT_FALSE(set_weight_rollout->enabled()) << "the reset disables it again";
  }
}

// Both pointers must be set although point_count is still 0, so neither allocation may wait for
// the first point.
TEST_P(StartState, TheStartPointCopyExistsAndTheStoreIsAllocated) {
  EXPECT_NE(backup_points, nullptr);
  EXPECT_NE(multiplicities, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Programs, StartState, ::testing::ValuesIn(START_CASES), case_name);

}  // namespace
