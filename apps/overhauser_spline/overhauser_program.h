// overhauser_spline: the Overhauser spline through the clicked points and
// the Bessel parabolas it is blended from. The display block, the frame and
// the manipulation rows here serve overhauser_spline_early as well; each
// program only brings its start-up parameters, its panel and its CADL writer.
#pragma once

#include <vector>

#include "editor/frame.h"
#include "editor/startup.h"

// --- Display block -------------------------------------------------------------
// The frame on_display_overhauser runs; each program's start-up points it
// at its own description.
extern const FrameDescription* active_overhauser_frame;

void on_display_overhauser();
// The Overhauser frame with the program's CADL writer.
FrameDescription make_overhauser_frame(CadlWriter writer);

// Start-up parameters both programs share; each program sets its title,
// panel, start mode, spinner speed and extras, which also spread the
// curve's samples over every core (sampler_threads = every_core()).
ProgramDescription overhauser_common_description();

extern const FrameDescription overhauser_frame;
extern const ProgramDescription overhauser_program;
int main_overhauser(int argc, char** argv);
