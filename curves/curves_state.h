// Global state of the curve code. Each line says who writes the name.
#pragma once

#include <GL/glu.h>

#include "curves/curve_types.h"

// --- Samplers --------------------------------------------------------------
extern CurveEvaluator segment_evaluator;  // start-up: the program's evaluator of sample_curve_segment
// How many threads a sampler may spread its evaluations over; 1 evaluates
// every sample on the calling thread. Start-up of a program whose
// evaluators only read the curve's globals may raise it (every_core()).
extern int sampler_threads;

// --- Ferguson spline -------------------------------------------------------
extern BoundaryConditions boundary_conditions;  // start-up, Ferguson dispatcher, handle drags
extern int curve_style;                  // CURVE_STYLE_LINE_STRIP, never changed
extern int segment_index;                // draw_ferguson_curve, before each segment
extern Vector3 segment_start;            // draw_ferguson_curve
extern Vector3 segment_end;              // draw_ferguson_curve
extern Vector3 segment_start_tangent;    // draw_ferguson_curve
extern Vector3 segment_end_tangent;      // draw_ferguson_curve

// --- Overhauser spline -----------------------------------------------------
extern const Parabola* current_parabola;  // the Bessel display, before sampling one parabola

// --- Hermite arc -----------------------------------------------------------
extern float start_parameter;            // 0, never changed
extern int show_bezier_arc;              // live variable of "Bezier arc"
extern GLUnurbsObj* nurbs_renderer;      // start-up
