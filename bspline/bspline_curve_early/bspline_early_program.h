// bspline_curve_early: bspline_curve with the early panel, which opens with
// "no manipulation" and has no "axes" checkbox.
#pragma once

#include "bspline/display.h"
#include "editor/frame.h"
#include "editor/startup.h"

extern const BsplineVariant bspline_early_variant;
extern const FrameDescription bspline_early_frame;
void on_display_bspline_early();
void on_control_bspline_early(int id);
extern const ProgramDescription bspline_early_program;
int main_bspline_early(int argc, char** argv);
