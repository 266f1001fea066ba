// lagrange_interpolation: the Lagrange interpolating polynomial through all
// clicked points.
#pragma once

#include "editor/startup.h"

void on_display_lagrange();
extern const ProgramDescription lagrange_program;
int main_lagrange(int argc, char** argv);
