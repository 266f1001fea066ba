// The B-spline point file and the start-point restore in the three real
// programs (real window, panels, start-up and display), each with its own
// cap on "order:" after a load. Each test works in a fresh folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bspline/bspline_curve/bspline_program.h"
#include "bspline/bspline_curve_early/bspline_early_program.h"
#include "bspline/nurbs_curve/nurbs_program.h"
#include "bspline/point_file.h"
#include "tests/nurbs_curve/bspline_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  bspline_test::Member member;
  const BsplineVariant* variant;
};

const Program PROGRAMS[] = {
    {bspline_test::NURBS, &nurbs_variant},
    {bspline_test::BSPLINE, &bspline_variant},
    {bspline_test::EARLY, &bspline_early_variant},
};

std::string program_name(const ::testing::TestParamInfo<Program>& info) {
  return info.param.member.name;
}

class BsplineProgramPointFile : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    char name[] = "/tmp/bspline_programs_point_file_test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    ASSERT_EQ(chdir(name), 0);
    bspline_test::start(GetParam().member);
    ASSERT_STREQ(point_file_name, "Bezier_curve");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(folder, ignored);
  }
  std::string load(const std::string& text) {
    std::ofstream("Bezier_curve", std::ios::binary) << text;
    file_load = 1;
    testing::internal::CaptureStderr();
    load_or_save_points_bspline(GetParam().variant->order_cap_after_delete);
    return testing::internal::GetCapturedStderr();
  }

  fs::path folder;
};

// Loads whose multiplicities sum to 12, 5 and 1; the upper limit is the sum
// capped at 8 (nurbs_curve, bspline_curve_early) or 10 (bspline_curve).
TEST_P(BsplineProgramPointFile, LoadSetsTheOrderLimitsOfTheProgram) {
  struct Case {
    const char* file;
    int sum;
  };
  const Case cases[] = {
      {"4\n0 0 0 1 3\n1 2 0 1 3\n2 1 0 1 3\n3 3 0 1 3\n", 12},
      {"2\n0 0 0 1 2\n1 2 0 1 3\n", 5},
      {"1\n1 2 3 1 1\n", 1},
  };
  const int cap = std::string(GetParam().member.name) == "bspline_curve" ? 10 : 8;
  GLUI_Spinner* order_control = bspline_test::spinner("order:");
  ASSERT_EQ(order_control, order_spinner);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(load(c.file), "");
    EXPECT_EQ(order_spinner->float_low(), 2);
    EXPECT_EQ(order_spinner->float_high(), std::min(c.sum, cap));
  }
}

// After the load the next frame builds a knot vector for the loaded points
// and the current order, and draws the curve.
TEST_P(BsplineProgramPointFile, NextFrameDrawsTheCurveOfTheLoadedPoints) {
  ASSERT_EQ(load("3\n0 0 0 1 1\n1 2 0 1 2\n3 -1 0 1 1\n"), "");
  EXPECT_EQ(point_count, 3);
  order_spinner->set_int_val(3);
  show_curve = 1;
  const bspline_test::BlockDrawing drawing = bspline_test::capture_block(*GetParam().member.frame);
  EXPECT_EQ(knots_built_point_count, 4) << "the expanded polygon: 1 + 2 + 1 points";
  EXPECT_EQ(knots_built_order, 3);
  EXPECT_FALSE(drawing.curve.empty());
}

// The real start-up saves an empty store, so a restore after clicks keeps
// every clicked point, and still refits and resets the view.
TEST_P(BsplineProgramPointFile, RestoreAfterStartUpKeepsTheClickedPoints) {
  bspline_test::add_spread_points(4);
  ASSERT_EQ(point_count, 4);
  const std::vector<HomogeneousPoint> clicked(points, points + 4);
  const std::vector<int> multiplicity(multiplicities, multiplicities + 4);
  translation[0] = 2;
  rotation[1] = 0.5f;
  view_radius = 123;
  restore_start_points();
  EXPECT_EQ(point_count, 4);
  EXPECT_EQ(0, std::memcmp(clicked.data(), points, 4 * sizeof(HomogeneousPoint)));
  EXPECT_EQ(std::vector<int>(multiplicities, multiplicities + 4), multiplicity);
  EXPECT_EQ(translation[0], 0);
  EXPECT_EQ(rotation[1], 0);
  float low[3] = {1e30f, 1e30f, 1e30f}, high[3] = {-1e30f, -1e30f, -1e30f};
  for (const HomogeneousPoint& p : clicked) {
    const float c[3] = {p.xw / p.w, p.yw / p.w, p.zw / p.w};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], c[k]);
      high[k] = std::max(high[k], c[k]);
    }
  }
  EXPECT_FLOAT_EQ(view_center.x, (low[0] + high[0]) / 2);
  EXPECT_FLOAT_EQ(view_center.y, (low[1] + high[1]) / 2);
  EXPECT_FLOAT_EQ(view_center.z, (low[2] + high[2]) / 2);
  const double dx = high[0] - low[0], dy = high[1] - low[1], dz = high[2] - low[2];
  EXPECT_NEAR(view_radius, std::sqrt(dx * dx + dy * dy + dz * dz) / 2, 1e-5 * view_radius);
}

INSTANTIATE_TEST_SUITE_P(Family, BsplineProgramPointFile, ::testing::ValuesIn(PROGRAMS),
                         program_name);

}  // namespace
