// Samplers: turn a curve into OpenGL vertices at `subdiv` evenly spaced
// parameter values of an interval.
#pragma once

#include "curves/curve_types.h"

// Emits `subdiv` vertices of `evaluator` over [a, b] between one glBegin and
// glEnd: a line strip for CURVE_STYLE_LINE_STRIP, points for
// CURVE_STYLE_POINTS, nothing at all for any other style. The first vertex
// is evaluated at a, the last at b exactly; the ones between at steps
// accumulated in single precision. Sets no colour, width or name.
void sample_curve(CurveStyle style, CurveEvaluator evaluator, float a, float b);

// sample_curve with the program's fixed evaluator, `segment_evaluator`.
void sample_curve_segment(CurveStyle style, float a, float b);
