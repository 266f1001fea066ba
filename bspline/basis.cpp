#include "bspline/basis.h"

#include <cmath>
#include <vector>

namespace {

bool interval_holds(const float* t, int i, float u) { return t[i] <= u && u < t[i + 1]; }

}  // namespace

// Each term is (N(i, k-1) * (u - t_i)) / d1 and (N(i+1, k-1) * (t_(i+k) - u)) / d2
// in double; the table below performs the same operations.
double bspline_basis(int i, int k, float u, const float* knot_array) {
  const float* t = knot_array;
  if (k <= 1) return interval_holds(t, i, u) ? 1.0 : 0.0;
  const double x = u;
  const double d1 = static_cast<double>(t[i + k - 1]) - t[i];
  const double d2 = static_cast<double>(t[i + k]) - t[i + 1];
  // A term that is 0 by the denominator rule does not evaluate its
  // lower-order function.
  const double first = std::fabs(d1) < BASIS_DENOMINATOR_EPSILON
                           ? 0.0
                           : bspline_basis(i, k - 1, u, t) * (x - t[i]) / d1;
  const double second = std::fabs(d2) < BASIS_DENOMINATOR_EPSILON
                            ? 0.0
                            : bspline_basis(i + 1, k - 1, u, t) * (t[i + k] - x) / d2;
  return first + second;
}

// The table holds N(j, m) for j = lo .. s + k - m at row[j - lo], lo = s - k + 1,
// rewritten in place from m = 1 to m = k. Of the order-1 values only the one
// interval r that holds u is 1. A value outside the band j = r - m + 1 .. r
// is +0 in the recursion too: its terms are +0 times a factor of either
// sign, and their sum is +0 whatever the signs. Inside the band every factor
// is non-negative. So computing just the band, with +0 for the neighbours
// outside it, performs the recursion's operations on the recursion's
// operands, and the values agree bit for bit.
//
// The inner loop has no branches, so that the compiler runs it on vector
// registers: a vanishing denominator is replaced by 1 and its term is
// multiplied by 0 instead of being skipped. Lane by lane the operations stay
// the recursion's, (N * (u - t_j)) / d1 and (N * (t_(j+m) - u)) / d2, and
// IEEE arithmetic rounds each lane as it rounds a scalar. Multiplying by 1
// is exact; a discarded term becomes a zero of some sign, and the final
// + 0.0 turns a zero sum into the +0 that the recursion's 0.0 + 0.0 gives
// (the band's terms are never negative, so no other value changes).
__attribute__((target_clones("avx2", "default")))
void bspline_basis_row(int s, int k, float u, const float* knot_array, double* row) {
  const float* t = knot_array;
  const int lo = s - k + 1;
  const int hi = s + k - 1;  // last order-1 index the recursion reaches
  int r = -1;
  for (int j = lo; j <= hi; ++j) {
    row[j - lo] = 0.0;
    if (interval_holds(t, j, u)) r = j;
  }
  if (r < 0) return;  // no interval holds u: every value is +0
  row[r - lo] = 1.0;

  // Per knot t_lo .. t_(s+k): its double value and its differences from u,
  // shared by every order; per order: the denominator t_(j+m-1) - t_j (or 1
  // where it vanishes) and whether its term counts.
  const int width = 2 * k;
  double local[5 * 2 * BASIS_ROW_LOCAL_ORDER];
  std::vector<double> spill;
  double* td = local;
  if (k > BASIS_ROW_LOCAL_ORDER) {
    spill.resize(static_cast<size_t>(5 * width));
    td = spill.data();
  }
  double* below = td + width;       // u - t_j
  double* above = below + width;    // t_j - u
  double* divisor = above + width;  // t_(j+m-1) - t_j, or 1 where that vanishes
  double* counts = divisor + width; // 1 where the term counts, 0 where it is dropped
  const double x = u;
  for (int j = 0; j < width; ++j) {
    td[j] = t[lo + j];
    below[j] = x - td[j];
    above[j] = td[j] - x;
  }
  for (int m = 2; m <= k; ++m) {
    const int first = (r - m + 1 > lo ? r - m + 1 : lo) - lo;
    const int last = (r < s + k - m ? r : s + k - m) - lo;
    for (int j = first; j <= last + 1; ++j) {
      const double d = td[j + m - 1] - td[j];
      const bool vanishes = std::fabs(d) < BASIS_DENOMINATOR_EPSILON;
      divisor[j] = vanishes ? 1.0 : d;
      counts[j] = vanishes ? 0.0 : 1.0;
    }
    // Ascending j reads row[j + 1] before it is overwritten.
    for (int j = first; j <= last; ++j) {
      const double rising = row[j] * below[j] / divisor[j];
      const double falling = row[j + 1] * above[j + m] / divisor[j + 1];
      row[j] = rising * counts[j] + falling * counts[j + 1] + 0.0;
    }
  }
}

// The same table for several parameters of one span, one lane each. The
// band is the same for all of them (r = s), and so are the denominators;
// only the differences from u and the values differ by lane. The lanes are
// a vector type of the compiler, whose arithmetic is the scalar IEEE
// arithmetic lane by lane.
typedef double Lanes __attribute__((vector_size(BASIS_LANES * sizeof(double))));

__attribute__((target_clones("avx2", "default")))
void bspline_basis_rows_in_span(int s, int k, const float* u, const float* knot_array,
                                double* rows) {
  const float* t = knot_array;
  const int lo = s - k + 1;
  const int width = 2 * k;
  Lanes x;
  for (int l = 0; l < BASIS_LANES; ++l) x[l] = u[l];
  Lanes below[2 * BASIS_ROW_LOCAL_ORDER];  // u - t_j
  Lanes above[2 * BASIS_ROW_LOCAL_ORDER];  // t_j - u
  Lanes value[2 * BASIS_ROW_LOCAL_ORDER];  // N(lo + j, m)
  double divisor[2 * BASIS_ROW_LOCAL_ORDER];
  double counts[2 * BASIS_ROW_LOCAL_ORDER];
  const Lanes zero = {};
  for (int j = 0; j < width; ++j) {
    const double knot = t[lo + j];
    below[j] = x - knot;
    above[j] = knot - x;
    value[j] = zero;
  }
  const int r = s - lo;  // = k - 1
  value[r] = zero + 1.0;
  for (int m = 2; m <= k; ++m) {
    const int first = r - m + 1;
    for (int j = first; j <= r + 1; ++j) {
      const double d = static_cast<double>(t[lo + j + m - 1]) - t[lo + j];
      const bool vanishes = std::fabs(d) < BASIS_DENOMINATOR_EPSILON;
      divisor[j] = vanishes ? 1.0 : d;
      counts[j] = vanishes ? 0.0 : 1.0;
    }
    for (int j = first; j <= r; ++j) {
      const Lanes rising = value[j] * below[j] / divisor[j];
      const Lanes falling = value[j + 1] * above[j + m] / divisor[j + 1];
      value[j] = rising * counts[j] + falling * counts[j + 1] + 0.0;
    }
  }
  for (int q = 0; q < k; ++q)
    for (int l = 0; l < BASIS_LANES; ++l) rows[q * BASIS_LANES + l] = value[q][l];
}
