#include "apps/hermite_arc/hermite_arc_program.h"
#include "bench/frame_time/frame_bench.h"
#include "curves/curves_state.h"

namespace {
void show_both_arcs() { show_curve = show_bezier_arc = 1; }
}  // namespace

// No display lists: every frame samples the arc, so replayed and edited
// frames cost the same. The drag moves handle 2, the end of the arc.
const BenchProgram hermite_arc_bench = {
    "hermite_arc",
    &hermite_arc_program,
    {
        {"subdiv 100", HANDLE_COUNT, 100, show_both_arcs},
        {"subdiv 5000", HANDLE_COUNT, 5000, show_both_arcs},
    },
};
