// hermite_arc: one cubic Hermite arc shaped by four handle points, the
// start, the tip of the start tangent, the end and the tip of the end
// tangent. The handles are the whole point store: they are dragged or
// typed, never added or deleted. The program writes no CADL file and has
// no point file.
#pragma once

#include "editor/frame.h"
#include "editor/startup.h"

constexpr int HANDLE_COUNT = 4;

// The four handles; the store points at them for the life of the process.
extern HomogeneousPoint hermite_handles[HANDLE_COUNT];  // drags and typed coordinates write

extern const FrameDescription hermite_arc_frame;
void on_display_hermite_arc();
void on_control_hermite_arc(int id);
extern const ProgramDescription hermite_arc_program;
int main_hermite_arc(int argc, char** argv);
