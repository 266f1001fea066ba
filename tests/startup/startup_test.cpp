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
  int show_curve, show_points;  // show_points -1: no "data points" checkbox
  int order;          // -1: no "order:" spinner
  bool animate_enabled;
  int point_count;
  bool tangents, parameter_values, multiplicities;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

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
  if (row.show_points >= 0) {
    EXPECT_EQ(show_points, row.show_points);
  }
  EXPECT_EQ(animate_checkbox->enabled(), row.animate_enabled);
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
        StartRow{"ferguson_spline", &ferguson_program, "<P&Q mod.> Ferguson spline",
                 800, 600, 0, 1, 0, 50, 0.5f, 0, 1, -1, false, 0, true, true, false},
        StartRow{"ferguson_spline_early", &ferguson_early_program, "\xABRW\xBB Ferguson spline",
                 800, 600, 4, 0, 0, 50, 0.05f, 0, 1, -1, false, 0, true, true, false},
        StartRow{"nurbs_curve", &nurbs_program, "<P&Q mod.> NURBS curve",
                 800, 600, 0, 1, 0, 100, 0.5f, 0, 1, 2, false, 0, false, false, true},
        StartRow{"bspline_curve", &bspline_program, "<P&Q mod.> B-spline curve",
                 800, 600, 0, 1, 0, 100, 0.5f, 0, 1, 3, false, 0, false, false, true},
        StartRow{"bspline_curve_early", &bspline_early_program, "\xABRW\xBB B-spline curve",
                 800, 600, 4, 0, 0, 100, 0.05f, 0, 1, 2, false, 0, false, false, true},
        StartRow{"overhauser_spline", &overhauser_program, "<P&Q mod.> Overhauser spline",
                 1000, 800, 0, 1, 0, 50, 0.5f, 0, 1, -1, false, 0, false, true, false},
        StartRow{"overhauser_spline_early", &overhauser_early_program,
                 "\xABRW\xBB Overhauser spline",
                 1000, 800, 4, 0, 0, 50, 0.05f, 0, 1, -1, false, 0, false, true, false},
        StartRow{"lagrange_interpolation", &lagrange_program, "<P&Q mod.> Lagrange interpolation",
                 800, 600, 0, 1, 0, 50, 0.5f, 0, 1, -1, false, 0, false, true, false},
        // Starts in "specify" although manipulation_mode starts at 4: the
        // start-up writes 0.
        StartRow{"catmull_rom_spline", &catmull_rom_program, "<P&Q mod.> Catmull_Rom spline",
                 1000, 800, 0, 1, 0, 100, 0.5f, 0, 1, -1, false, 0, true, false, false},
        // Value 0 is "reposition" here; its four handles are the store.
        StartRow{"hermite_arc", &hermite_arc_program, "<P&Q mod.> Hermite arc",
                 800, 600, 0, 0, 1, 100, 0.5f, 1, -1, -1, true, 4, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
