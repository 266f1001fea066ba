// bspline_curve: the B-spline curve over clicked control points, with the
// same curve code as nurbs_curve but no weight mode.
#pragma once

#include "bspline/display.h"
#include "editor/frame.h"
#include "editor/startup.h"

extern const BsplineVariant bspline_variant;
extern const FrameDescription bspline_frame;
void on_display_bspline();
void on_control_bspline(int id);
extern const ProgramDescription bspline_program;
int main_bspline(int argc, char** argv);
