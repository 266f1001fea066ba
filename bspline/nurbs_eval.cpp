#include "bspline/nurbs_eval.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "bspline/basis.h"
#include "bspline/bspline_state.h"
#include "bspline/knots.h"

namespace {

// Grows with the highest order seen, so an evaluation allocates nothing.
std::vector<double> basis_row;

bool evaluation_state_usable() {
  const int k = eval_order;
  const int N = eval_point_count;
  return knots != nullptr && eval_points != nullptr && k >= 1 && N >= k &&
         knot_count >= N + k;
}

// A span whose k basis functions all belong to control points of the
// polygon; every other span lies outside the domain.
bool span_in_domain(int s) { return s >= eval_order - 1 && s <= eval_point_count - 1; }

}  // namespace

void evaluate_nurbs(float u, Vector3* out) {
  if (!evaluation_state_usable()) return;
  const int k = eval_order;
  int s = find_knot_span(u);
  if (!span_in_domain(s)) {
    // Outside the domain (or not a number): the nearer end of the domain,
    // whose span always lies inside it.
    u = u < knots[k - 1] ? knots[k - 1] : knots[eval_point_count];
    s = find_knot_span(u);
  }
  const size_t row_size = static_cast<size_t>(2 * k - 1);
  if (basis_row.size() < row_size) basis_row.resize(row_size);
  bspline_basis_row(s, k, u, knots, basis_row.data());

  double X = 0.0, Y = 0.0, Z = 0.0, W = 0.0;
  for (int q = 0; q < k; ++q) {
    const HomogeneousPoint& p = eval_points[s - k + 1 + q];
    const double b = basis_row[q];
    X += b * p.xw;
    Y += b * p.yw;
    Z += b * p.zw;
    W += b * p.w;
  }
  if (std::fabs(W) > WEIGHT_SUM_EPSILON) {
    *out = {static_cast<float>(X / W), static_cast<float>(Y / W), static_cast<float>(Z / W)};
  } else {
    *out = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
  }
}

void sample_parameters(float a, float b, int count, float* out) {
  // 1. Step: the difference stored in single precision, divided by count - 1,
  //    stored again.
  const float difference = static_cast<float>(static_cast<double>(b) - a);
  const float h = static_cast<float>(static_cast<double>(difference) / (count - 1));
  // 2. Accumulated parameters, each stored in single precision and held at b:
  //    on a very short domain the rounded sums could otherwise pass b (and
  //    t_N) by more than the end tolerance. The last parameter is b exactly.
  out[0] = a;
  for (int j = 1; j < count - 1; ++j) {
    const float next = static_cast<float>(static_cast<double>(out[j - 1]) + h);
    const bool past_end = a <= b ? next > b : next < b;
    out[j] = past_end ? b : next;
  }
  out[count - 1] = b;
}

void sample_curve_bspline(float a, float b) {
  if (!evaluation_state_usable()) return;
  // The "subdiv =" spinner holds subdiv at 2 or more; anything lower is read as 2.
  const int count = subdiv > 2 ? subdiv : 2;
  std::vector<float> parameters(static_cast<size_t>(count));
  sample_parameters(a, b, count, parameters.data());
  // 3. One strip through the evaluated points.
  glBegin(GL_LINE_STRIP);
  for (float u : parameters) {
    Vector3 point;
    evaluate_nurbs(u, &point);
    glVertex3fv(&point.x);
  }
  glEnd();
}
