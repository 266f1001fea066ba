// The Hermite arc on four handles: points[0] is the start, points[1] the
// tip of the start tangent, points[2] the end, points[3] the tip of the end
// tangent. T_0 = H_1 - H_0 and T_1 = H_3 - H_2 are formed where needed.
#pragma once

#include "curves/curve_types.h"

// A Bezier control point is the handle's triple divided by its weight only
// when the weight's magnitude exceeds this; a smaller weight is taken as 1.
constexpr double HERMITE_BEZIER_WEIGHT_EPSILON = 1e-9;

// The cubic Hermite basis on the unit interval at s, each value stored.
struct HermiteBasis {
  float h00, h01, h10, h11;
};
HermiteBasis hermite_basis(float s);

// CurveEvaluator: the arc at u, running over [start_parameter, 1].
void evaluate_hermite_arc(float u, Vector3* out);

// One GL_LINE_STRIP of subdiv arc points from start_parameter to b, the last
// exactly at b. Draws nothing when subdiv is below 2.
void sample_curve_hermite_arc(float b);

// out[0] = H_1 - H_0 and out[1] = H_3 - H_2 of the handles in points.
void compute_hermite_arc_tangents(Vector3 out[2]);

// Draws the same cubic in Bezier form, through nurbs_renderer: handles[0]
// and handles[2] are its ends, end_tangents[0] and [1] its end derivatives.
void draw_hermite_arc_bezier(const HomogeneousPoint handles[4], const Vector3 end_tangents[2]);
