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
#include "bspline/dispatcher.h"
#include "bspline/point_file.h"
#include "tests/files/file_test_support.h"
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
    folder = test::enter_new_folder("bspline_programs_point_file_test");
    ASSERT_FALSE(folder.empty());
    bspline_test::start(GetParam().member);
    ASSERT_STREQ(point_file_name, "Bezier_curve");
  }
  void TearDown() override { test::leave_and_remove_folder(folder); }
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

// "save points" and "load points" through the program's own dispatcher
// (id 505) treat what stands at "Bezier_curve" as the plain form's do: a
// read-only file is refused although the folder is writable, a link is
// followed and kept, and a FIFO is refused without waiting.
TEST_P(BsplineProgramPointFile, TheFileIsReplacedOrRefusedAsOpeningItWould) {
  struct Case {
    const char* what;
    int load;
    void (*given)();
    const char* printed;
    const char* target_text;  // the text at "target" afterwards, if any
  };
  static const char OLD[] = "1\n9.000000 8.000000 7.000000 1.000000 2\n";
  const Case cases[] = {
      {"save over a read-only file", 0,
       [] {
         test::write_text("Bezier_curve", OLD);
         test::give_to_unprivileged_user("Bezier_curve");
         ASSERT_EQ(chmod("Bezier_curve", 0444), 0);
       },
       "Bezier_curve: not saved: cannot open (Permission denied)\n", nullptr},
      {"save through a link", 0,
       [] {
         test::write_text("target", OLD);
         test::give_to_unprivileged_user("target");
         fs::create_symlink("target", "Bezier_curve");
       },
       "", "1\n1.000000 2.000000 3.000000 1.000000 2\n"},
      {"load of a FIFO", 1, [] { ASSERT_EQ(mkfifo("Bezier_curve", 0666), 0); },
       "Bezier_curve: not loaded: cannot open (not a regular file)\n", nullptr},
      {"save over a FIFO", 0, [] { ASSERT_EQ(mkfifo("Bezier_curve", 0666), 0); },
       "Bezier_curve: not saved: cannot open (not a regular file)\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    test::give_to_unprivileged_user(".");
    ASSERT_EQ(chmod(".", 0755), 0);
    c.given();
    test::store_points({{1, 2, 3, 1}});
    multiplicities[0] = 2;
    const test::FolderRecord before = test::record_folder(".");
    testing::internal::CaptureStderr();
    test::run_step(true, [&] {
      file_load = c.load;
      bspline_control(ID_POINT_FILE, *GetParam().variant);
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    EXPECT_EQ(point_count, 1);
    EXPECT_EQ(points[0].xw, 1.0f) << "the store stays";
    if (c.target_text == nullptr) {
      EXPECT_EQ(test::folder_differences(before, test::record_folder(".")), "");
    } else {
      EXPECT_EQ(test::file_text("target"), c.target_text);
      EXPECT_TRUE(fs::is_symlink("Bezier_curve"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, BsplineProgramPointFile, ::testing::ValuesIn(PROGRAMS),
                         program_name);

}  // namespace
