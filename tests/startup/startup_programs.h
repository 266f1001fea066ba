// The start-up descriptions of every program (each defined in its
// program's library; the programs' own headers are not meant to be
// included side by side).
#pragma once

#include "editor/startup.h"

extern const ProgramDescription ferguson_program;
extern const ProgramDescription ferguson_early_program;
extern const ProgramDescription nurbs_program;
extern const ProgramDescription bspline_program;
extern const ProgramDescription bspline_early_program;
extern const ProgramDescription overhauser_program;
extern const ProgramDescription overhauser_early_program;
extern const ProgramDescription lagrange_program;
extern const ProgramDescription catmull_rom_program;
extern const ProgramDescription hermite_arc_program;
