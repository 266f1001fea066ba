// Parameter values of the stored points from the chord lengths raised to
// the power `exponent` (0: uniform, 1: chord length).
#pragma once

// Fills parameter_values[0 .. point_count-1] from 0 to point_count - 1
// (the Ferguson spline's scaling).
void compute_parameter_values_ferguson();

// Fills parameter_values[0 .. point_count-1] from 0 to 1.
void compute_parameter_values();
