// Rational B-spline points from the kernel's evaluation state, and the
// sampler that draws the curve as one line strip.
#pragma once

#include "editor/editor_state.h"

// A weight sum of this magnitude or less is not divided by: the point is the
// undivided homogeneous sum.
constexpr double WEIGHT_SUM_EPSILON = 1e-5;

// The curve point at u from eval_points, eval_order, knots (a CurveEvaluator).
// A u outside the domain [t_(k-1), t_N] yields the nearer end of the domain;
// without a usable evaluation state (no knots or points, k < 1, N < k,
// knot_count < N + k) *out is left as it was.
void evaluate_nurbs(float u, Vector3* out);

// evaluate_nurbs at each of u[0 .. count - 1], with the same results bit for
// bit; neighbouring parameters of one span share the basis table's work.
void evaluate_nurbs_samples(const float* u, int count, Vector3* out);

// The sampler's `count` (2 or more) parameters from a to b: single-precision
// sums of a constant step, none past b, the last one b exactly.
void sample_parameters(float a, float b, int count, float* out);

// Draws `subdiv` samples of the curve from a to b as one GL_LINE_STRIP;
// draws nothing without a usable evaluation state.
void sample_curve_bspline(float a, float b);
