#include "curves/catmull_rom.h"

#include "curves/hermite_arc.h"

namespace {

// tau·(to - from), the difference carried, the product stored.
float scaled_difference(float to, float from) {
  return static_cast<float>(static_cast<double>(tau) * (static_cast<double>(to) - from));
}

Vector3 scaled_chord(const HomogeneousPoint& to, const HomogeneousPoint& from) {
  return {scaled_difference(to.xw, from.xw), scaled_difference(to.yw, from.yw),
          scaled_difference(to.zw, from.zw)};
}

// The integer part of x, limited to the segments 0 .. n-2. The limits are
// tested first: converting a negative, huge or NaN x to int would index
// outside the store or be undefined.
int segment_of(float x, int n) {
  if (!(x >= 1.0f)) return 0;
  if (x >= static_cast<float>(n - 2)) return n - 2;
  return static_cast<int>(x);
}

float segment_component(const HermiteBasis& h, float p0, float p1, float t0, float t1) {
  return static_cast<float>(((static_cast<double>(h.h01) * p1 + static_cast<double>(h.h00) * p0) +
                             static_cast<double>(h.h10) * t0) +
                            static_cast<double>(h.h11) * t1);
}

}  // namespace

void compute_catmull_rom_tangents() {
  const int n = point_count;
  if (n < 2) return;
  for (int i = 1; i <= n - 2; ++i) tangents[i] = scaled_chord(points[i + 1], points[i - 1]);
  tangents[0] = scaled_chord(points[1], points[0]);
  tangents[n - 1] = scaled_chord(points[n - 1], points[n - 2]);
}

void evaluate_catmull_rom(float x, Vector3* out) {
  // Without a segment the curve is its one point, or nothing at the origin.
  if (point_count < 2) {
    *out = point_count == 1 ? Vector3{points[0].xw, points[0].yw, points[0].zw} : Vector3{0, 0, 0};
    return;
  }
  const int i = segment_of(x, point_count);
  const float s = static_cast<float>(static_cast<double>(x) - i);
  const HermiteBasis h = hermite_basis(s);
  const HomogeneousPoint& p0 = points[i];
  const HomogeneousPoint& p1 = points[i + 1];
  const Vector3& t0 = tangents[i];
  const Vector3& t1 = tangents[i + 1];
  *out = {segment_component(h, p0.xw, p1.xw, t0.x, t1.x), segment_component(h, p0.yw, p1.yw, t0.y, t1.y),
          segment_component(h, p0.zw, p1.zw, t0.z, t1.z)};
}
