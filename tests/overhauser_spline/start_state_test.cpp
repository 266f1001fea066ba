// The start of overhauser_spline, overhauser_spline_early,
// catmull_rom_spline and hermite_arc as one table: the window, the mode the
// panel shows, what is armed, the start values of the live variables, the
// point store, and every control of both panels in creation order with its
// parent, id, limits, alignment and enabled state. Each row runs in a
// process of its own.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/catmull_rom_spline/catmull_rom_program.h"
#include "apps/hermite_arc/hermite_arc_program.h"
#include "apps/overhauser_spline_early/overhauser_early_program.h"
#include "curves/curves_state.h"
#include "tests/overhauser_spline/curve_program_fixture.h"

// Last: Xlib's macros (None, Bool) would clash with the test library.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

using Layout = std::vector<std::string>;

// One program's expected start. The three flags before the layouts tell which optional stores
// exist: tangents, parameter values and the NURBS renderer. right and bottom hold one description
// per control, in creation order.
struct StartRow {
  const char* name;
  const ProgramDescription* program;
  const char* title;  // Latin-1, as the window receives it
  int width, height;
  const char* mode_shown;
  int specify, pick, reposition;
  int subdiv;
  float spinner_speed;
  int show_curve;
  int point_count;
  bool tangents, parameter_values, nurbs;
  Layout right, bottom;
};

// Names the row in test output instead of its bytes.
void PrintTo(const StartRow& row, std::ostream* out) { *out << row.name; }

// Reads the title back from the X server, so it needs a current GLX context. With no display, a
// failed request or no name it returns an empty string, which matches no row's title, so the test
// fails instead of crashing.
std::string window_title() {
  Display* display = glXGetCurrentDisplay();
  char* name = nullptr;
  if (!display || !XFetchName(display, glXGetCurrentDrawable(), &name) || !name) return "";
  // Copied before XFree() releases the memory that XFetchName() allocated.
  std::string title = name;
  XFree(name);
  return title;
}

// %g keeps six significant digits and drops trailing zeros, which fixes how limits are spelled in
// the layouts: 5000 stays "5000" and 0.00001 becomes "1e-05".
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The first cast that succeeds decides, so a class derived from another one in this list must be
// tested before its base. A kind that isn't listed gives "?" and shows up as a mismatch in the
// layout.
std::string kind_of(const GLUI_Control* c) {
  if (dynamic_cast<const GLUI_RadioGroup*>(c)) return "radio group";
  if (dynamic_cast<const GLUI_Rollout*>(c)) return "rollout";
  if (dynamic_cast<const GLUI_RadioButton*>(c)) return "radio button";
  if (dynamic_cast<const GLUI_Checkbox*>(c)) return "checkbox";
  if (auto* s = dynamic_cast<const GLUI_Spinner*>(c))
    return s->data_type() == GLUI_SPINNER_INT ? "int spinner" : "float spinner";
  if (dynamic_cast<const GLUI_StaticText*>(c)) return "static text";
  if (dynamic_cast<const GLUI_Separator*>(c)) return "separator";
  if (dynamic_cast<const GLUI_Column*>(c)) return "column";
  if (dynamic_cast<const GLUI_Button*>(c)) return "button";
  if (dynamic_cast<const GLUI_Rotation*>(c)) return "rotation";
  if (dynamic_cast<const GLUI_Translation*>(c)) return "translation";
  return "?";
}

// "parent/kind label #id limits right closed disabled", the optional parts
// only where they apply; radio buttons have the parent "radio".
std::string describe(const GLUI* glui, const GLUI_Control* c) {
  // Builds the text from left to right in a fixed order. For the factor spinner it goes "ZOOM",
  // "/float spinner", " factor:", " 0.001..10", " right". Changing the order or a suffix means
  // changing the layout tables too.
  std::string parent = "main";
  if (dynamic_cast<const GLUI_RadioButton*>(c)) {
    // The mode and delete groups have no label of their own, so a button named after its parent
    // would read "/radio button specify". The fixed word keeps the rows readable.
    parent = "radio";
  } else if (c->parent() && c->parent() != glui->main_panel()) {
    parent = c->parent()->label();
  }
  std::string text = parent + "/" + kind_of(c);
  if (!c->label().empty()) text += " " + c->label();
  // Id 0 is a real id and is printed, as in "Quit #0"; only ID_NONE is left out.
  if (c->id() != ID_NONE) text += " #" + std::to_string(c->id());
  if (auto* s = dynamic_cast<const GLUI_Spinner*>(c)) {
    if (s->has_limits()) text += " " + number(s->float_low()) + ".." + number(s->float_high());
  }
  if (c->alignment() == GLUI_ALIGN_RIGHT) text += " right";
  // Open and enabled are taken as the normal state and not mentioned, so a row without a suffix
  // also states that the control is open and enabled.
  if (auto* r = dynamic_cast<const GLUI_Rollout*>(c); r && !r->is_open()) text += " closed";
  if (!c->enabled()) text += " disabled";
  return text;
}

