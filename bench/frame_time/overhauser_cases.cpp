#include "apps/overhauser_spline_early/overhauser_early_program.h"
#include "bench/frame_time/frame_bench.h"
#include "curves/curves_state.h"
#include "curves/overhauser.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"

namespace {

void show_curve_and_parabolas() { show_curve = show_parabolas = 1; }
void show_everything_early() {
  show_curve_and_parabolas();
  show_polygon = 1;
}

// Both lists of the block: every Bessel parabola, then the blended curve.
std::vector<Strip> evaluate_overhauser_block(int threads) {
  compute_parameter_values();
  std::vector<Strip> strips(point_count - 1);
  for (int i = 0; i <= point_count - 3; ++i) {
    Parabola q;
    fit_bessel_parabola(&q, i);
    current_parabola = &q;
    evaluate_samples(evaluate_parabola,
                     sample_parameters(subdiv, parameter_values[i], parameter_values[i + 2]),
                     threads, &strips[i]);
  }
  current_parabola = nullptr;
  evaluate_samples(evaluate_overhauser,
                   sample_parameters(subdiv, parameter_values[0], parameter_values[point_count - 1]),
                   threads, &strips.back());
  return strips;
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
        {"50 points, subdiv 500", 50, 500, show_curve_and_parabolas, nullptr,
         evaluate_overhauser_block},
        {"50 points, subdiv 5000", 50, 5000, show_curve_and_parabolas, nullptr,
         evaluate_overhauser_block, DRAG_END_BOTH},
    },
};

const BenchProgram overhauser_early_bench = {
    "overhauser_spline_early",
    &overhauser_early_program,
    {
        {"50 points, subdiv 5000", 50, 5000, show_everything_early, nullptr,
         evaluate_overhauser_block},
    },
};
