#include "apps/lagrange_interpolation/lagrange_program.h"
#include "bench/frame_time/frame_bench.h"

namespace {
void show_lagrange_curve() { show_curve = 1; }
}  // namespace

const BenchProgram lagrange_bench = {
    "lagrange_interpolation",
    &lagrange_program,
    {
        {"3 points, subdiv 50", 3, 50, show_lagrange_curve},
        {"3 points, subdiv 5000", 3, 5000, show_lagrange_curve},
        {"20 points, subdiv 500", 20, 500, show_lagrange_curve},
        {"20 points, subdiv 5000", 20, 5000, show_lagrange_curve},
        {"50 points, subdiv 50", 50, 50, show_lagrange_curve},
        {"50 points, subdiv 500", 50, 500, show_lagrange_curve},
        {"50 points, subdiv 5000", 50, 5000, show_lagrange_curve},
    },
};
