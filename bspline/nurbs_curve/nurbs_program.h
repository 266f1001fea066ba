// nurbs_curve: the rational B-spline curve over clicked control points
// whose weights can be edited.
#pragma once

#include "bspline/display.h"
#include "editor/frame.h"
#include "editor/startup.h"

extern const BsplineVariant nurbs_variant;
extern const FrameDescription nurbs_frame;
void on_display_nurbs();
void on_control_nurbs(int id);
extern const ProgramDescription nurbs_program;
int main_nurbs(int argc, char** argv);
