// The Ferguson spline: tangents from one tridiagonal system per coordinate,
// and one cubic Hermite segment between every two consecutive points.
#pragma once

#include "curves/curve_types.h"

// The solver stops at a pivot whose single-precision magnitude lies below
// this (a NaN pivot passes); the single-precision 1e-5 itself stops it.
constexpr double PIVOT_EPSILON = 1e-5;

// Solves lower_j·x_(j-1) + main_j·x_j + upper_j·x_(j+1) = rhs_j for
// j = 0 .. count-1 (lower_0, upper_(count-1) unread) without pivoting.
// Returns 0 when solved, -1 when the first pivot fails, j when the pivot
// of row j fails; solution_0 .. solution_(j-1) then hold their eliminated,
// not back-substituted, values and the rest is unwritten.
int solve_tridiagonal(const float* lower, const float* main, const float* upper,
                      const float* rhs, float* solution, int count);

// Fills tangents[0 .. last_index] from points and parameter_values under
// the two end conditions. With last_index < 2 there is no system (the end
// rows need three points) and nothing is written.
void solve_ferguson_tangents(int last_index, BoundaryConditions conditions);

// Samples every segment [t_k, t_(k+1)] through sample_curve_segment, after
// loading the segment globals; n - 1 line strips of subdiv vertices.
void draw_ferguson_curve();

// The point of segment `segment_index` at global parameter t, from the
// segment globals; tangents enter unscaled by the step. A CurveEvaluator.
void evaluate_ferguson_segment(float t, Vector3* out);
