// The B-spline family's point file (see bspline/point_file_format.h) and
// the start-point restore. A load replaces the store, the multiplicities,
// the limits of "order:" and the view only when the whole file is valid; a
// save replaces the old file as the plain form's save does. A refusal
// changes nothing and prints one line on standard error.
#pragma once

#include "bspline/point_file_format.h"

// Id 505: saves the store with its multiplicities to `point_file_name` when
// `file_load` is 0, else loads it; after a load "order:" has the limits
// 2 .. min(multiplicity sum, order_cap) (8 or 10, by program) and the
// knot vector is rebuilt in the next frame.
void load_or_save_points_bspline(int order_cap);

// Id 507: puts the saved start points back over the same entries of the
// store (never an entry that start-up did not save), then refits and
// resets the view. Count, multiplicities and order stay.
void restore_start_points();