Layout layout_of(const GLUI* glui) {
  Layout out;
  for (const GLUI_Control* c : glui->controls()) out.push_back(describe(glui, c));
  return out;
}

Layout join(std::initializer_list<Layout> parts) {
  Layout out;
  for (const Layout& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The pieces from here on are namespace-scope objects built from each other. Each must be defined
// above the layouts and rows that copy it, because initialisation follows the order of definition.
const Layout ZOOM = {"main/rollout ZOOM", "ZOOM/float spinner factor: 0.001..10 right"};

// The manipulation rollout of the programs that add and delete points.
Layout manipulation(const std::string& label) {
  // The label is both the rollout's own name and the parent in its children's rows: "DATA POINT"
  // gives "main/rollout DATA POINT" and "DATA POINT/separator". The controls inside 'set coord.'
  // and 'delete' are listed as disabled along with their rollouts.
  return {
      "main/rollout " + label,
      label + "/radio group #401",
      "radio/radio button specify",
      "radio/radio button reposition",
      "radio/radio button set coordinates",
      "radio/radio button delete",
      "radio/radio button no manipulation",
      label + "/separator",
      label + "/checkbox animate disabled",
      label + "/rollout set coord. closed disabled",
      "set coord./static text # -1 disabled",
      "set coord./float spinner X: #503 right disabled",
      "set coord./float spinner Y: #503 right disabled",
      "set coord./float spinner Z: #503 right disabled",
      label + "/rollout delete closed disabled",
      "delete/radio group #403 disabled",
      "radio/radio button selected disabled",
      "radio/radio button all disabled",
      "radio/radio button none disabled",
  };
}

const Layout BUTTONS = {"main/button Reset view #501", "main/button Quit #0"};
// Kept apart from the export row because catmull_rom_spline has the point buttons but no export
// button.
const Layout FILE_POINTS_ROWS = {"main/rollout FILE closed", "FILE/button save points #505",
                                 "FILE/button load points #505"};
const Layout FILE_EXPORT_ROW = {"FILE/column", "FILE/button export CADL #500"};

const Layout BOTTOM = {"main/rotation Rotate", "main/column", "main/translation Translate X",
                       "main/column", "main/translation Translate Y"};

// SUBDIV, SPEED and EXPONENT are separate pieces because the two Overhauser editions place them in
// a different order: the early one has the exponent before the speed and no separator between
// them.
const Layout SUBDIV = {"SET/int spinner subdiv = #409 10..5000"};
const Layout SPEED = {"SET/float spinner spinner speed: #508 1e-05..1"};
const Layout EXPONENT = {"SET/float spinner exponent #406 right"};

const Layout OVERHAUSER_RIGHT = join({
    ZOOM,
    {"main/rollout DISPLAY", "DISPLAY/checkbox axes", "DISPLAY/checkbox data points",
     "DISPLAY/checkbox Overhauser spline", "DISPLAY/checkbox Bessel parabola",
     "main/rollout SET", "SET/separator"},
    SUBDIV, SPEED, {"SET/separator"}, EXPONENT,
    manipulation("DATA POINT"), FILE_POINTS_ROWS, FILE_EXPORT_ROW, BUTTONS,
});

const Layout OVERHAUSER_EARLY_RIGHT = join({
    ZOOM,
    {"main/rollout DISPLAY", "DISPLAY/checkbox axes", "DISPLAY/checkbox control points",
     "DISPLAY/checkbox polyline", "DISPLAY/checkbox Overhauser spline",
     "DISPLAY/checkbox Bessel parabola", "main/rollout SET", "SET/separator"},
    SUBDIV, EXPONENT, SPEED,
    manipulation("CONTROL POINTS"), FILE_POINTS_ROWS, FILE_EXPORT_ROW, BUTTONS,
});

const Layout CATMULL_ROM_RIGHT = join({
    ZOOM,
    {"main/rollout DISPLAY", "DISPLAY/checkbox axes", "DISPLAY/checkbox data points",
     "DISPLAY/checkbox tangent", "DISPLAY/checkbox Catmull-Rom spline",
     "main/rollout SETTINGS", "SETTINGS/int spinner subdiv = #409 10..5000",
     "SETTINGS/float spinner spinner speed: #508 1e-05..1", "SETTINGS/separator",
     "SETTINGS/float spinner tau #406 0..10 right"},
    manipulation("DATA POINT"), FILE_POINTS_ROWS, BUTTONS,
});

// Written out instead of using manipulation(): this program works on four fixed points, so it has
// no specify or delete button, no delete rollout and no FILE rollout. Its animate checkbox is
// enabled from the start, unlike in the other three.
const Layout HERMITE_ARC_RIGHT = join({
    ZOOM,
    {"main/rollout DISPLAY", "DISPLAY/checkbox axes", "DISPLAY/checkbox Hermite arc",
     "DISPLAY/checkbox Bezier arc", "main/rollout SETTINGS",
     "SETTINGS/int spinner subdiv = #409 10..5000",
     "SETTINGS/float spinner spinner speed: #508 1e-05..1", "main/rollout DATA POINT",
     "DATA POINT/radio group #401", "radio/radio button reposition",
     "radio/radio button set coordinates", "radio/radio button no manipulation",
     "DATA POINT/separator", "DATA POINT/checkbox animate",
     "DATA POINT/rollout set coord. closed disabled", "set coord./static text # -1 disabled",
     "set coord./float spinner X: #503 right disabled",
     "set coord./float spinner Y: #503 right disabled",
     "set coord./float spinner Z: #503 right disabled"},
    BUTTONS,
});

// The title of the early edition is written with hex escapes. Such an escape runs on as long as
// hex digits follow, so it matters that R and a space come next: a letter from A to F there would
// be swallowed. In hermite_arc the curve is shown from the start, four points are stored, and
// reposition is already waiting.
const StartRow ROWS[] = {
    {"overhauser_spline", &overhauser_program, "<P&Q mod.> Overhauser spline", 1000, 800,
     "specify", 1, 0, 0, 50, 0.5f, 0, 0, false, true, false, OVERHAUSER_RIGHT, BOTTOM},
    {"overhauser_spline_early", &overhauser_early_program, "\xABRW\xBB Overhauser spline", 1000,
     800, "no manipulation", 0, 0, 0, 50, 0.05f, 0, 0, false, true, false,
     OVERHAUSER_EARLY_RIGHT, BOTTOM},
    {"catmull_rom_spline", &catmull_rom_program, "<P&Q mod.> Catmull_Rom spline", 1000, 800,
     "specify", 1, 0, 0, 100, 0.5f, 0, 0, true, false, false, CATMULL_ROM_RIGHT, BOTTOM},
    {"hermite_arc", &hermite_arc_program, "<P&Q mod.> Hermite arc", 800, 600, "reposition", 0,
     0, REPOSITION_WAITING, 100, 0.5f, 1, 4, false, false, true, HERMITE_ARC_RIGHT,
     join({BOTTOM, {"main/column"}})},
};

// Reports a wrong length but still compares the part both lists have. A missing control thus shows
// the place where the rows start to differ, and not just two counts.
void expect_layout(const Layout& built, const Layout& expected) {
  EXPECT_EQ(built.size(), expected.size());
  for (size_t i = 0; i < built.size() && i < expected.size(); ++i)
    EXPECT_EQ(built[i], expected[i]) << "control " << i;
}

class StartState : public ::testing::TestWithParam<StartRow> {};

// Translates the chosen position into the button's label, because positions mean different things
// in different programs: the first button is specify in three of them and reposition in
// hermite_arc. If no button has the chosen position, the result is "none".
std::string shown_mode() {
  int chosen = manipulation_radio->get_int_val();
  for (GLUI_Control* c : manipulation_radio->children()) {
    auto* button = dynamic_cast<GLUI_RadioButton*>(c);
    if (button && button->position() == chosen) return button->label();
  }
  return "none";
}

TEST_P(StartState, WindowModeAndArmedFlags) {
  const StartRow& row = GetParam();
  test::start(*row.program);
  EXPECT_EQ(window_title(), row.title);
  // glutGet() answers for the current window, so the main window has to be made current before its
  // size is read.
  glutSetWindow(main_window);
  EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), row.width);
  EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), row.height);
  EXPECT_EQ(shown_mode(), row.mode_shown);
  EXPECT_EQ(specify_armed, row.specify);
  EXPECT_EQ(pick_armed, row.pick);
  EXPECT_EQ(reposition_state, row.reposition);
  EXPECT_EQ(add_point_request, 0);
  // -1 stands for no selected point, and the panel's label must show the same number.
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
}

