/*
 * Defines the globals through which the curve code and its callers share their inputs, starting
 * with natural ends, line-strip style, one sampler thread and no evaluator.
 */
#include "curves/curves_state.h"

CurveEvaluator segment_evaluator = nullptr;
int sampler_threads = 1;

BoundaryConditions boundary_conditions = {BC_NATURAL, BC_NATURAL, {0, 0, 0}, {0, 0, 0}};
int curve_style = CURVE_STYLE_LINE_STRIP;
int segment_index = 0;
Vector3 segment_start = {0, 0, 0};
Vector3 segment_end = {0, 0, 0};
Vector3 segment_start_tangent = {0, 0, 0};
Vector3 segment_end_tangent = {0, 0, 0};

const Parabola* current_parabola = nullptr;

float start_parameter = 0.0f;
int show_bezier_arc = 0;
GLUnurbsObj* nurbs_renderer = nullptr;
