// lagrange_interpolation: the Lagrange interpolating polynomial through all
// clicked points.
#pragma once

#include "editor/frame.h"
#include "editor/startup.h"

extern const FrameDescription lagrange_frame;
void on_display_lagrange();
extern const ProgramDescription lagrange_program;
int main_lagrange(int argc, char** argv);
