// The display frame: adding at the unprojected cursor, the point limit,
// picking, dragging, deleting, the capture pass and the display lists.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/frame.h"
#include "editor/view.h"
#include "editor_fixture.h"

namespace {

using test::drawing_area;

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { test::start_lagrange(); }

  // Main-window pixel of a fraction of the drawing area.
  int px(double fx) { return drawing_area().left + static_cast<int>(fx * drawing_area().width); }
  int py(double fy) { return drawing_area().top + static_cast<int>(fy * drawing_area().height); }

  void add_points(const std::vector<std::pair<double, double>>& at) {
    test::choose_mode(MODE_SPECIFY);
    for (auto [fx, fy] : at) test::click_left(px(fx), py(fy));
  }
};

// Where the unprojection must put a click: the orthographic volume maps the
// drawing area onto [-aR, aR] x [-R, R] around the view centre, and window
// depth 0.5 is the plane through the eye at z = 1 in front of the centre.
Vector3 expected_unprojection(int mx, int my) {
  test::DrawingArea a = drawing_area();
  double r = view_radius;
  double ndc_x = 2.0 * (mx - a.left) / a.width - 1.0;
  double ndc_y = 2.0 * (a.height - (my - a.top)) / a.height - 1.0;
  return {static_cast<float>(view_center.x + ndc_x * aspect * r),
          static_cast<float>(view_center.y + ndc_y * r),
          static_cast<float>(view_center.z + 1.0)};
}

// The plainest frame: every difference at its default.
FrameDescription recording_frame() { return FrameDescription{}; }

// Lines of a capture: both ends and the colour of the first.
struct ColoredLine {
  float x0, y0, x1, y1, r, g, b;
};
std::vector<ColoredLine> colored_lines(const test::Capture& capture) {
  auto v = test::captured_vertices(capture.buffer, GL_LINE_TOKEN);
  std::vector<ColoredLine> lines;
  for (size_t i = 0; i + 1 < v.size(); i += 2)
    lines.push_back({v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, v[i].r, v[i].g, v[i].b});
  return lines;
}

TEST_F(Frame, AddsAClickedPointAtTheUnprojectedCursorWithWeightOne) {
  add_points({{0.25, 0.75}});
  ASSERT_EQ(point_count, 1);
  Vector3 e = expected_unprojection(px(0.25), py(0.75));
  EXPECT_NEAR(points[0].xw, e.x, 1e-4);
  EXPECT_NEAR(points[0].yw, e.y, 1e-4);
  EXPECT_NEAR(points[0].zw, e.z, 1e-4);
  EXPECT_EQ(points[0].w, 1.0f);
  EXPECT_LT(points[0].xw, 0);
  EXPECT_LT(points[0].yw, 0);
}

TEST_F(Frame, TheAddingFrameDrawsTheNewPointInRedBeforeTheDataPoints) {
  test::choose_mode(MODE_SPECIFY);
  mouse_x = px(0.5);
  mouse_y = py(0.5);
  add_point_request = 1;
  auto drawn = test::captured_vertices(test::capture_frame(recording_frame()).buffer,
                                      GL_POINT_TOKEN);
  ASSERT_EQ(point_count, 1);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].r, 1.0f);
  EXPECT_EQ(drawn[0].g, 0.0f);
  EXPECT_NEAR(drawn[1].r, 0.89f, 1e-3) << "then the stored point in the point colour";
  EXPECT_NEAR(drawn[1].x, drawn[0].x, 1e-3);
  EXPECT_NEAR(drawn[1].y, drawn[0].y, 1e-3);
}

TEST_F(Frame, TheFiftyFirstClickIsRefusedUntilAModeIsChosen) {
  test::choose_mode(MODE_SPECIFY);
  for (int i = 0; i < POINT_CAPACITY; ++i) test::click_left(px(0.02 * i), py(0.5));
  ASSERT_EQ(point_count, POINT_CAPACITY);
  EXPECT_EQ(manipulation_radio->get_int_val(), MODE_SPECIFY);

  for (int attempt = 0; attempt < 2; ++attempt) {
    test::click_left(px(0.5), py(0.2));
    EXPECT_EQ(point_count, POINT_CAPACITY);
    EXPECT_EQ(manipulation_radio->get_int_val(), MODE_NO_MANIPULATION);
    EXPECT_EQ(add_point_request, 1) << "the request survives the refusal";
    EXPECT_EQ(specify_armed, 1) << "the mode stays armed";
  }
  test::choose_mode(MODE_DELETE);
  EXPECT_EQ(add_point_request, 0) << "a reset clears the refused request";
}