TEST_P(StartState, LiveVariablesAndPointStore) {
  const StartRow& row = GetParam();
  test::start(*row.program);
  EXPECT_EQ(subdiv, row.subdiv);
  // The variable and the spinner are both checked, since a spinner that wasn't synchronised would
  // show a value other than the one in use.
  EXPECT_EQ(subdiv_spinner->get_int_val(), row.subdiv);
  EXPECT_FLOAT_EQ(spinner_speed, row.spinner_speed);
  EXPECT_EQ(show_curve, row.show_curve);
  EXPECT_FLOAT_EQ(zoom_factor, 1.0f);
  EXPECT_EQ(show_axes, 0);
  EXPECT_EQ(show_polygon, 0);
  EXPECT_EQ(show_tangents, 0);
  EXPECT_EQ(show_parabolas, 0);
  EXPECT_EQ(show_bezier_arc, 0);
  EXPECT_EQ(animate, 0);
  EXPECT_EQ(delete_choice, DELETE_NONE);
  EXPECT_FLOAT_EQ(exponent, 0.5f);
  EXPECT_FLOAT_EQ(tau, 0.5f);
  // Every spinner starts at the speed of "spinner speed:", its own included.
  for (GLUI_Control* c : right_glui->controls()) {
    if (auto* s = dynamic_cast<GLUI_Spinner*>(c)) {
      EXPECT_FLOAT_EQ(s->speed(), row.spinner_speed) << s->label();
    }
  }
  EXPECT_EQ(point_count, row.point_count);
  // Compares presence with the flag, so a store that is allocated where the row says false fails
  // as well. For catmull_rom_spline the tangents must exist, while the parameter values and the
  // renderer must be null.
  EXPECT_EQ(tangents != nullptr, row.tangents);
  EXPECT_EQ(parameter_values != nullptr, row.parameter_values);
  EXPECT_EQ(nurbs_renderer != nullptr, row.nurbs);
}

