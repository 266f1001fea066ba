/*
 * Turns four handles into one cubic Hermite arc and offers two ways to draw it. The sampled path
 * hands evaluate_hermite_arc to sample_curve; each evaluation reads the global points afresh, so
 * no tangents need preparing first. The Bezier path works from the handles and end tangents passed
 * in, converts them to four control points and gives those to GLU through nurbs_renderer, which
 * must already exist.
 */
#include "curves/hermite_arc.h"

#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "curves/curves_state.h"
#include "curves/sampler.h"

namespace {

// ((h01·end + h00·start) + h10·(tip0 - start)) + h11·(tip1 - end).
float arc_component(const HermiteBasis& h, float start, float tip0, float end, float tip1) {
  const double start_tangent = static_cast<double>(tip0) - start;
  const double end_tangent = static_cast<double>(tip1) - end;
  // At s = 0 only h00 is 1 and at s = 1 only h01 is, so the arc meets both ends whatever the
  // tangents.
  return static_cast<float>(((static_cast<double>(h.h01) * end + static_cast<double>(h.h00) * start) +
                             h.h10 * start_tangent) +
                            h.h11 * end_tangent);
}

// The handle's position: its triple divided by a weight that is not ~0.
Vector3 bezier_end_point(const HomogeneousPoint& p) {
  // The magnitude is tested, so negative weights divide too: (2, 4, 6) with weight 2 gives (1, 2,
  // 3).
  if (std::fabs(p.w) > HERMITE_BEZIER_WEIGHT_EPSILON) {
    const double w = p.w;
    return {static_cast<float>(p.xw / w), static_cast<float>(p.yw / w),
            static_cast<float>(p.zw / w)};
  }
  return {p.xw, p.yw, p.zw};
}

// end + sign·tangent/3, stored.
Vector3 bezier_inner_point(const Vector3& end, const Vector3& tangent, double sign) {
  // A cubic Bezier's end derivative is three times its first or last control leg, hence the third.
  // With tangent 3, a start at 0 gives 1 and an end at 10 gives 9.
  return {static_cast<float>(end.x + sign * (tangent.x / 3.0)),
          static_cast<float>(end.y + sign * (tangent.y / 3.0)),
          static_cast<float>(end.z + sign * (tangent.z / 3.0))};
}

Vector3 difference(const HomogeneousPoint& to, const HomogeneousPoint& from) {
  return {static_cast<float>(static_cast<double>(to.xw) - from.xw),
          static_cast<float>(static_cast<double>(to.yw) - from.yw),
          static_cast<float>(static_cast<double>(to.zw) - from.zw)};
}

}  // namespace

HermiteBasis hermite_basis(float s) {
  const double sd = s;
  const double s2 = sd * sd;
  const double s3 = s2 * sd;
  // The order must match the fields h00, h01, h10, h11; s = 0.5 gives 0.5, 0.5, 0.125, -0.125.
  return {static_cast<float>(2.0 * s3 - 3.0 * s2 + 1.0), static_cast<float>(3.0 * s2 - 2.0 * s3),
          static_cast<float>(s3 - 2.0 * s2 + sd), static_cast<float>(s3 - s2)};
}

void evaluate_hermite_arc(float u, Vector3* out) {
  // start_parameter stays 0, so 1 - u0 is never zero.
  const double u0 = start_parameter;
  // Maps [u0, 1] onto the basis's unit interval.
  const float s = static_cast<float>((u - u0) / (1.0 - u0));
  const HermiteBasis h = hermite_basis(s);
  const HomogeneousPoint& h0 = points[0];
  const HomogeneousPoint& h1 = points[1];
  const HomogeneousPoint& h2 = points[2];
  const HomogeneousPoint& h3 = points[3];
  *out = {arc_component(h, h0.xw, h1.xw, h2.xw, h3.xw), arc_component(h, h0.yw, h1.yw, h2.yw, h3.yw),
          arc_component(h, h0.zw, h1.zw, h2.zw, h3.zw)};
}

void sample_curve_hermite_arc(float b) {
  // The same spacing as every other curve: subdiv samples, the last at b.
  sample_curve(CURVE_STYLE_LINE_STRIP, evaluate_hermite_arc, start_parameter, b);
}

void compute_hermite_arc_tangents(Vector3 out[2]) {
  out[0] = difference(points[1], points[0]);
  out[1] = difference(points[3], points[2]);
}

void draw_hermite_arc_bezier(const HomogeneousPoint handles[4], const Vector3 end_tangents[2]) {
  const Vector3 c0 = bezier_end_point(handles[0]);
  const Vector3 c3 = bezier_end_point(handles[2]);
  const Vector3 c1 = bezier_inner_point(c0, end_tangents[0], 1.0);
  const Vector3 c2 = bezier_inner_point(c3, end_tangents[1], -1.0);
  GLfloat control[12] = {c0.x, c0.y, c0.z, c1.x, c1.y, c1.z,
                         c2.x, c2.y, c2.z, c3.x, c3.y, c3.z};
  // One cubic Bezier span: four-fold knots at both ends.
  std::vector<GLfloat> knots = {0, 0, 0, 0, 1, 1, 1, 1};
  gluBeginCurve(nurbs_renderer);
  // Eight knots are four control points plus order 4; the stride of 3 steps over packed x, y, z
  // floats.
  gluNurbsCurve(nurbs_renderer, static_cast<GLint>(knots.size()), knots.data(), 3, control, 4,
                GL_MAP1_VERTEX_3);
  gluEndCurve(nurbs_renderer);
}
