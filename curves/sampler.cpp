#include "curves/sampler.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "curves/curves_state.h"

int sampler_threads = 1;

int every_core() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace {

// Samples are handed out in runs of this many, to whichever thread is free.
constexpr int RUN = 64;
// Work a helper thread must take over to be worth starting: a start costs
// tens of microseconds, far more on a loaded machine.
constexpr double WORK_PER_HELPER_S = 0.5e-3;

void evaluate_run(CurveEvaluator evaluator, const float* u, Vector3* out, int begin, int end) {
  for (int i = begin; i < end; ++i) evaluator(u[i], &out[i]);
}

// The samples of one call, handed out run by run. A helper that starts
// after the last run was taken touches nothing but this record, which it
// shares, so the call need not wait for helpers the machine has not yet
// scheduled: only for runs under way.
struct SharedRuns {
  CurveEvaluator evaluator;
  const float* u;
  Vector3* out;
  int count;
  std::atomic<int> next;
  std::atomic<int> done;
};

void take_runs(SharedRuns* s) {
  for (int begin; (begin = s->next.fetch_add(RUN)) < s->count;) {
    const int end = std::min(s->count, begin + RUN);
    evaluate_run(s->evaluator, s->u, s->out, begin, end);
    s->done.fetch_add(end - begin, std::memory_order_release);
  }
}

}  // namespace

// u_(count-1) = b exactly, so that consecutive segments of a piecewise
// curve meet at their common value.
std::vector<float> sample_parameters(int count, float a, float b) {
  float step = static_cast<float>(static_cast<double>(b) - a);
  if (count > 2) step = static_cast<float>(static_cast<double>(step) / (count - 1));
  std::vector<float> u(count);
  u[0] = a;
  for (int i = 0; i + 1 < count - 1; ++i) {
    u[i + 1] = static_cast<float>(static_cast<double>(u[i]) + step);
  }
  u[count - 1] = b;
  return u;
}

void evaluate_samples(CurveEvaluator evaluator, const std::vector<float>& u, int threads,
                      std::vector<Vector3>* out) {
  const int count = static_cast<int>(u.size());
  out->resize(count);
  // The first run, timed on the calling thread, tells what the rest costs.
  const int first = std::min(count, RUN);
  const auto start = std::chrono::steady_clock::now();
  evaluate_run(evaluator, u.data(), out->data(), 0, first);
  const double first_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double rest_s = first_s * (count - first) / first;
  const int helpers = static_cast<int>(std::min<double>(threads - 1, rest_s / WORK_PER_HELPER_S));

  // Each run goes to the first thread to ask, the calling one included, so
  // a helper the machine is slow to schedule only does less.
  std::shared_ptr<SharedRuns> shared(
      new SharedRuns{evaluator, u.data(), out->data(), count, {first}, {first}});
  for (int h = 0; h < helpers; ++h) std::thread([shared] { take_runs(shared.get()); }).detach();
  take_runs(shared.get());
  while (shared->done.load(std::memory_order_acquire) < count) std::this_thread::yield();
}

void sample_curve(CurveStyle style, CurveEvaluator evaluator, float a, float b) {
  if (style != CURVE_STYLE_LINE_STRIP && style != CURVE_STYLE_POINTS) return;
  // Every "subdiv =" spinner stops at 2 or more; a smaller count (or no
  // evaluator) has no curve to draw.
  if (subdiv < 2 || evaluator == nullptr) return;
  std::vector<Vector3> samples;
  evaluate_samples(evaluator, sample_parameters(subdiv, a, b), sampler_threads, &samples);
  glBegin(style == CURVE_STYLE_LINE_STRIP ? GL_LINE_STRIP : GL_POINTS);
  for (const Vector3& v : samples) glVertex3fv(&v.x);
  glEnd();
}

void sample_curve_segment(CurveStyle style, float a, float b) {
  sample_curve(style, segment_evaluator, a, b);
}
