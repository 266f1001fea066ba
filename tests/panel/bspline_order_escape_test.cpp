// In the B-spline programs a change of "order:" rebuilds the knot vector and
// so discards every knot edited with "value:". Escape after typing into
// "order:" must not run its callback: the edited knots stay. The click and
// the keys go through the panel's input queue, the path of real input.
#include <GL/freeglut.h>

#include <string>

#include "tests/nurbs_curve/bspline_fixture.h"

namespace {

using namespace bspline_test;

// Six points, order 3, clamped: knots -1, 0, 0, 1, 2, 3, 4, 4, 5.
const std::vector<float> UNIFORM_6_3 = {-1, 0, 0, 1, 2, 3, 4, 4, 5};

void draw_right_panel() {
  for (int i = 0; i < 3; ++i) right_glui->redraw_now();
}

// The user clicks into the field of "order:" and types `text`, then `last`.
void type_into_order(const std::string& text, unsigned char last) {
  int x, y, w, h;
  order_spinner->get_drawn_text_area(&x, &y, &w, &h);
  ASSERT_GT(w, 0) << "\"order:\" is shown";
  int cx = x + w / 2, cy = y + h / 2;
  right_glui->simulate_mouse_motion(cx, cy);
  right_glui->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_DOWN, cx, cy);
  right_glui->simulate_mouse_button(GLUT_LEFT_BUTTON, GLUT_UP, cx, cy);
  for (char c : text) {
    right_glui->simulate_key(static_cast<unsigned char>(c), true);
    right_glui->simulate_key(static_cast<unsigned char>(c), false);
  }
  right_glui->simulate_key(last, true);
  right_glui->simulate_key(last, false);
  draw_right_panel();
  glutSetWindow(main_window);
}

class OrderField : public ::testing::TestWithParam<Member> {};

TEST_P(OrderField, EscapeAfterTypingKeepsTheEditedKnotsAndEnterRebuildsThem) {
  start(GetParam());
  add_spread_points(6);
  order_spinner->simulate_user_int(3);
  show_curve = 1;
  test::run_frame();
  ASSERT_EQ(panel_knot_values(), UNIFORM_6_3);
  knot_index_spinner->simulate_user_int(3);
  knot_value_spinner->simulate_user_float(0.5f);
  test::run_frame();
  const std::vector<float> edited = panel_knot_values();
  ASSERT_NE(edited, UNIFORM_6_3);
  draw_right_panel();

  type_into_order("2", 27);  // Escape
  EXPECT_EQ(recompute_knots, 0) << "the order callback ran";
  test::run_frame();
  EXPECT_EQ(panel_knot_values(), edited) << "the edited knot was discarded";
  EXPECT_EQ(order_spinner->drawn_text(), "3");
  EXPECT_EQ(order, 3);

  type_into_order("2", '\r');  // Enter applies the order: a rebuild
  EXPECT_EQ(order, 2);
  test::run_frame();
  EXPECT_EQ(knots_built_order, 2);
  EXPECT_EQ(panel_knot_values().size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Members, OrderField, ::testing::ValuesIn(ALL_MEMBERS), member_name);

}  // namespace