TEST_F(Frame, TheLowestIndexInThePickSquareWinsEvenBehindAnother) {
  add_points({{0.5, 0.5}, {0.8, 0.8}, {0.5, 0.5}});
  ASSERT_EQ(point_count, 3);
  // Point 2 lies on the same pixel as point 0 but in front of it.
  points[2].zw += 3;
  invalidate_display_lists();
  test::choose_mode(MODE_SET_COORDINATES);
  test::click_left(px(0.5), py(0.5));
  EXPECT_EQ(selected_point, 0);
  test::click_left(px(0.8) + 3, py(0.8) - 3);
  EXPECT_EQ(selected_point, 1) << "within the 10 x 10 pick square";
  test::click_left(px(0.1), py(0.1));
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
  EXPECT_EQ(coord_x, 0.0f);
  EXPECT_EQ(coord_x_spinner->get_float_val(), 0.0f);
}

TEST_F(Frame, APickFillsTheCoordinateSpinnersAndTheLabelWithTheWeightDividedOut) {
  add_points({{0.3, 0.6}, {0.7, 0.2}});
  HomogeneousPoint p = points[1];
  // The same position with weight 2.
  points[1] = {p.xw * 2, p.yw * 2, p.zw * 2, 2};
  invalidate_display_lists();
  test::choose_mode(MODE_SET_COORDINATES);
  test::click_left(px(0.7), py(0.2));
  EXPECT_EQ(selected_point, 1);
  EXPECT_STREQ(coord_label, "# 1");
  EXPECT_EQ(coord_label_text->text(), "# 1");
  EXPECT_EQ(selected_weight, 2.0f);
  EXPECT_EQ(coord_x, p.xw);
  EXPECT_EQ(coord_y_spinner->get_float_val(), p.yw);
  EXPECT_EQ(coord_z_spinner->get_float_val(), p.zw);
}

TEST_F(Frame, RepositionMissKeepsPickingUntilTheCursorSlidesOntoAPoint) {
  add_points({{0.5, 0.5}});
  test::choose_mode(MODE_REPOSITION);
  test::press_left(px(0.2), py(0.2));
  EXPECT_EQ(pick_request, 1);
  EXPECT_EQ(reposition_state, REPOSITION_WAITING);
  EXPECT_EQ(drag_index, -1);
  test::run_frame();
  test::run_frame();
  EXPECT_EQ(pick_request, 1) << "every frame stays a selection pass";
  on_motion(px(0.35), py(0.35));
  EXPECT_EQ(drag_index, -1);
  on_motion(px(0.5), py(0.5));
  EXPECT_EQ(drag_index, 0) << "sliding onto the point starts the drag";
  EXPECT_EQ(reposition_state, REPOSITION_DRAGGING);
  EXPECT_EQ(pick_request, 0);
}

TEST_F(Frame, APendingPickSurvivesAModeChangeAndSelectsInTheNewMode) {
  add_points({{0.5, 0.5}});
  test::choose_mode(MODE_REPOSITION);
  test::press_left(px(0.5) + 30, py(0.5));  // a miss: the pick stays pending
  mouse_x = px(0.5);                          // the point is under the stored position
  test::choose_mode(MODE_SET_COORDINATES);
  EXPECT_EQ(pick_request, 1);
  test::run_frame();
  EXPECT_EQ(selected_point, 0);
  EXPECT_EQ(pick_request, 0);
  EXPECT_STREQ(coord_label, "# 0");
}

TEST_F(Frame, DeleteModeRemovesPointTwoOfFiveAtOnce) {
  add_points({{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}, {0.9, 0.5}});
  ASSERT_EQ(point_count, 5);
  HomogeneousPoint removed = points[2], third = points[3], fourth = points[4];
  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_SELECTED);
  EXPECT_EQ(point_count, 5) << "choosing \"selected\" with nothing selected deletes nothing";
  test::click_left(px(0.5), py(0.5));
  EXPECT_EQ(point_count, 4);
  EXPECT_EQ(points[2].xw, third.xw);
  EXPECT_EQ(points[3].xw, fourth.xw);
  EXPECT_EQ(selected_point, -1);
  EXPECT_STREQ(coord_label, "# -1");
  EXPECT_EQ(coord_x_spinner->get_float_val(), removed.xw) << "the spinners show the removed point";
  EXPECT_EQ(coord_y_spinner->get_float_val(), removed.yw);
}

