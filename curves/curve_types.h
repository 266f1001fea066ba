// Types the curve code shares with its callers.
#pragma once

#include "editor/editor_state.h"

// Evaluates a curve at parameter t into *out; what it evaluates reaches it
// through globals that the caller sets before sampling.
using CurveEvaluator = void (*)(float t, Vector3* out);

enum CurveStyle {
  CURVE_STYLE_POINTS = 100245,
  CURVE_STYLE_LINE_STRIP = 100250,
};

enum BoundaryKind {
  BC_NATURAL = 1,
  BC_QUADRATIC = 2,
  BC_NOT_A_KNOT = 3,
  BC_BESSEL = 4,
  BC_PARABOLA = 5,
  BC_CLAMPED = 6,
};

struct BoundaryConditions {
  int first_kind;
  int last_kind;
  Vector3 first_tangent;
  Vector3 last_tangent;
};

// a0 + a1·t + a2·t² in the global curve parameter.
struct Parabola {
  Vector3 a0, a1, a2;
};
