#include "apps/ferguson_spline/ferguson_program.h"
#include "bench/frame_time/frame_bench.h"
#include "curves/curves_state.h"

namespace {

void show_curve_and_tangents() { show_curve = show_tangents = 1; }

// The first end clamped, so that its handle is drawn and can be dragged.
void show_with_first_handle() {
  show_curve_and_tangents();
  boundary_conditions.first_kind = BC_CLAMPED;
  boundary_conditions.first_tangent = {1.5f, -0.5f, 0.25f};
}

void drag_first_handle() {
  selected_point = drag_index = PICK_FIRST_HANDLE;
  drag_origin = points[0];
}

}  // namespace

// subdiv 100 is the most the program's panel allows.
const BenchProgram ferguson_bench = {
    "ferguson_spline",
    &ferguson_program,
    {
        {"3 points, subdiv 50", 3, 50, show_curve_and_tangents},
        {"20 points, subdiv 100", 20, 100, show_curve_and_tangents},
        {"50 points, subdiv 50", 50, 50, show_curve_and_tangents},
        {"50 points, subdiv 100", 50, 100, show_curve_and_tangents},
        {"50 points, 100, handle drag", 50, 100, show_with_first_handle, drag_first_handle},
    },
};
