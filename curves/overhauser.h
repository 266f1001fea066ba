// The Overhauser spline: parabolas through every three consecutive points,
// fitted in the global curve parameter (parameter_values), blended linearly
// on each inner interval.
//
// Two consecutive equal parameter values (two coincident points while the
// exponent is positive) would make a fit divide by zero. Such a pair is
// treated as one point: a fit centred on a point reaches past every
// neighbour with the same parameter value to the nearest one with a
// different value. The curve so stays finite and runs through the
// remaining points; without such pairs the fits are the plain ones.
#pragma once

#include "curves/curve_types.h"

// Fills *out with the quadratic through (t0, p0), (t1, p1), (t2, p2); reads
// the stored triples (xw, yw, zw). t0 < t1 < t2 is the caller's to ensure.
void fit_parabola(Parabola* out, const HomogeneousPoint& p0, const HomogeneousPoint& p1,
                  const HomogeneousPoint& p2, float t0, float t1, float t2);

// Fits the Bessel parabola of the triple first, first + 1, first + 2 of the
// point store at parameter_values (0 <= first <= point_count - 3), with the
// rule above for equal parameter values, so the Bessel display can draw it
// over [t_first, t_(first+2)] without ever sampling a NaN.
void fit_bessel_parabola(Parabola* out, int first);

// CurveEvaluator: the parabola that current_parabola points at.
void evaluate_parabola(float t, Vector3* out);

// CurveEvaluator: the Overhauser curve through points[0 .. point_count - 1]
// at parameter_values. Meant for point_count >= 3; with two points it is
// the line through them, with one point that point.
void evaluate_overhauser(float t, Vector3* out);
