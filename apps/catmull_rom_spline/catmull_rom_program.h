// catmull_rom_spline: the Catmull-Rom spline through the clicked points,
// with its tangent lines; "tau" scales every tangent. The program writes
// no CADL file.
#pragma once

#include "editor/frame.h"
#include "editor/startup.h"

extern const FrameDescription catmull_rom_frame;
void on_display_catmull_rom();
void on_control_catmull_rom(int id);
extern const ProgramDescription catmull_rom_program;
int main_catmull_rom(int argc, char** argv);
