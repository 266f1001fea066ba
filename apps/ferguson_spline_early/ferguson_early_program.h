// ferguson_spline_early: the Ferguson spline program with the early panel,
// the labelled axes and the early CADL writer, on ferguson_spline's block,
// dispatcher and frame hooks.
#pragma once

#include "apps/ferguson_spline/ferguson_program.h"

extern const FrameDescription ferguson_early_frame;
extern const ProgramDescription ferguson_early_program;
int main_ferguson_early(int argc, char** argv);
