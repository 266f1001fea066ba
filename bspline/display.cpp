// The family's display: frame hooks first, then the block.
#include "bspline/display.h"

#include <GL/gl.h>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "bspline/nurbs_eval.h"
#include "editor/point_file_format.h"
#include "panel/glui.h"

const BsplineVariant* active_bspline_variant = nullptr;

namespace {


bool is_stored_point(int index) { return index >= 0 && index < point_count; }

// --- Frame hooks -------------------------------------------------------------

// The limit counts the expanded polygon; the store's own room is checked
// too, since multiplicities of 0 from a point file let the sum stay low.
bool add_below_limits() {
  return point_count < POINT_CAPACITY && sum_multiplicities() < POINT_CAPACITY;
}

void after_point_added(int index) {
  multiplicities[index] = 1;
  order_spinner->set_int_limits(LOWEST_ORDER, point_count, GLUI_LIMIT_CLAMP);
  recompute_knots = 1;
  invalidate_display_lists();
}

// The knots do not depend on positions: no rebuild is requested. A place
// where the products with a large loaded weight leave a float's range (or
// whose saved line would not load back) is not taken: the point stays.
void place_keeping_weight(int index, const HomogeneousPoint& cursor) {
  if (!is_stored_point(index)) return;
  make_savable_point(cursor.xw, cursor.yw, cursor.zw, points[index].w, &points[index]);
}

// A miss passes 0, which the limits of "W:" raise to their lower end.
void show_picked_with_weight(int picked) {
  show_picked_point(picked);
  coord_w = is_stored_point(picked) ? points[picked].w : 0.0f;
  coord_w_spinner->set_float_val(coord_w);
}

void after_pick_delete(int index) {
  remove_multiplicity(index);
  limit_order_after_delete(active_bspline_variant->order_cap_after_delete);
  recompute_knots = 1;
}

// --- Block -------------------------------------------------------------------

// A knot vector exists and was built for the current expanded count and
// order, so every index the curve and the marks read lies inside it.
bool knots_fit_curve() {
  return panel_knots != nullptr && knots_built_point_count == expanded_count &&
         knots_built_order == order;
}

// Multiplicities below 1 (only a point file brings them) contribute no
// copies, so N is the number of copies and the expansion fills exactly N.
int count_expanded_points() {
  int n = 0;
  for (int i = 0; i < point_count; ++i)
    if (multiplicities[i] > 0) n += multiplicities[i];
  return n;
}

void expand_polygon() {
  delete[] expanded_points;
  expanded_points = expanded_count > 0 ? new HomogeneousPoint[expanded_count] : nullptr;
  int at = 0;
  for (int i = 0; i < point_count; ++i)
    for (int copy = 0; copy < multiplicities[i]; ++copy) expanded_points[at++] = points[i];
}

void set_evaluation_state() {
  knot_count = order + expanded_count;
  eval_point_count = expanded_count;
  eval_points = expanded_points;
  eval_order = order;
  knots = panel_knots;
}

// "#knot" gets the builder's range and "value:" the first editable knot
// between its neighbours. The spinner may move knot_index when the range
// is empty (N = k), so the knot shown is read back from it.
void show_first_editable_knot() {
  knot_index = knot_index_low;
  knot_index_spinner->set_int_limits(knot_index_low, knot_index_high, GLUI_LIMIT_CLAMP);
  knot_index_spinner->set_int_val(knot_index);
  const int i = knot_index;
  knot_value_spinner->set_float_limits(panel_knots[i - 1], panel_knots[i + 1], GLUI_LIMIT_CLAMP);
  knot_value_spinner->set_float_val(panel_knots[i]);
}

// A fresh uniform vector of the current type, discarding knot edits. The
// request waits while fewer than two points are stored, and also while the
// order lies outside 2 .. N (the order's limits follow the stored points,
// not the multiplicities), since no vector is defined for it.
void rebuild_knots_if_requested() {
  if (!recompute_knots || point_count <= 1) return;
  if (order < LOWEST_ORDER || order > expanded_count) return;
  knot_count = order + expanded_count;
  eval_order = order;
  eval_point_count = expanded_count;
  build_knot_vector();
  panel_knots = knots;
  knots_built_point_count = expanded_count;
  knots_built_order = order;
  show_first_editable_knot();
  recompute_knots = 0;
}

// The whole domain [t_(k-1), t_N]. Without a knot vector for this curve the
// list is not recorded, so the first pass that has one draws it.
void draw_curve() {
  if (!show_curve || expanded_count <= 1) return;
  glColor3f(0, 0.5764706f, 0.8666667f);
  if (glIsList(LIST_CURVE)) {
    glCallList(LIST_CURVE);
    return;
  }
  if (!knots_fit_curve()) return;
  glNewList(LIST_CURVE, GL_COMPILE_AND_EXECUTE);
  set_evaluation_state();
  sample_curve_bspline(panel_knots[order - 1], panel_knots[expanded_count]);
  glEndList();
}

void draw_curve_point_at(float u) {
  Vector3 at{0, 0, 0};
  evaluate_nurbs(u, &at);
  glVertex3fv(&at.x);
}

// Curve points at t_(k-1) .. t_N in yellow, then the chosen knot in cyan.
void draw_knot_marks() {
  if (!show_mark_nodes || point_count <= 2) return;
  glColor3f(1, 1, 0);
  glPointSize(5);
  if (glIsList(LIST_MARK_NODES)) {
    glCallList(LIST_MARK_NODES);
    return;
  }
  if (!knots_fit_curve()) return;
  glNewList(LIST_MARK_NODES, GL_COMPILE_AND_EXECUTE);
  set_evaluation_state();
  glBegin(GL_POINTS);
  for (int j = order - 1; j <= expanded_count; ++j) draw_curve_point_at(panel_knots[j]);
  glEnd();
  if (knot_index > 0 && knot_index < knot_count) {
    glColor3f(0, 1, 1);
    glPointSize(9);
    glBegin(GL_POINTS);
    draw_curve_point_at(panel_knots[knot_index]);
    glEnd();
  }
  glEndList();
}

// The block: expansion, knot rebuild, curve, knot marks.
void draw_bspline_block() {
  expanded_count = count_expanded_points();
  rebuild_knots_if_requested();
  expand_polygon();
  draw_curve();
  draw_knot_marks();
}

}  // namespace

void remove_multiplicity(int index) {
  for (int i = index; i < point_count; ++i) multiplicities[i] = multiplicities[i + 1];
}

void limit_order_after_delete(int cap) {
  const int sum = sum_multiplicities();
  order_spinner->set_int_limits(LOWEST_ORDER, sum < cap ? sum : cap, GLUI_LIMIT_CLAMP);
}

FrameDescription make_bspline_frame(const BsplineVariant& variant, void (*axes)(float s),
                                    CadlWriter writer) {
  FrameDescription f{};
  f.draw_block = draw_bspline_block;
  f.draw_axes = axes;
  f.cadl_writer = writer;
  f.no_manipulation_mode = variant.no_manipulation_mode;
  f.polygon_color = {1, 1, 1};
  f.add_allowed = add_below_limits;
  f.after_point_added = after_point_added;
  f.place_dragged = place_keeping_weight;
  f.show_picked = show_picked_with_weight;
  f.after_pick_delete = after_pick_delete;
  return f;
}
