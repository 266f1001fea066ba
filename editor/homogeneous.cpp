/*
 * Builds weighted points with a range check and hands stored ones to OpenGL.
 */
#include "editor/homogeneous.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

namespace {

// False for NaN too, since a comparison with NaN fails.
bool fits_float(double value) { return std::fabs(value) <= FLT_MAX; }

}  // namespace

bool make_homogeneous_point(float x, float y, float z, float w, HomogeneousPoint* out) {
  const double xw = static_cast<double>(x) * w;
  const double yw = static_cast<double>(y) * w;
  const double zw = static_cast<double>(z) * w;
  if (!fits_float(xw) || !fits_float(yw) || !fits_float(zw)) return false;
  *out = {static_cast<float>(xw), static_cast<float>(yw), static_cast<float>(zw), w};
  return true;
}

void homogeneous_vertex(const HomogeneousPoint& p) {
  if (p.w < 0) {
    glVertex4f(-p.xw, -p.yw, -p.zw, -p.w);
  } else {
    // Relies on xw, yw, zw and w lying consecutively in HomogeneousPoint.
    glVertex4fv(&p.xw);
  }
}
