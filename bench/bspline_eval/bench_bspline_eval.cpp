// Evaluation cost per curve point of the B-spline kernel at 50 control
// points, for the orders and sample counts the display meets. Prints the
// figures and, with an output folder, writes each case (knots, control
// points, parameters, our points and time) for compare_scipy.py.
//
// Usage: bench_bspline_eval [OUTPUT_DIR]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "bspline/nurbs_eval.h"

namespace {

constexpr int CONTROL_POINTS = 50;
// An order may not exceed the number of control points. Order 50 is that limit here: the curve is
// then a single span, from knots[49] to knots[50].
constexpr int ORDERS[] = {4, 10, 20, 50};
constexpr int SAMPLE_COUNTS[] = {100, 5000};
// Five trials of at least 0.05 s make 0.25 s per measurement, so the 16 measurements of a run take
// at least 4 s.
constexpr double MIN_TRIAL_SECONDS = 0.05;
constexpr int TRIALS = 5;

std::vector<HomogeneousPoint> control_polygon() {
  std::vector<HomogeneousPoint> out;
  for (int i = 0; i < CONTROL_POINTS; ++i) {
    const double a = 0.37 * i;
    const float x = static_cast<float>(5.0 * std::cos(a) + 0.1 * i);
    const float y = static_cast<float>(4.0 * std::sin(1.3 * a));
    const float z = static_cast<float>(0.2 * i - 3.0);
    // The weights cycle through 0.5, 0.75, 1, 1.25 and 1.5, so the curve is truly rational. The
    // coordinates are stored already multiplied by their weight.
    const float w = 0.5f + 0.25f * static_cast<float>(i % 5);
    out.push_back({x * w, y * w, z * w, w});
  }
  return out;
}

// Best time per point over a few trials, each long enough to be measured,
// of `evaluate_all` filling `points` at every parameter.
template <typename Evaluation>
double seconds_per_point(size_t count, Evaluation evaluate_all) {
  using clock = std::chrono::steady_clock;
  double best = 1e30;
  for (int trial = 0; trial < TRIALS; ++trial) {
    long evaluations = 0;
    const auto start = clock::now();
    double elapsed = 0.0;
    // The clock is read once per pass over all parameters, which spreads its cost over the whole
    // pass. At least one pass runs however slow it is.
    do {
      evaluate_all();
      evaluations += static_cast<long>(count);
      elapsed = std::chrono::duration<double>(clock::now() - start).count();
    } while (elapsed < MIN_TRIAL_SECONDS);
    // The minimum is kept because interruptions by other work can only lengthen a trial.
    if (elapsed / evaluations < best) best = elapsed / evaluations;
  }
  return best;
}

// Nine significant digits restore a float exactly. The knots come from the globals, so a case has
// to be written before the next order rebuilds them. A file that cannot be opened is reported and
// skipped, and the run goes on.
void write_case(const std::string& path, int order, const std::vector<HomogeneousPoint>& polygon,
                const std::vector<float>& parameters, const std::vector<Vector3>& points,
                double sampler_seconds, double evaluator_seconds) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return;
  }
  std::fprintf(f, "order %d\nknots %d\n", order, knot_count);
  for (int i = 0; i < knot_count; ++i) std::fprintf(f, "%.9g\n", knots[i]);
  std::fprintf(f, "polygon %zu\n", polygon.size());
  for (const auto& p : polygon) std::fprintf(f, "%.9g %.9g %.9g %.9g\n", p.xw, p.yw, p.zw, p.w);
  std::fprintf(f, "samples %zu\n", parameters.size());
  for (size_t j = 0; j < parameters.size(); ++j)
    std::fprintf(f, "%.9g %.9g %.9g %.9g\n", parameters[j], points[j].x, points[j].y, points[j].z);
  std::fprintf(f, "seconds_per_point %.6e %.6e\n", sampler_seconds, evaluator_seconds);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  // The folder must already exist, since fopen creates none.
  const std::string output_dir = argc > 1 ? argv[1] : "";
  auto polygon = control_polygon();
  std::printf("B-spline evaluation, %d control points, clamped uniform knots\n", CONTROL_POINTS);
  std::printf("sampler: the strip's points (evaluate_nurbs_samples); evaluator: evaluate_nurbs per point\n");
  std::printf("%6s %8s %20s %18s %22s\n", "order", "subdiv", "sampler ns/point", "ms per curve",
              "evaluator ns/point");
  double checksum = 0.0;
  for (int order : ORDERS) {
    // The kernel works on these globals. eval_points refers to the vector's storage, so polygon
    // must not be resized while the cases run.
    eval_points = polygon.data();
    eval_point_count = CONTROL_POINTS;
    eval_order = order;
    // For order 4 this is 54 knots.
    knot_count = CONTROL_POINTS + order;
    knot_type = KNOT_CLAMPED_UNIFORM;
    build_knot_vector();
    for (int count : SAMPLE_COUNTS) {
      std::vector<float> parameters(static_cast<size_t>(count));
      // The curve is defined from knots[order - 1] to knots[CONTROL_POINTS]: for order 4, from
      // knots[3] to knots[50].
      sample_parameters(knots[order - 1], knots[CONTROL_POINTS], count, parameters.data());
      std::vector<Vector3> points(parameters.size());
      const double evaluator = seconds_per_point(parameters.size(), [&] {
        for (size_t j = 0; j < parameters.size(); ++j) evaluate_nurbs(parameters[j], &points[j]);
      });
      // Summing the results, and printing the sum at the end, keeps the compiler from dropping the
      // timed work as unused.
      for (const auto& p : points) checksum += p.x + p.y + p.z;
      const double sampler = seconds_per_point(parameters.size(), [&] {
        evaluate_nurbs_samples(parameters.data(), count, points.data());
      });
      for (const auto& p : points) checksum += p.x + p.y + p.z;
      // Seconds per point become ns per point and ms per curve: 1e-7 s at 5000 samples prints as
      // 100.0 ns and 0.500 ms.
      std::printf("%6d %8d %20.1f %18.3f %22.1f\n", order, count, sampler * 1e9,
                  sampler * 1e3 * count, evaluator * 1e9);
      // The sampler ran last and overwrote points, so the file holds its results, not the
      // evaluator's.
      if (!output_dir.empty()) {
        write_case(output_dir + "/case_k" + std::to_string(order) + "_s" + std::to_string(count) +
                       ".txt",
                   order, polygon, parameters, points, sampler, evaluator);
      }
    }
  }
  std::printf("(checksum %.3f)\n", checksum);
  return 0;
}
