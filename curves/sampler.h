// Samplers: turn a curve into OpenGL vertices at `subdiv` evenly spaced
// parameter values of an interval.
#pragma once

#include <vector>

#include "curves/curve_types.h"

// Every core of the machine (at least 1), for sampler_threads.
int every_core();

// The `count` sample parameters of the samplers over [a, b] (count >= 2):
// u_0 = a, each following one the previous plus a float step, the last b.
std::vector<float> sample_parameters(int count, float a, float b);

// out[i] = evaluator(u[i]) for every i, on up to `threads` threads: more
// than the calling one only when the first samples show that the rest is
// worth spreading. Every value is the one a single thread computes; the
// threads change who evaluates a sample, not how.
void evaluate_samples(CurveEvaluator evaluator, const std::vector<float>& u, int threads,
                      std::vector<Vector3>* out);

// Emits `subdiv` vertices of `evaluator` over [a, b] between one glBegin and
// glEnd: a line strip for CURVE_STYLE_LINE_STRIP, points for
// CURVE_STYLE_POINTS, nothing at all for any other style. The first vertex
// is evaluated at a, the last at b exactly; the ones between at steps
// accumulated in single precision. Sets no colour, width or name. The
// samples are evaluated as evaluate_samples does, on up to
// `sampler_threads` threads (curves_state.h); the vertices go out in
// parameter order, each run of them as soon as it is evaluated.
void sample_curve(CurveStyle style, CurveEvaluator evaluator, float a, float b);

// sample_curve with the program's fixed evaluator, `segment_evaluator`.
void sample_curve_segment(CurveStyle style, float a, float b);
