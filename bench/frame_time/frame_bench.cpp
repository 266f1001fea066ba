// Usage: bench_frame_time PROGRAM   (run on an X server; ./bench.sh does)
// For each case: the median and worst time of a replayed frame (display
// lists cached), a frame after an edit (curve recomputed) and a drag frame
// with "animate" on, against the 16.7 ms of one 60 Hz frame.
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/frame_time/frame_bench.h"
#include "editor/callbacks.h"

namespace {

const BenchProgram* const known[] = {&lagrange_bench,         &ferguson_bench,
                                     &nurbs_bench,            &overhauser_bench,
                                     &overhauser_early_bench, &catmull_rom_bench,
                                     &hermite_arc_bench};

constexpr int FRAMES = 25;
constexpr double BUDGET_MS = 16.7;

struct Figures {
  double median_ms, worst_ms;
};

template <typename Step>
Figures time_frames(Step before_frame) {
  std::vector<double> ms;
  for (int i = 0; i < FRAMES; ++i) {
    before_frame(i);
    auto start = std::chrono::steady_clock::now();
    program_display();
    glFinish();
    auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

// Points on a helix inside the start cube, unequal steps along it.
void store_points(int n) {
  point_count = n;
  for (int i = 0; i < n; ++i) {
    double a = 0.4 * i + 0.02 * i * i;
    points[i] = {static_cast<float>(4 * std::cos(a)), static_cast<float>(4 * std::sin(a)),
                 static_cast<float>(-4 + 8.0 * i / std::max(1, n - 1)), 1.0f};
  }
  invalidate_display_lists();
}

// A drag under way with "animate", as a hit in "reposition" leaves it: of
// the middle point unless the case starts its own.
void start_animated_drag(const BenchCase& c) {
  animate = 1;
  reposition_state = REPOSITION_DRAGGING;
  if (c.start_drag) {
    c.start_drag();
    return;
  }
  int k = point_count / 2;
  selected_point = drag_index = k;
  drag_origin = points[k];
}

void print_figures(const char* what, Figures f, double* worst) {
  std::printf("  %-9s %7.2f %7.2f", what, f.median_ms, f.worst_ms);
  *worst = std::max(*worst, f.worst_ms);
}

void run_case(const BenchCase& c, double* program_worst) {
  specify_armed = pick_armed = reposition_state = add_point_request = 0;
  drag_index = selected_point = -1;
  animate = 0;
  subdiv = c.subdiv;
  if (c.prepare) c.prepare();
  store_points(c.points);
  program_display();  // records the lists

  std::printf("%-28s", c.label);
  double worst = 0;
  print_figures("replayed", time_frames([](int) {}), &worst);
  print_figures("edit", time_frames([](int) { invalidate_display_lists(); }), &worst);
  start_animated_drag(c);
  print_figures("drag", time_frames([](int i) {
    mouse_x = 100 + 3 * i;
    mouse_y = 200 + (i % 7);
  }), &worst);
  std::printf("  %s\n", worst <= BUDGET_MS ? "within budget" : "OVER BUDGET");
  *program_worst = std::max(*program_worst, worst);
}

}  // namespace

int main(int argc, char** argv) {
  const BenchProgram* chosen = nullptr;
  for (const BenchProgram* p : known)
    if (argc > 1 && std::strcmp(argv[1], p->name) == 0) chosen = p;
  if (!chosen) {
    std::fprintf(stderr, "usage: %s PROGRAM, one of:", argv[0]);
    for (const BenchProgram* p : known) std::fprintf(stderr, " %s", p->name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  int glut_argc = 1;
  start_program(*chosen->program, &glut_argc, argv);
  for (int i = 0; i < 5; ++i) glutMainLoopEvent();
  glutSetWindow(main_window);

  std::printf("\n%s (ms: median, worst of %d frames; budget %.1f ms)\n", chosen->name, FRAMES,
              BUDGET_MS);
  double worst = 0;
  for (const BenchCase& c : chosen->cases) run_case(c, &worst);
  std::printf("worst frame of %s: %.2f ms (%s the %.1f ms budget)\n", chosen->name, worst,
              worst <= BUDGET_MS ? "within" : "over", BUDGET_MS);
  return 0;
}
