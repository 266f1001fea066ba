#include "curves/sampler.h"

#include <GL/gl.h>

#include <vector>

#include "curves/curves_state.h"

namespace {

// The sample parameters u_0 = a, u_(i+1) = u_i + h (each stored as a float,
// so the single-precision error accumulates), u_(count-1) = b exactly, so
// that consecutive segments of a piecewise curve meet at their common value.
std::vector<float> sample_parameters(int count, float a, float b) {
  float step = static_cast<float>(static_cast<double>(b) - a);
  if (count > 2) step = static_cast<float>(static_cast<double>(step) / (count - 1));
  std::vector<float> u(count);
  u[0] = a;
  for (int i = 0; i + 1 < count - 1; ++i) {
    u[i + 1] = static_cast<float>(static_cast<double>(u[i]) + step);
  }
  u[count - 1] = b;
  return u;
}

}  // namespace

void sample_curve(CurveStyle style, CurveEvaluator evaluator, float a, float b) {
  if (style != CURVE_STYLE_LINE_STRIP && style != CURVE_STYLE_POINTS) return;
  // Every "subdiv =" spinner stops at 2 or more; a smaller count (or no
  // evaluator) has no curve to draw.
  if (subdiv < 2 || evaluator == nullptr) return;
  std::vector<float> u = sample_parameters(subdiv, a, b);
  glBegin(style == CURVE_STYLE_LINE_STRIP ? GL_LINE_STRIP : GL_POINTS);
  for (float t : u) {
    Vector3 out;
    evaluator(t, &out);
    glVertex3fv(&out.x);
  }
  glEnd();
}

void sample_curve_segment(CurveStyle style, float a, float b) {
  sample_curve(style, segment_evaluator, a, b);
}
