#include "bench/frame_time/frame_bench.h"
#include "bspline/bspline_state.h"
#include "bspline/nurbs_curve/nurbs_program.h"

namespace {

// Every point once in the expanded polygon, the curve on, and a knot
// vector of order K built by the next frame.
template <int K>
void show_order() {
  for (int i = 0; i < POINT_CAPACITY; ++i) multiplicities[i] = 1;
  order = K;
  show_curve = 1;
  recompute_knots = 1;
}

}  // namespace

// "subdiv =" admits at most 500 in these programs.
const BenchProgram nurbs_bench = {
    "nurbs_curve",
    &nurbs_program,
    {
        {"50 pts, order 4, subdiv 100", 50, 100, show_order<4>},
        {"50 pts, order 4, subdiv 500", 50, 500, show_order<4>},
        {"50 pts, order 10, subdiv 100", 50, 100, show_order<10>},
        {"50 pts, order 10, subdiv 500", 50, 500, show_order<10>},
        {"50 pts, order 20, subdiv 100", 50, 100, show_order<20>},
        {"50 pts, order 20, subdiv 500", 50, 500, show_order<20>},
        {"50 pts, order 50, subdiv 100", 50, 100, show_order<50>},
        {"50 pts, order 50, subdiv 500", 50, 500, show_order<50>},
    },
};
