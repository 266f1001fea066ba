// The spinner fields of every program's real panels, at both window sizes
// the programs open with: each spinner holding the widest value its limits
// allow shows that value whole, inside the panel. The panels are measured
// as built and with every rollout enabled and open (the tallest panel,
// which scrolls and so has the least room).
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "panel/glui.h"
#include "tests/harness/gl_harness.h"
#include "tests/startup/startup_programs.h"

namespace {

// The text a field shows for a float: the shortest of six to nine
// significant digits that reads back as the same float, whole numbers with
// ".0". Used here only to choose the widest value to show.
std::string shown(float v) {
  char text[48];
  // Nine significant digits are enough to give back any finite float, so the loop ends on a
  // matching text even when no shorter one does. 0.1f already matches at six digits, as "0.1".
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtof(text, nullptr) == v) break;
  }
  std::string s = text;
  // The 'e' and 'n' in the set keep ".0" off exponents, inf and nan: "100" becomes "100.0", while
  // "1e+10" stays as it is.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

// Both ends count as inside. With inverted limits no value passes, and widest_value then falls
// back on its first candidate, the lower limit.
bool inside(const GLUI_Spinner* s, double v) {
  return !s->has_limits() || (v >= s->float_low() && v <= s->float_high());
}

// The value within the spinner's limits whose text is longest: the limits
// themselves and, for floats, values of nine digits in every decade.
double widest_value(const GLUI_Spinner* s) {
  std::vector<double> candidates;
  if (s->has_limits()) {
    // For an int spinner the two ends are enough: no whole number between them has a longer text
    // than the longer end.
    candidates = {s->float_low(), s->float_high()};
  } else if (s->data_type() == GLUI_SPINNER_INT) {
    candidates = {INT_MIN};
  }
  if (s->data_type() == GLUI_SPINNER_FLOAT) {
    // The exponents run from the smallest subnormal floats to the largest finite ones. Products
    // that end up infinite or zero at the edges are dropped.
    for (int e = -45; e <= 38; ++e) {
      for (double m : {1.23456789, 9.87654321, -1.23456789, -9.87654321}) {
        float v = static_cast<float>(m * std::pow(10.0, e));
        if (std::isfinite(v) && v != 0.0f) candidates.push_back(v);
      }
    }
  }
  double best = candidates.front();
  size_t best_length = 0;
  for (double v : candidates) {
    if (!inside(s, v)) continue;
    size_t length = s->data_type() == GLUI_SPINNER_INT
                        ? std::to_string(static_cast<int>(v)).size()
                        : shown(static_cast<float>(v)).size();
    // Strictly longer, so the first of equally long values wins; the limits come first in the list
    // and beat a decade value of the same length.
    if (length > best_length) {
      best = v;
      best_length = length;
    }
  }
  return best;
}

std::vector<GLUI_Spinner*> spinners() {
  std::vector<GLUI_Spinner*> found;
  for (GLUI* g : GLUI_Master.subwindows()) {
    for (GLUI_Control* c : g->controls()) {
      if (auto* s = dynamic_cast<GLUI_Spinner*>(c)) found.push_back(s);
    }
  }
  return found;
}

void draw_panels() {
  // Each round handles pending window events, such as a reshape, before it redraws, so the drawn
  // sizes read afterwards belong to the panels' present state.
  for (int i = 0; i < 4; ++i) {
    glutMainLoopEvent();
    for (GLUI* g : GLUI_Master.subwindows()) g->redraw_now();
  }
}

