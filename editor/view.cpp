/*
 * Frames a point set by its bounding box, leaving the result in the shared bounds, view_center and
 * view_radius, and draws the coordinate axes with immediate-mode OpenGL, which needs a current
 * context.
 */
#include "editor/view.h"

#include <GL/gl.h>

#include <cmath>

namespace {

void widen(float value, float* low, float* high) {
  if (value < *low) *low = value;
  if (value > *high) *high = value;
}

void axes_segments(float s, bool with_letter) {
  glPushMatrix();
  glScalef(s, s, s);
  glBegin(GL_LINES);
  glColor3f(1, 0, 0);
  if (with_letter) {
    glVertex3f(0.8f, 0.05f, 0);
    glVertex3f(1, 0.25f, 0);
    glVertex3f(0.8f, 0.25f, 0);
    glVertex3f(1, 0.05f, 0);
  }
  glVertex3f(0, 0, 0);
  glVertex3f(1, 0, 0);
  glColor3f(0, 1, 0);
  glVertex3f(0, 0, 0);
  glVertex3f(0, 1, 0);
  glColor3f(0, 0, 1);
  glVertex3f(0, 0, 0);
  glVertex3f(0, 0, 1);
  glEnd();
  glPopMatrix();
}

}  // namespace

void fit_view_to_points(const HomogeneousPoint* fit_points, int count) {
  // The box starts inside out, so the first usable point sets both ends of each axis. With no
  // usable point it stays so: the centre is 0 and the radius about 15.6 million.
  bounds[0] = bounds[2] = bounds[4] = FIT_BOX_START;
  bounds[1] = bounds[3] = bounds[5] = -FIT_BOX_START;
  for (int i = 0; i < count; ++i) {
    const HomogeneousPoint& p = fit_points[i];
    if (std::fabs(p.w) < FIT_WEIGHT_EPSILON) continue;
    widen(p.xw / p.w, &bounds[0], &bounds[1]);
    widen(p.yw / p.w, &bounds[2], &bounds[3]);
    widen(p.zw / p.w, &bounds[4], &bounds[5]);
  }
  view_center.x = (bounds[0] + bounds[1]) * 0.5f;
  view_center.y = (bounds[2] + bounds[3]) * 0.5f;
  view_center.z = (bounds[4] + bounds[5]) * 0.5f;
  double dx = static_cast<double>(bounds[0]) - view_center.x;
  double dy = static_cast<double>(bounds[2]) - view_center.y;
  double dz = static_cast<double>(bounds[4]) - view_center.z;
  // For the start cube this is 25 + 25 + 25 = 75, a radius of about 8.66.
  auto squared = static_cast<float>(dx * dx + dy * dy + dz * dz);
  view_radius = static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

void draw_axes(float s) { axes_segments(s, false); }

void draw_axes_labelled(float s) { axes_segments(s, true); }
