// The Lagrange interpolating polynomial through every stored point at its
// parameter value.
#pragma once

#include "editor/editor_state.h"

// out = Σ_i L_i(u)·P_i with L_i(u) = Π_(j≠i) (u - t_j) / (t_i - t_j), over
// points[0 .. point_count-1] (stored components, weight not divided out) and
// parameter_values. A CurveEvaluator. Where that is not a finite point (two
// equal parameter values, or an overflow) out is the point whose parameter
// value lies nearest u, so no sample is ever NaN or infinite.
void evaluate_lagrange(float u, Vector3* out);

// Whether parameter_values[0 .. point_count-1] are pairwise distinct: the
// interpolating polynomial exists only then, and a display draws no curve
// otherwise.
bool parameter_values_distinct();
