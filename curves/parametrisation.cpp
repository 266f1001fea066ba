#include "curves/parametrisation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/editor_state.h"

namespace {

// The chord quantities d_j = |P_(j+1) - P_j|^exponent of the stored
// components (the weight is not divided out) and their sum. Each of the
// squared chord, its root, its power and the running sum is stored as a
// float.
struct Chords {
  std::vector<float> d;
  float sum;
};

Chords measure_chords(int n) {
  Chords chords{std::vector<float>(n - 1), 0.0f};
  for (int j = 0; j + 1 < n; ++j) {
    const HomogeneousPoint& p = points[j];
    const HomogeneousPoint& q = points[j + 1];
    const double dx = static_cast<double>(q.xw) - p.xw;
    const double dy = static_cast<double>(q.yw) - p.yw;
    const double dz = static_cast<double>(q.zw) - p.zw;
    const float squared = static_cast<float>(dy * dy + dx * dx + dz * dz);
    const float length = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    chords.d[j] = static_cast<float>(std::pow(static_cast<double>(length), static_cast<double>(exponent)));
    chords.sum = static_cast<float>(static_cast<double>(chords.sum) + chords.d[j]);
  }
  return chords;
}

// Exponent 0 makes every chord quantity 1, whatever the points.
Chords uniform_chords(int n) {
  Chords chords{std::vector<float>(n - 1, 1.0f), 0.0f};
  for (int j = 0; j + 1 < n; ++j) {
    chords.sum = static_cast<float>(static_cast<double>(chords.sum) + 1.0);
  }
  return chords;
}

// t_0 = 0 and t_(n-1) = end are set, never accumulated; t_k = t_(k-1) +
// d_(k-1)·scale / S in between, the product first, then the quotient, then
// the sum, each t_k stored as a float. The rounded partial sums can pass
// the fixed end value by a few ulps when the last chord is zero (the last
// two points at one place); such a value is held at the end, so the values
// stay non-decreasing and the equal points get equal values.
void fill_parameter_values(int n, const Chords& chords, float end, double scale) {
  parameter_values[0] = 0.0f;
  parameter_values[n - 1] = end;
  for (int k = 1; k + 1 < n; ++k) {
    const double step = (static_cast<double>(chords.d[k - 1]) * scale) / chords.sum;
    const float t = static_cast<float>(static_cast<double>(parameter_values[k - 1]) + step);
    parameter_values[k] = std::min(t, end);
  }
}

bool chords_usable(const Chords& chords) {
  for (float d : chords.d) {
    if (!std::isfinite(d)) return false;
  }
  return std::isfinite(chords.sum) && chords.sum != 0.0f;
}

// All points at one place under a positive exponent (S = 0), a zero chord
// under a negative exponent, or an overflowing square, power or sum would
// give values that are not finite; uniform values (as exponent 0 gives)
// take their place. With finite chords and 0 < S every step d/S lies in
// [0, 1], so the values themselves stay finite.
void compute_parameter_values_scaled(float end, bool scale_by_count) {
  const int n = point_count;
  if (n < 1) return;
  const double scale = scale_by_count ? static_cast<double>(n - 1) : 1.0;
  if (n < 2) {
    parameter_values[0] = 0.0f;
    return;
  }
  const Chords chords = measure_chords(n);
  fill_parameter_values(n, chords_usable(chords) ? chords : uniform_chords(n), end, scale);
}

}  // namespace

void compute_parameter_values_ferguson() {
  compute_parameter_values_scaled(static_cast<float>(point_count - 1), true);
}

void compute_parameter_values() { compute_parameter_values_scaled(1.0f, false); }
