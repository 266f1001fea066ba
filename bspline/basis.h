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
// the caller guarantees s >= k - 1 and s + k < the knot count. u is finite
// and the knots do not decrease (as every knot vector of the kernel).
void bspline_basis_row(int s, int k, float u, const float* knot_array, double* row);

// Parameters per call of bspline_basis_rows_in_span.
constexpr int BASIS_LANES = 4;

// The rows of BASIS_LANES parameters at once, each lying in the span s itself
// (t_s <= u[l] < t_(s+1)), with 2 <= k <= BASIS_ROW_LOCAL_ORDER:
// rows[q * BASIS_LANES + l] = N(s - k + 1 + q, k)(u[l]), bit for bit the value
// bspline_basis_row gives. `rows` needs room for k * BASIS_LANES doubles.
void bspline_basis_rows_in_span(int s, int k, const float* u, const float* knot_array,
                                double* rows);
