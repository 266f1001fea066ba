// The samplers spread over threads give the bits of one thread in the
// order of one thread: evaluate_samples against evaluator calls made one
// by one, and the vertices a display list records, replays and a feedback
// pass sees, with sampler_threads = 1 and with several threads.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "curves/curves_state.h"
#include "curves/lagrange.h"
#include "curves/overhauser.h"
#include "curves/parametrisation.h"
#include "curves/sampler.h"
#include "tests/harness/gl_harness.h"

namespace {

HomogeneousPoint point_storage[POINT_CAPACITY];
float value_storage[POINT_CAPACITY];

// n points with x, y and z unlike each other and unequal chords, at the
// parameter values of exponent 0.5.
void load_points(int n) {
  points = point_storage;
  parameter_values = value_storage;
  point_count = n;
  for (int i = 0; i < n; ++i) {
    const double s = i;
    points[i] = {static_cast<float>(3.1 * std::cos(0.71 * s) + 0.13 * s),
                 static_cast<float>(2.3 * std::sin(1.29 * s) - 0.57),
                 static_cast<float>(0.27 * s * (i % 3) - 0.011 * s * s + 1.03), 1.0f};
  }
  exponent = 0.5f;
  compute_parameter_values();
}

int several_threads() { return std::max(4, every_core()); }

bool same_bits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The evaluator under test, slowed so that helper threads are started and
// take runs however fast the machine, and recording which threads ran.
CurveEvaluator inner = nullptr;
std::mutex seen_mutex;
std::set<std::thread::id> seen_threads;

void watched_evaluator(float t, Vector3* out) {
  inner(t, out);
  std::this_thread::sleep_for(std::chrono::microseconds(20));
  std::lock_guard<std::mutex> lock(seen_mutex);
  seen_threads.insert(std::this_thread::get_id());
}

struct Case {
  std::string name;
  CurveEvaluator evaluator;
  int points;
  int samples;
};

// The Overhauser curve also at 5 points, where few samples share a segment.
const Case cases[] = {
    {"lagrange_50_points", evaluate_lagrange, 50, 5000},
    {"lagrange_7_points", evaluate_lagrange, 7, 3001},
    {"overhauser_50_points", evaluate_overhauser, 50, 5000},
    {"overhauser_5_points", evaluate_overhauser, 5, 4099},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SamplerThreads : public testing::TestWithParam<Case> {};

TEST_P(SamplerThreads, EverySampleHasTheBitsOfOneCallInOrder) {
  const Case& c = GetParam();
  load_points(c.points);
  const std::vector<float> u = sample_parameters(c.samples, 0.0f, 1.0f);
  inner = c.evaluator;
  seen_threads.clear();
  std::vector<Vector3> spread;
  evaluate_samples(watched_evaluator, u, several_threads(), &spread);
  EXPECT_GT(seen_threads.size(), 1u) << "the samples were not spread";

  ASSERT_EQ(spread.size(), u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    Vector3 one;
    c.evaluator(u[i], &one);
    ASSERT_TRUE(same_bits(spread[i], one)) << "sample " << i << " at u = " << u[i];
  }
}

TEST_P(SamplerThreads, OneThreadEvaluatesOnTheCallingThread) {
  const Case& c = GetParam();
  load_points(c.points);
  inner = c.evaluator;
  seen_threads.clear();
  std::vector<Vector3> alone;
  evaluate_samples(watched_evaluator, sample_parameters(c.samples, 0.0f, 1.0f), 1, &alone);
  EXPECT_EQ(seen_threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

// The vertices of sample_curve as a feedback pass sees them while the list
// is recorded (GL_COMPILE_AND_EXECUTE) and when it is replayed.
struct Seen {
  std::vector<GLfloat> recording, replay;
};

Seen sampled_through_a_list(const Case& c, int threads) {
  load_points(c.points);
  subdiv = c.samples;
  sampler_threads = threads;
  const GLuint list = 7;
  glDeleteLists(list, 1);
  Seen seen;
  const int capacity = 8 * c.samples + 64;
  seen.recording = test::feedback_pass(
      [&] {
        glNewList(list, GL_COMPILE_AND_EXECUTE);
        sample_curve(CURVE_STYLE_LINE_STRIP, c.evaluator, 0.0f, 1.0f);
        glEndList();
      },
      GL_3D, capacity);
  seen.replay = test::feedback_pass([&] { glCallList(list); }, GL_3D, capacity);
  sampler_threads = 1;
  return seen;
}

TEST_P(SamplerThreads, ListsRecordAndReplayTheSameVertices) {
  const Case& c = GetParam();
  test::open_gl_window(400, 300);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-6, 6, -6, 6, -6, 6);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const Seen one = sampled_through_a_list(c, 1);
  const Seen several = sampled_through_a_list(c, several_threads());
  ASSERT_FALSE(one.recording.empty());
  EXPECT_EQ(one.recording, several.recording);
  EXPECT_EQ(one.replay, several.replay);
  EXPECT_EQ(one.recording, one.replay);
}

INSTANTIATE_TEST_SUITE_P(Curves, SamplerThreads, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
