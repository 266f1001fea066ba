// The Catmull-Rom spline: cubic Hermite segments on the integer parameter,
// segment i from point i to point i + 1 over [i, i + 1], the tangent at
// every point the difference of its neighbours scaled by tau.
#pragma once

#include "curves/curve_types.h"

// Writes tangents[0 .. point_count - 1] from points and tau: inner points
// take tau·(P_(i+1) - P_(i-1)), the two ends the one-sided difference.
// Writes nothing with fewer than two points.
void compute_catmull_rom_tangents();

// CurveEvaluator: the spline at x in [0, point_count - 1] from points and
// tangents. An x outside is answered by the nearest end segment,
// extrapolated. With one point the answer is that point, with none the
// origin; no tangent is read then.
void evaluate_catmull_rom(float x, Vector3* out);
