// The B-spline family's control dispatcher: the order, the knot type, the
// choice and value of a single knot, the weight of a point, and the upkeep
// of the multiplicities, the order's limits and the knot vector. Drawing
// and the knot rebuild itself are left to the display's next pass.
#pragma once

#include "bspline/display.h"

// Runs the case of control `id` for the program `variant` describes; ids
// of the family's panels that the case list does not name do nothing.
void bspline_control(int id, const BsplineVariant& variant);
