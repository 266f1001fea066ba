// The samplers: sample count, exact ends, single-precision accumulation
// between them, and the draw styles, seen through a real GL_FEEDBACK pass.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curves/curves_state.h"
#include "curves/sampler.h"
#include "tests/harness/gl_harness.h"

namespace {

// Runs the samplers inside a feedback pass and compares two traces of the run: the parameters the
// evaluator was asked for and the window coordinates GL returned. The first trace collects in
// seen_parameters, which recording_evaluator only appends to, so a test clears it before its pass.
// The sample count reaches the sampler through the global subdiv, which a test must also set
// beforehand. The window and its projection have to be in place first, because window_position
// repeats that mapping by hand.
std::vector<float> seen_parameters;

// An asymmetric curve (x != y != z) that also records what it was asked for.
void recording_evaluator(float t, Vector3* out) {
  seen_parameters.push_back(t);
  *out = {t, 0.5f * t - 1.0f, 0.25f * t + 0.5f};
}

// Window coordinates equal object coordinates shifted into a 400 x 300
// window: x, y in [-4, 4] map to [0, 400], [0, 300].
void open_window_with_view() {
  // Has to come first: the matrix calls below need a current GL context.
  test::open_gl_window(400, 300);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-4, 4, -4, 4, -4, 4);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// Applies the glOrtho volume and the viewport by hand. For p = (-1, -1.5, 0.25) it gives x = 3/8 *
// 400 = 150, y = 2.5/8 * 300 = 93.75 and depth = 3.75/8 = 0.46875. The z term is negated because
// glOrtho looks down the negative z axis.
test::FeedbackVertex3 window_position(const Vector3& p) {
  return {static_cast<float>((p.x + 4.0) / 8.0 * 400.0),
          static_cast<float>((p.y + 4.0) / 8.0 * 300.0),
          static_cast<float>((-p.z + 4.0) / 8.0)};
}

void expect_near_window(const test::FeedbackVertex3& got, const Vector3& p) {
  test::FeedbackVertex3 want = window_position(p);
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  // Depth spans only 0 to 1, while x and y span hundreds of pixels, hence the tighter tolerance.
  EXPECT_NEAR(got.z, want.z, 1e-5);
}

// The parameters as the sampler must form them, written out independently:
// one float step, float partial sums, the last value b itself.
std::vector<float> expected_parameters(int count, float a, float b) {
  float step = b - a;
  // The division runs in double and is rounded to float once. For 7 samples from 2.0 to -1.5 the
  // step is -3.5 / 6, about -0.5833. With 2 samples the loop pushes only a, so the undivided step
  // never reaches the result.
  if (count > 2) step = static_cast<float>(static_cast<double>(step) / (count - 1));
  std::vector<float> u;
  float running = a;
  for (int i = 0; i < count - 1; ++i) {
    u.push_back(running);
    running = running + step;
  }
  // Pushes b itself, since the running sum can miss it by rounding.
  u.push_back(b);
  return u;
}

// Line-strip vertices from the feedback line tokens: the first vertex of
// each line, then the second vertex of the last line.
std::vector<test::FeedbackVertex3> strip_vertices(const std::vector<GLfloat>& buffer) {
  std::vector<test::FeedbackVertex3> lines = test::feedback_line_vertices(buffer);
  std::vector<test::FeedbackVertex3> strip;
  // Four samples give three lines and six vertices: indices 0, 2 and 4 are taken here, and the
  // last one, 5, is added below.
  for (size_t i = 0; i < lines.size(); i += 2) strip.push_back(lines[i]);
  if (!lines.empty()) strip.push_back(lines.back());
  return strip;
}

struct SamplerCase {
  const char* name;
  int subdiv;
  float a, b;
};
// GoogleTest finds this overload and prints the case name in messages instead of the raw bytes of
// the struct.
void PrintTo(const SamplerCase& c, std::ostream* os) { *os << c.name; }

class SamplerLineStrip : public ::testing::TestWithParam<SamplerCase> {};

TEST_P(SamplerLineStrip, EmitsSubdivVerticesFromAToBExactly) {
  const SamplerCase c = GetParam();
  open_window_with_view();
  subdiv = c.subdiv;
  seen_parameters.clear();

  auto buffer = test::feedback_pass(
      [&] { sample_curve(CURVE_STYLE_LINE_STRIP, recording_evaluator, c.a, c.b); });

  const std::vector<float> want = expected_parameters(c.subdiv, c.a, c.b);
  // Fatal, because front() and back() below need a filled vector.
  ASSERT_EQ(seen_parameters.size(), static_cast<size_t>(c.subdiv));
  EXPECT_EQ(seen_parameters, want);
  EXPECT_EQ(seen_parameters.front(), c.a);
  EXPECT_EQ(seen_parameters.back(), c.b);

  std::vector<test::FeedbackVertex3> strip = strip_vertices(buffer);
  ASSERT_EQ(strip.size(), static_cast<size_t>(c.subdiv));
  EXPECT_EQ(test::feedback_line_vertices(buffer).size(), 2u * (c.subdiv - 1));
  for (int i = 0; i < c.subdiv; ++i) {
    Vector3 p;
    // The evaluator is reused to compute the expected point, and it would append to the trace
    // under test, so the trace is saved and put back around the call.
    std::vector<float> saved = seen_parameters;
    recording_evaluator(want[i], &p);
    seen_parameters = saved;
    expect_near_window(strip[i], p);
  }
}

// Two samples exercise the case without inner points, the offset intervals have steps that round,
// and the backwards one has a negative step.
INSTANTIATE_TEST_SUITE_P(Intervals, SamplerLineStrip,
                         ::testing::Values(SamplerCase{"Two_0_1", 2, 0.0f, 1.0f},
                                           SamplerCase{"Fifty_0_1", 50, 0.0f, 1.0f},
                                           SamplerCase{"Two_Offset", 2, 0.3f, 2.9f},
                                           SamplerCase{"Fifty_Offset", 50, 0.3f, 2.9f},
                                           SamplerCase{"Seven_Backwards", 7, 2.0f, -1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sampler, FiftySamplesOfTheUnitIntervalStepByOneFortyNinth) {
  open_window_with_view();
  subdiv = 50;
  seen_parameters.clear();
  test::feedback_pass([] { sample_curve(CURVE_STYLE_LINE_STRIP, recording_evaluator, 0.0f, 1.0f); });
  ASSERT_EQ(seen_parameters.size(), 50u);
  const float step = static_cast<float>(1.0 / 49.0);
  EXPECT_EQ(seen_parameters[1], step);
  // Stops at 48, because sample 49 is the end value itself and need not equal the previous sample
  // plus one step.
  for (int i = 1; i < 49; ++i) {
    // Accumulated single-precision steps: close to i/49, each one step on.
    EXPECT_NEAR(seen_parameters[i], i / 49.0, 1e-6) << i;
    EXPECT_EQ(seen_parameters[i], seen_parameters[i - 1] + step) << i;
  }
  EXPECT_EQ(seen_parameters[49], 1.0f);
}

TEST(Sampler, PointsStyleEmitsOnePointPerSample) {
  open_window_with_view();
  subdiv = 9;
  seen_parameters.clear();
  auto buffer =
      test::feedback_pass([] { sample_curve(CURVE_STYLE_POINTS, recording_evaluator, -1.0f, 3.0f); });
  std::vector<test::FeedbackVertex3> pts = test::feedback_point_vertices(buffer);
  ASSERT_EQ(pts.size(), 9u);
  EXPECT_TRUE(test::feedback_line_vertices(buffer).empty());
  // The evaluator's values at the two ends: t = -1 gives y = -0.5 - 1 = -1.5 and z = -0.25 + 0.5 =
  // 0.25.
  expect_near_window(pts.front(), {-1.0f, -1.5f, 0.25f});
  expect_near_window(pts.back(), {3.0f, 0.5f, 1.25f});
}

TEST(Sampler, InvalidStyleEmitsNothingAndLeavesNoBeginOpen) {
  open_window_with_view();
  subdiv = 50;
  for (int style : {0, 100246, CURVE_STYLE_LINE_STRIP + 1}) {
    seen_parameters.clear();
    // Starts at a value other than the expected 0, so a pass that never wrote the count would fail
    // the check.
    int values = -2;
    auto buffer = test::feedback_pass(
        [&] { sample_curve(static_cast<CurveStyle>(style), recording_evaluator, 0.0f, 1.0f); },
        GL_3D, 100000, &values);
    EXPECT_EQ(values, 0) << style;
    EXPECT_TRUE(seen_parameters.empty()) << style;
    // Inside an open glBegin, glGetError itself would fail.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << style;
  }
}

TEST(Sampler, SegmentSamplerUsesTheProgramsEvaluator) {
  open_window_with_view();
  subdiv = 4;
  segment_evaluator = recording_evaluator;
  seen_parameters.clear();
  auto buffer = test::feedback_pass([] { sample_curve_segment(CURVE_STYLE_LINE_STRIP, 1.0f, 2.5f); });
  // The step is 1.5 / 3 = 0.5, and these values are exact in binary floating point, so plain
  // equality holds.
  EXPECT_EQ(seen_parameters, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
  EXPECT_EQ(strip_vertices(buffer).size(), 4u);
}

}  // namespace
