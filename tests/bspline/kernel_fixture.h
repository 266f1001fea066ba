// Small helpers that set the kernel's evaluation state the way the display
// does, from plain vectors owned by the test.
#pragma once

#include <cstring>
#include <vector>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "tests/bits/bits_support.h"

namespace bspline_test {

inline HomogeneousPoint weighted(float x, float y, float z, float w = 1.0f) {
  return {x * w, y * w, z * w, w};
}

// Points the evaluation state at `polygon` with order k and builds a fresh
// uniform knot vector of `type`.
inline void use_curve(std::vector<HomogeneousPoint>& polygon, int k, int type) {
  eval_points = polygon.data();
  eval_point_count = static_cast<int>(polygon.size());
  eval_order = k;
  knot_count = eval_point_count + k;
  knot_type = type;
  build_knot_vector();
}

// Replaces the kernel's knot vector by `values` (as a "value:" edit would).
inline void set_knots(const std::vector<float>& values) {
  delete[] knots;
  knots = new float[values.size()];
  std::memcpy(knots, values.data(), values.size() * sizeof(float));
  knot_count = static_cast<int>(values.size());
}

inline std::vector<float> current_knots() { return std::vector<float>(knots, knots + knot_count); }

}  // namespace bspline_test
