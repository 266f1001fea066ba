// overhauser_spline_early: the Overhauser spline program with the early
// panel (a "polyline" checkbox, "CONTROL POINTS", slow spinners) and the
// early CADL writer, on overhauser_spline's block and frame.
#pragma once

#include "apps/overhauser_spline/overhauser_program.h"

extern const FrameDescription overhauser_early_frame;
extern const ProgramDescription overhauser_early_program;
int main_overhauser_early(int argc, char** argv);