TEST_P(StartState, PanelsHoldTheirControlsInOrder) {
  const StartRow& row = GetParam();
  test::start(*row.program);
  expect_layout(layout_of(right_glui), row.right);
  expect_layout(layout_of(bottom_glui), row.bottom);
}

INSTANTIATE_TEST_SUITE_P(Programs, StartState, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

// The view frames the start cube in the programs with an empty store, and
// the four handles in hermite_arc.
TEST(StartView, HermiteArcFramesItsHandles) {
  test::start(hermite_arc_program);
  // The centre is the middle of the handles' bounding box: x runs from -3 to 4, which gives 0.5, y
  // from -3 to 3, which gives 0, and z is 0 throughout.
  EXPECT_FLOAT_EQ(view_center.x, 0.5f);
  EXPECT_FLOAT_EQ(view_center.y, 0.0f);
  EXPECT_FLOAT_EQ(view_center.z, 0.0f);
  // Half the diagonal of that box: half-widths 3.5 in x and 3 in y give the square root of 21.25,
  // about 4.61.
  EXPECT_NEAR(view_radius, std::sqrt(3.5 * 3.5 + 3.0 * 3.0), 1e-5);
  const HomogeneousPoint expected[4] = {{-3, 0, 0, 1}, {-1, 3, 0, 1}, {1, 1, 0, 1}, {4, -3, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i].xw, expected[i].xw) << i;
    EXPECT_EQ(points[i].yw, expected[i].yw) << i;
    EXPECT_EQ(points[i].zw, expected[i].zw) << i;
    EXPECT_EQ(points[i].w, expected[i].w) << i;
  }
}

// With an empty store there are no points to frame. The square root of 75, about 8.66, is half the
// diagonal of a cube that reaches 5 units from the origin along each axis.
TEST(StartView, CatmullRomFramesTheStartCube) {
  test::start(catmull_rom_program);
  EXPECT_FLOAT_EQ(view_center.x, 0.0f);
  EXPECT_NEAR(view_radius, std::sqrt(75.0), 1e-5);
}

}  // namespace
