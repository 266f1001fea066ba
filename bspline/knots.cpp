#include "bspline/knots.h"

#include <cmath>

#include "bspline/bspline_state.h"

int sum_multiplicities() {
  int sum = 0;
  for (int i = 0; i < point_count; ++i) sum += multiplicities[i];
  return sum;
}

namespace {

// Clamped uniform: -1, then k - 1 zeros, the interior knots 1 .. N - k,
// k - 1 copies of N - k + 1 and finally N - k + 2. The outer knots one unit
// beyond each end let the half-open basis intervals reach the domain's ends.
float clamped_uniform_knot(int i, int k, int N, int n) {
  if (i == 0) return -1.0f;
  if (i == n - 1) return static_cast<float>(N - k + 2);
  if (i <= k - 1) return 0.0f;
  if (i <= N - 1) return static_cast<float>(i - k + 1);
  return static_cast<float>(N - k + 1);
}

}  // namespace

void build_knot_vector() {
  const int k = eval_order;
  const int N = eval_point_count;
  const int n = knot_count > 0 ? knot_count : 0;
  delete[] knots;
  knots = new float[n];
  for (int i = 0; i < n; ++i) {
    knots[i] = knot_type == KNOT_UNCLAMPED_UNIFORM ? static_cast<float>(i)
                                                   : clamped_uniform_knot(i, k, N, n);
  }
  knot_index_low = k;
  knot_index_high = N - 1;
}

namespace {

bool span_holds(int s, float u) { return knots[s] <= u && u < knots[s + 1]; }

}  // namespace

int find_knot_span(float u) {
  const int n = knot_count;
  const int N = eval_point_count;
  if (knots == nullptr || n < 2 || N < 0 || N >= n) return -1;
  if (u < knots[0] || u > knots[n - 1]) return -1;
  // The end of the domain: no half-open span ending at or before t_N holds it.
  const float distance = std::fabs(u - knots[N]);
  if (static_cast<double>(distance) < KNOT_END_TOLERANCE) return N - 1;
  // Binary search. Once low and high are neighbours and their span does not
  // hold u (u = t_(n-1), or u not a number), no span does: the plain search
  // would loop forever there, so it reports -1 instead.
  int low = 0;
  int high = n - 1;
  for (;;) {
    const int mid = (low + high) / 2;
    if (span_holds(mid, u)) return mid;
    if (high - low <= 1) return -1;
    if (u < knots[mid]) {
      high = mid;
    } else {
      low = mid;
    }
  }
}