// The name also becomes the suffix of the test's name, so it has to be unique and made of letters,
// digits and underscores.
struct Row {
  const char* name;
  const ProgramDescription* program;
  int width, height;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the Row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class ProgramFields : public ::testing::TestWithParam<Row> {};

TEST_P(ProgramFields, EverySpinnerShowsItsWidestValueWhole) {
  const Row& row = GetParam();
  static char name[] = "program_fields_test";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  start_program(*row.program, &argc, argv);
  glutSetWindow(main_window);
  glutReshapeWindow(row.width, row.height);
  ASSERT_TRUE(test::run_event_loop_until([&] {
    // glutReshapeWindow only asks for the size, so events must run until it has taken effect.
    // glutGet reads the current window, which callbacks may have changed; hence the main window is
    // chosen again on each try.
    glutSetWindow(main_window);
    return glutGet(GLUT_WINDOW_WIDTH) == row.width && glutGet(GLUT_WINDOW_HEIGHT) == row.height;
  }));

  std::vector<GLUI_Spinner*> all = spinners();
  // Without a minimum, an empty list would let the loops below pass with nothing measured.
  ASSERT_GE(all.size(), 6u);
  for (GLUI_Spinner* s : all) {
    double v = widest_value(s);
    if (s->data_type() == GLUI_SPINNER_INT) {
      s->set_int_val(static_cast<int>(v));
    } else {
      s->set_float_val(static_cast<float>(v));
    }
  }

  int checked_coordinates = 0;
  // The order matters: opening the rollouts is not undone, so the panels as built have to be
  // measured first.
  for (bool all_open : {false, true}) {
    SCOPED_TRACE(all_open ? "every rollout open" : "as built");
    if (all_open) {
      for (GLUI* g : GLUI_Master.subwindows()) {
        for (GLUI_Control* c : g->controls()) {
          if (auto* r = dynamic_cast<GLUI_Rollout*>(c)) {
            r->enable();
            r->open();
          }
        }
      }
    }
    draw_panels();
    for (GLUI_Spinner* s : all) {
      int ax, ay, aw, ah;
      s->get_drawn_text_area(&ax, &ay, &aw, &ah);
      // Skipped here, such a spinner is measured in the second pass, once its rollout is open.
      if (aw == 0) continue;  // in a closed rollout
      SCOPED_TRACE(s->label());
      int px, py, pw, ph;
      s->glui()->get_area(&px, &py, &pw, &ph);
      // The text is built from the value the spinner now holds, not from the one sent to it, so a
      // value changed by the setter is still compared correctly.
      std::string expected = s->data_type() == GLUI_SPINNER_INT
                                 ? std::to_string(s->get_int_val())
                                 : shown(s->get_float_val());
      EXPECT_EQ(s->drawn_text(), expected);
      if (s->data_type() == GLUI_SPINNER_FLOAT && !s->has_limits()) {
        // For example "-1.23456789e-05": 1 for the sign, 10 for the digits and point, 4 for the
        // exponent.
        EXPECT_EQ(expected.size(), 15u) << "sign, nine digits, point, exponent";
      }
      EXPECT_LE(s->drawn_text_width(), aw) << "\"" << s->drawn_text() << "\" is cut";
      EXPECT_GT(s->drawn_text_width(), 0);
      EXPECT_GE(ax, 0);
      int x, y, w, h;
      s->get_drawn_rect(&x, &y, &w, &h);
      EXPECT_LE(x + w, pw) << "the spinner runs out of its panel";
      const std::string& l = s->label();
      // Counted once per pass, so a coordinate spinner visible in both passes adds two.
      if (l == "X:" || l == "Y:" || l == "Z:" || l == "W:") ++checked_coordinates;
    }
  }
  EXPECT_GE(checked_coordinates, 3) << "the coordinate fields were measured";
}

// Each program needs two rows, one per window size; a new program is covered only once its rows
// are added here.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramFields,
    ::testing::Values(
        Row{"ferguson_spline_800x600", &ferguson_program, 800, 600},
        Row{"ferguson_spline_1000x800", &ferguson_program, 1000, 800},
        Row{"ferguson_spline_early_800x600", &ferguson_early_program, 800, 600},
        Row{"ferguson_spline_early_1000x800", &ferguson_early_program, 1000, 800},
        Row{"nurbs_curve_800x600", &nurbs_program, 800, 600},
        Row{"nurbs_curve_1000x800", &nurbs_program, 1000, 800},
        Row{"bspline_curve_800x600", &bspline_program, 800, 600},
        Row{"bspline_curve_1000x800", &bspline_program, 1000, 800},
        Row{"bspline_curve_early_800x600", &bspline_early_program, 800, 600},
        Row{"bspline_curve_early_1000x800", &bspline_early_program, 1000, 800},
        Row{"overhauser_spline_800x600", &overhauser_program, 800, 600},
        Row{"overhauser_spline_1000x800", &overhauser_program, 1000, 800},
        Row{"overhauser_spline_early_800x600", &overhauser_early_program, 800, 600},
        Row{"overhauser_spline_early_1000x800", &overhauser_early_program, 1000, 800},
        Row{"lagrange_interpolation_800x600", &lagrange_program, 800, 600},
        Row{"lagrange_interpolation_1000x800", &lagrange_program, 1000, 800},
        Row{"catmull_rom_spline_800x600", &catmull_rom_program, 800, 600},
        Row{"catmull_rom_spline_1000x800", &catmull_rom_program, 1000, 800},
        Row{"hermite_arc_800x600", &hermite_arc_program, 800, 600},
        Row{"hermite_arc_1000x800", &hermite_arc_program, 1000, 800}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
