// Knot vectors of the B-spline family: the multiplicity sum, the uniform
// knot vector with its "#knot" index range, and the knot-span search.
#pragma once

// Two parameters closer than this count as the end of the knot domain t_N.
constexpr double KNOT_END_TOLERANCE = 1e-5;

// multiplicities[0] + ... + multiplicities[point_count - 1]; 0 without points.
int sum_multiplicities();

// Replaces `knots` by a fresh uniform vector of `knot_count` values of type
// `knot_type` for order `eval_order` over `eval_point_count` points, and sets
// the "#knot" range knot_index_low = k, knot_index_high = N - 1. Callers
// guarantee 2 <= k <= N.
void build_knot_vector();

// The span s with t_s <= u < t_(s+1) of the global `knots`; N - 1 within
// KNOT_END_TOLERANCE of t_N; -1 when no span holds u (below t_0, above
// t_(n-1), at t_(n-1) away from t_N, or u not a number).
int find_knot_span(float u);
