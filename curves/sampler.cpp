#include "curves/sampler.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "curves/curves_state.h"

int every_core() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace {

// Samples are handed out in runs of this many, to whichever thread is free.
constexpr int RUN = 32;
// Samples timed before the helpers are woken.
constexpr int PROBE = 8;
// Work a helper must take over to be worth waking: a wake-up costs tens
// of microseconds, far more on a loaded machine.
constexpr double WORK_PER_HELPER_S = 0.5e-3;

void evaluate_run(CurveEvaluator evaluator, const float* u, Vector3* out, int begin, int end) {
  for (int i = begin; i < end; ++i) evaluator(u[i], &out[i]);
}

// The samples of one call, handed out run by run. A helper that comes
// after the last run was taken touches nothing but this record, which it
// shares, so the call need not wait for helpers the machine has not yet
// scheduled: only for runs under way.
struct SharedRuns {
  CurveEvaluator evaluator;
  const float* u;
  Vector3* out;
  int count;
  std::atomic<int> next;                           // first sample of the next run to take
  std::unique_ptr<std::atomic<bool>[]> finished;  // per run: its samples are in out
  std::atomic<int> seats;                          // helpers the call still wants
};

// Takes the next run and evaluates it; false when none is left.
bool take_run(SharedRuns* s) {
  const int begin = s->next.fetch_add(RUN);
  if (begin >= s->count) return false;
  evaluate_run(s->evaluator, s->u, s->out, begin, std::min(s->count, begin + RUN));
  s->finished[begin / RUN].store(true, std::memory_order_release);
  return true;
}

// Helper threads, started on first need and kept, since starting one costs
// more than a run of cheap samples: each waits for a call's runs, takes
// them until none is left, and waits again. Never destroyed, as helpers
// still wait on it while the process exits.
struct Helpers {
  std::mutex mutex;
  std::condition_variable wake;
  std::shared_ptr<SharedRuns> job;  // the latest call's runs
  unsigned long calls = 0;
  int started = 0;
};

Helpers& helpers() {
  static Helpers* const kept = new Helpers;
  return *kept;
}

void helper_loop() {
  Helpers& h = helpers();
  unsigned long seen = 0;
  for (;;) {
    std::shared_ptr<SharedRuns> job;
    {
      std::unique_lock<std::mutex> lock(h.mutex);
      h.wake.wait(lock, [&] { return h.calls != seen; });
      seen = h.calls;
      job = h.job;
    }
    if (job->seats.fetch_sub(1) <= 0) continue;
    while (take_run(job.get())) {
    }
  }
}

// Wakes up to `wanted` helpers for the runs, starting the missing ones.
void offer_runs(const std::shared_ptr<SharedRuns>& job, int wanted) {
  Helpers& h = helpers();
  job->seats = wanted;
  {
    std::lock_guard<std::mutex> lock(h.mutex);
    for (; h.started < wanted; ++h.started) std::thread(helper_loop).detach();
    h.job = job;
    ++h.calls;
  }
  h.wake.notify_all();
}

// Evaluates every sample into *out on up to `threads` threads and hands
// the runs to use(begin, end) on the calling thread, in ascending order,
// each as soon as its samples are in: the caller emits the first runs
// while helpers evaluate the later ones.
template <typename Use>
void evaluate_in_runs(CurveEvaluator evaluator, const std::vector<float>& u, int threads,
                      std::vector<Vector3>* out, Use use) {
  const int count = static_cast<int>(u.size());
  out->resize(count);
  if (count == 0) return;
  const int runs = (count + RUN - 1) / RUN;
  // The calling thread keeps the first run. Its first samples, timed, tell
  // what the rest costs, so that helpers start before the run is through.
  std::shared_ptr<SharedRuns> shared(new SharedRuns{evaluator, u.data(), out->data(), count, {RUN},
                                                    std::make_unique<std::atomic<bool>[]>(runs), {0}});
  const int first_run_end = std::min(count, RUN);
  const int probe = std::min(count, PROBE);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  evaluate_run(evaluator, u.data(), out->data(), 0, probe);
  const double probe_s = std::chrono::duration<double>(Clock::now() - start).count();
  const double rest_s = probe_s * (count - first_run_end) / probe;
  const int wanted = static_cast<int>(std::min<double>(threads - 1, rest_s / WORK_PER_HELPER_S));
  if (wanted > 0) offer_runs(shared, wanted);
  evaluate_run(evaluator, u.data(), out->data(), probe, first_run_end);
  shared->finished[0].store(true, std::memory_order_relaxed);
  // A run not yet in: take the next one untaken meanwhile, or wait for
  // the helper that has it.
  for (int r = 0; r < runs; ++r) {
    while (!shared->finished[r].load(std::memory_order_acquire)) {
      if (!take_run(shared.get())) std::this_thread::yield();
    }
    use(r * RUN, std::min(count, (r + 1) * RUN));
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
  evaluate_in_runs(evaluator, u, threads, out, [](int, int) {});
}

void sample_curve(CurveStyle style, CurveEvaluator evaluator, float a, float b) {
  if (style != CURVE_STYLE_LINE_STRIP && style != CURVE_STYLE_POINTS) return;
  // Every "subdiv =" spinner stops at 2 or more; a smaller count (or no
  // evaluator) has no curve to draw.
  if (subdiv < 2 || evaluator == nullptr) return;
  std::vector<Vector3> samples;
  glBegin(style == CURVE_STYLE_LINE_STRIP ? GL_LINE_STRIP : GL_POINTS);
  evaluate_in_runs(evaluator, sample_parameters(subdiv, a, b), sampler_threads, &samples,
                   [&](int begin, int end) {
                     for (int i = begin; i < end; ++i) glVertex3fv(&samples[i].x);
                   });
  glEnd();
}

void sample_curve_segment(CurveStyle style, float a, float b) {
  sample_curve(style, segment_evaluator, a, b);
}
