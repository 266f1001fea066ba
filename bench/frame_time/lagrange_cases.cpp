/*
 * Benchmark cases for the Lagrange curve, from 3 to 50 points and 50 to 5000 subdivisions. The two
 * finest 50-point cases also supply the block's maths for the breakdown, and the last one times
 * the end of an animated drag.
 */
#include "apps/lagrange_interpolation/lagrange_program.h"
#include "bench/frame_time/frame_bench.h"
#include "curves/lagrange.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"

namespace {

void show_lagrange_curve() { show_curve = 1; }

std::vector<Strip> evaluate_lagrange_block(int threads) {
  compute_parameter_values();
  std::vector<Strip> strips(1);
  // The check needs the values computed just above; when two coincide, nothing is sampled and the
  // single strip returns empty.
  if (parameter_values_distinct())
    evaluate_samples(evaluate_lagrange, sample_parameters(subdiv, 0.0f, 1.0f), threads, &strips[0]);
  return strips;
}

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
        {"50 points, subdiv 500", 50, 500, show_lagrange_curve, nullptr, evaluate_lagrange_block},
        {"50 points, subdiv 5000", 50, 5000, show_lagrange_curve, nullptr, evaluate_lagrange_block,
         DRAG_END_ANIMATED},
    },
};
