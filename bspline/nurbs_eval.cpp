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

// Steps 2 and 3 of a point: the weighted sums over the k control points of
// span s, basis value q at basis[q * stride], then the division by the
// weight sum where it is large enough.
void weighted_point(int s, const double* basis, int stride, Vector3* out) {
  const int k = eval_order;
  double X = 0.0, Y = 0.0, Z = 0.0, W = 0.0;
  for (int q = 0; q < k; ++q) {
    const HomogeneousPoint& p = eval_points[s - k + 1 + q];
    const double b = basis[q * stride];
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

// How many of the first parameters (at most BASIS_LANES) have the span s and
// lie in it, so that they can share one table; u[0] has the span s.
int parameters_in_span(const float* u, int count, int s) {
  int run = 0;
  while (run < BASIS_LANES && run < count && knots[s] <= u[run] && u[run] < knots[s + 1] &&
         (run == 0 || find_knot_span(u[run]) == s))
    ++run;
  return run;
}

// Room for the basis table of order k at `lanes` parameters.
double* basis_storage(int k, int lanes) {
  const size_t size = static_cast<size_t>(2 * k - 1) * lanes;
  if (basis_row.size() < size) basis_row.resize(size);
  return basis_row.data();
}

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
  double* basis = basis_storage(k, 1);
  bspline_basis_row(s, k, u, knots, basis);
  weighted_point(s, basis, 1, out);
}

void evaluate_nurbs_samples(const float* u, int count, Vector3* out) {
  if (!evaluation_state_usable()) return;
  const int k = eval_order;
  const bool lanes_fit = k >= 2 && k <= BASIS_ROW_LOCAL_ORDER;
  int j = 0;
  while (j < count) {
    // Parameters at the domain's end or outside it go alone.
    const int s = find_knot_span(u[j]);
    const int run = lanes_fit && span_in_domain(s) ? parameters_in_span(u + j, count - j, s) : 0;
    if (run == 0) {
      evaluate_nurbs(u[j], &out[j]);
      ++j;
      continue;
    }
    float lanes[BASIS_LANES];
    for (int l = 0; l < BASIS_LANES; ++l) lanes[l] = u[j + (l < run ? l : run - 1)];
    double* basis = basis_storage(k, BASIS_LANES);
    bspline_basis_rows_in_span(s, k, lanes, knots, basis);
    for (int l = 0; l < run; ++l) weighted_point(s, basis + l, BASIS_LANES, &out[j + l]);
    j += run;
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
  // 3. One strip through the evaluated points, evaluated a chunk at a time.
  constexpr int CHUNK = 256;
  Vector3 chunk[CHUNK];
  glBegin(GL_LINE_STRIP);
  for (int first = 0; first < count; first += CHUNK) {
    const int size = count - first < CHUNK ? count - first : CHUNK;
    evaluate_nurbs_samples(&parameters[first], size, chunk);
    for (int i = 0; i < size; ++i) glVertex3fv(&chunk[i].x);
  }
  glEnd();
}
