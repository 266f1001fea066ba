#include "apps/overhauser_spline_early/overhauser_early_program.h"
#include "bench/frame_time/frame_bench.h"

namespace {

void show_curve_and_parabolas() { show_curve = show_parabolas = 1; }
void show_everything_early() {
  show_curve_and_parabolas();
  show_polygon = 1;
}

}  // namespace

// subdiv 5000 is the most the panel allows; an edit then fits 48 parabolas
// for the Bessel display and up to two per curve sample.
const BenchProgram overhauser_bench = {
    "overhauser_spline",
    &overhauser_program,
    {
        {"4 points, subdiv 50", 4, 50, show_curve_and_parabolas},
        {"4 points, subdiv 5000", 4, 5000, show_curve_and_parabolas},
        {"50 points, subdiv 500", 50, 500, show_curve_and_parabolas},
        {"50 points, subdiv 5000", 50, 5000, show_curve_and_parabolas},
    },
};

const BenchProgram overhauser_early_bench = {
    "overhauser_spline_early",
    &overhauser_early_program,
    {
        {"50 points, subdiv 5000", 50, 5000, show_everything_early},
    },
};
