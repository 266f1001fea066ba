// Every program's start-up, as one table: the window, the start mode the
// panel shows, what is armed, the start values of the live variables and
// the arrays of the point store. Each row runs in a process of its own.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>

#include "startup_programs.h"
#include "window_title.h"
#include "panel/glui.h"

namespace {

struct StartRow {
  const char* name;
  const ProgramDescription* program;
  const char* title;  // Latin-1, as the window manager receives it
  int width, height;
  int mode_shown;
  int specify, reposition;
  int subdiv;
  float spinner_speed;
  int show_curve, show_points;
  int order;          // -1: no "order:" spinner
  int point_count;
  bool tangents, parameter_values, multiplicities;
};

class StartUp : public ::testing::TestWithParam<StartRow> {};

TEST_P(StartUp, BuildsTheProgramsStartState) {
  const StartRow& row = GetParam();
  static char name[] = "startup_test";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(*row.program, &argc, argv);
  for (int i = 0; i < 5; ++i) glutMainLoopEvent();
  glutSetWindow(main_window);

  EXPECT_EQ(window_title(), row.title);
  EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), row.width);
  EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), row.height);
  EXPECT_EQ(manipulation_radio->get_int_val(), row.mode_shown);
  EXPECT_EQ(manipulation_mode, row.mode_shown);
  EXPECT_EQ(specify_armed, row.specify);
  EXPECT_EQ(pick_armed, 0);
  EXPECT_EQ(reposition_state, row.reposition);
  EXPECT_EQ(subdiv_spinner->get_int_val(), row.subdiv);
  EXPECT_EQ(speed_spinner->get_float_val(), row.spinner_speed);
  EXPECT_EQ(show_curve, row.show_curve);
  EXPECT_EQ(show_points, row.show_points);
  if (row.order >= 0) {
    ASSERT_NE(order_spinner, nullptr);
    EXPECT_EQ(order_spinner->get_int_val(), row.order);
  } else {
    EXPECT_EQ(order_spinner, nullptr);
  }
  EXPECT_EQ(point_count, row.point_count);
  EXPECT_EQ(tangents != nullptr, row.tangents);
  EXPECT_EQ(parameter_values != nullptr, row.parameter_values);
  EXPECT_EQ(multiplicities != nullptr, row.multiplicities);
  EXPECT_STREQ(export_name, "kep");
  EXPECT_STREQ(point_file_name, "Bezier_curve");
  // Common start values.
  EXPECT_EQ(zoom_factor, 1.0f);
  EXPECT_EQ(selected_point, -1);
  EXPECT_EQ(drag_index, -1);
  EXPECT_EQ(pick_request, -1);
  EXPECT_STREQ(coord_label, "# -1");
  EXPECT_EQ(coord_label_text->text(), "# -1");
  EXPECT_FALSE(set_coord_rollout->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartUp,
    ::testing::Values(
        StartRow{"lagrange_interpolation", &lagrange_program, "<P&Q mod.> Lagrange interpolation",
                 800, 600, 0, 1, 0, 50, 0.5f, 0, 1, -1, 0, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
