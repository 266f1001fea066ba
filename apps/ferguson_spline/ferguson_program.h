// ferguson_spline: the Ferguson spline through the clicked points, its
// tangent vectors, and the tangent handles of "clamped" ends. The display
// block, the dispatcher and the frame hooks here serve ferguson_spline_early
// as well; each program only brings its start-up parameters and panel.
#pragma once

#include <vector>

#include "editor/frame.h"
#include "editor/startup.h"

// --- Ferguson program state ----------------------------------------------------
// "clamped" chosen while the end had fewer than three points to start its
// tangent from: the tangent is zero until the third point arrives.
extern bool first_tangent_pending;  // id 509 sets or clears; third added point, handle drag clear
extern bool last_tangent_pending;   // id 510 sets or clears; third added point, handle drag clear
// The frame on_display_ferguson runs; each program's start-up points it at
// its own description.
extern const FrameDescription* active_ferguson_frame;

// --- Display block, dispatcher, frame ------------------------------------------
constexpr int LIST_TANGENTS = 2;
constexpr int LIST_CURVE = 4;

void on_display_ferguson();
void on_control_ferguson(int id);
// The Ferguson frame with the program's axes and CADL writer.
FrameDescription make_ferguson_frame(void (*axes)(float s), CadlWriter writer);

// --- Panel rows both programs share ----------------------------------------------
// "BOUNDARY CONDITIONS": "first point" and "last point" groups side by side.
std::vector<PanelRow> boundary_condition_rows();

// Start-up parameters both programs share; each program sets its title,
// panel, start mode and spinner speed.
ProgramDescription ferguson_common_description();
// The start-up extras: the segment evaluator and the boundary kinds from
// the radio groups; then `frame` becomes the one on_display_ferguson runs.
void start_ferguson_curves(const FrameDescription* frame);

extern const FrameDescription ferguson_frame;
extern const ProgramDescription ferguson_program;
int main_ferguson(int argc, char** argv);
