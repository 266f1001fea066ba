/*
 * Describes the Catmull-Rom cases for the frame-time bench; the largest also supplies the block's
 * maths alone, for the breakdown of an edit frame.
 */
#include "apps/catmull_rom_spline/catmull_rom_program.h"
#include "bench/frame_time/frame_bench.h"
#include "curves/catmull_rom.h"
#include "curves/sampler.h"

namespace {

void show_curve_and_tangents() { show_curve = show_tangents = 1; }

std::vector<Strip> evaluate_catmull_rom_block(int threads) {
  // Recomputed on each call, so the tangents' cost counts in the timed maths.
  compute_catmull_rom_tangents();
  std::vector<Strip> strips(1);
  // One parameter unit per interval: 50 points give the range 0 to 49.
  evaluate_samples(evaluate_catmull_rom, sample_parameters(subdiv, 0, point_count - 1.0f), threads,
                   &strips[0]);
  return strips;
}

}  // namespace

// "subdiv =" counts the samples of the whole curve, at most 5000.
const BenchProgram catmull_rom_bench = {
    "catmull_rom_spline",
    &catmull_rom_program,
    {
        {"3 points, subdiv 100", 3, 100, show_curve_and_tangents},
        {"50 points, subdiv 500", 50, 500, show_curve_and_tangents},
        {"50 points, subdiv 5000", 50, 5000, show_curve_and_tangents, nullptr,
         evaluate_catmull_rom_block},
    },
};
