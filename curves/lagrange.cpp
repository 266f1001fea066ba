#include "curves/lagrange.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Multiplies every basis value but L_j by (u - t_j) / (t_i - t_j): the
// quotient in double, the product stored as a float.
void apply_factor(int j, double u_minus_tj, const double* t, float* basis, int begin, int end) {
  for (int i = begin; i < end; ++i) {
    basis[i] = static_cast<float>(u_minus_tj / (t[i] - t[j]) * basis[i]);
  }
}

// L_i = ((u - t_j) / (t_i - t_j))·L_i for j ≠ i in ascending order. The
// loop over j runs outside so that the independent L_i are updated side by
// side; each L_i still meets its factors in the same order. The divisions
// are most of a sample's time, hence the AVX2 clone (IEEE division rounds
// each lane as it rounds a scalar).
__attribute__((target_clones("avx2", "default")))
void basis_values(float u, const double* t, float* basis) {
  const int n = point_count;
  std::fill(basis, basis + n, 1.0f);
  for (int j = 0; j < n; ++j) {
    const double u_minus_tj = static_cast<double>(u) - t[j];
    apply_factor(j, u_minus_tj, t, basis, 0, j);
    apply_factor(j, u_minus_tj, t, basis, j + 1, n);
  }
}

bool is_finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The stored point whose parameter value lies nearest u (the first of equals).
Vector3 nearest_point(float u) {
  int nearest = 0;
  for (int i = 1; i < point_count; ++i) {
    if (std::fabs(static_cast<double>(u) - parameter_values[i]) <
        std::fabs(static_cast<double>(u) - parameter_values[nearest])) {
      nearest = i;
    }
  }
  return {points[nearest].xw, points[nearest].yw, points[nearest].zw};
}

}  // namespace

void evaluate_lagrange(float u, Vector3* out) {
  const int n = point_count;
  std::vector<double> t(parameter_values, parameter_values + n);
  std::vector<float> basis(n);
  basis_values(u, t.data(), basis.data());

  // Component by component, x first; out.c = L_i·P_i.c + out.c, stored.
  Vector3 sum = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < n; ++i) sum.x = static_cast<float>(static_cast<double>(basis[i]) * points[i].xw + sum.x);
  for (int i = 0; i < n; ++i) sum.y = static_cast<float>(static_cast<double>(basis[i]) * points[i].yw + sum.y);
  for (int i = 0; i < n; ++i) sum.z = static_cast<float>(static_cast<double>(basis[i]) * points[i].zw + sum.z);

  *out = is_finite(sum) ? sum : nearest_point(u);
}

bool parameter_values_distinct() {
  for (int i = 0; i < point_count; ++i) {
    for (int j = i + 1; j < point_count; ++j) {
      if (parameter_values[i] == parameter_values[j]) return false;
    }
  }
  return true;
}
