// B-spline basis functions by the Cox-de Boor recursion, directly and as
// one triangular table per parameter that gives the same values bit for bit.
#pragma once

// A basis term over a knot interval shorter than this counts 0, so that
// coincident knots never divide by zero.
constexpr double BASIS_DENOMINATOR_EPSILON = 1e-5;

// Orders up to this keep the table's knot copies on the stack; higher ones
// (only possible with multiplicities from a point file) allocate them.
constexpr int BASIS_ROW_LOCAL_ORDER = 64;

// N(i, k)(u) over the knots t_i .. t_(i+k) of `knot_array`, by direct
// recursion: up to 2^k - 1 calls, so only for low orders and as a reference.
double bspline_basis(int i, int k, float u, const float* knot_array);

// The k values N(s - k + 1, k)(u) .. N(s, k)(u) into row[0 .. k - 1], each
// equal bit for bit to bspline_basis. `row` needs room for 2k - 1 doubles
// (the lower orders are kept there); reads knots t_(s-k+1) .. t_(s+k), so
// the caller guarantees s >= k - 1 and s + k < the knot count. u is finite.
void bspline_basis_row(int s, int k, float u, const float* knot_array, double* row);