TEST_F(Frame, CapturePassHandsTheWriterTheImageAndRestoresTheViewport) {
  add_points({{0.2, 0.2}, {0.8, 0.6}});
  show_polygon = 1;
  GLint before[4];
  glGetIntegerv(GL_VIEWPORT, before);
  test::Capture capture = test::capture_frame(recording_frame());
  EXPECT_EQ(export_request, 0);
  EXPECT_EQ(capture.file_name, "kep.cdl");
  EXPECT_EQ(capture.scale[0], 0.1f);
  EXPECT_EQ(capture.scale[2], 0.1f);
  ASSERT_GT(capture.value_count, 0);
  GLint after[4];
  glGetIntegerv(GL_VIEWPORT, after);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]);
  // The polygon, captured from a 1000 x 1000 viewport, in grey.
  auto lines = colored_lines(capture);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].r, 0.8f, 1e-3);
  EXPECT_NEAR(lines[0].x0, 200, 3);
  EXPECT_NEAR(lines[0].y0, 800, 3);
  EXPECT_NEAR(lines[0].x1, 800, 3);
  EXPECT_NEAR(lines[0].y1, 400, 3);
}

TEST_F(Frame, DragWithoutAnimateDrawsARedRubberBandAndLeavesThePoint) {
  add_points({{0.5, 0.5}});
  HomogeneousPoint before = points[0];
  test::choose_mode(MODE_REPOSITION);
  test::press_left(px(0.5), py(0.5));
  mouse_x = px(0.75);
  test::Capture capture = test::capture_frame(recording_frame());
  // The band ends at the cursor as the capture pass unprojected it, seen
  // through the capture's 1000 x 1000 viewport.
  double half_width = aspect * view_radius;
  double end_x = 500 + 500 * (drag_point.xw - view_center.x) / half_width;
  auto lines = colored_lines(capture);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].r, 1.0f);
  EXPECT_EQ(lines[0].g, 0.0f);
  EXPECT_EQ(lines[0].b, 0.0f);
  EXPECT_NEAR(lines[0].x0, 500, 3) << "from the point's old position";
  EXPECT_NEAR(lines[0].x1, end_x, 0.01);
  EXPECT_EQ(points[0].xw, before.xw) << "the point waits for the drop";
}

TEST_F(Frame, DragWithAnimateMovesThePointAndResetsItsWeight) {
  add_points({{0.5, 0.5}});
  points[0].w = 2;
  points[0].xw *= 2;
  points[0].yw *= 2;
  points[0].zw *= 2;
  test::choose_mode(MODE_REPOSITION);
  animate_checkbox->simulate_user_int(1);
  test::press_left(px(0.5), py(0.5));
  on_motion(px(0.75), py(0.5));
  Vector3 e = expected_unprojection(px(0.75), py(0.5));
  EXPECT_NEAR(points[0].xw, e.x, 1e-4);
  EXPECT_EQ(points[0].w, 1.0f);
}

TEST_F(Frame, DisplayListsAreReplayedUntilAnEditDeletesThem) {
  add_points({{0.2, 0.2}, {0.8, 0.6}});
  show_polygon = 1;
  test::run_frame();
  EXPECT_TRUE(glIsList(LIST_POLYLINE));
  // Changing the store behind the frame's back shows the list is replayed.
  points[1].yw = view_center.y;
  auto lines = colored_lines(test::capture_frame(recording_frame()));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].y1, 400, 3) << "the replayed list still shows the old point";

  // An added point deletes the lists: the same frame records them anew,
  // with the moved point and the new one.
  add_points({{0.5, 0.9}});
  lines = colored_lines(test::capture_frame(recording_frame()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].y1, 500, 3);
  EXPECT_NEAR(lines[1].y1, 100, 3);

  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  EXPECT_FALSE(glIsList(LIST_POLYLINE)) << "deleting deletes the lists";
}

TEST_F(Frame, OnePointGivesAUsableViewDespiteRadiusZero) {
  HomogeneousPoint one = {1, 2, 3, 1};
  fit_view_to_points(&one, 1);
  EXPECT_EQ(view_radius, 0.0f) << "the fit itself keeps radius 0";
  test::run_frame();
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (double v : projection) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(projection[5], 1.0 / STAND_IN_PROJECTION_RADIUS, 1e-6);
  // A click lands a usable distance from the point, not on it.
  test::choose_mode(MODE_SPECIFY);
  test::click_left(px(0.75), py(0.5));
  ASSERT_EQ(point_count, 1);
  EXPECT_NEAR(points[0].xw - 1, 0.5 * aspect * STAND_IN_PROJECTION_RADIUS, 0.01);
}

TEST_F(Frame, ADrawingAreaWithoutHeightOrWidthKeepsTheLastAspect) {
  float before = aspect;
  ASSERT_GT(before, 0);
  // Lower than the bottom panel, then narrower than the right one: nothing
  // is left for the drawing.
  for (auto [width, height] : {std::pair{400, 20}, std::pair{100, 400}}) {
    glutSetWindow(main_window);
    glutReshapeWindow(width, height);
    test::settle();
    EXPECT_EQ(aspect, before) << width << " x " << height;
    test::run_frame();
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    for (double v : projection) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NE(projection[0], 1.0) << "a real projection, not the identity GL keeps on an error";
  }
}

}  // namespace
