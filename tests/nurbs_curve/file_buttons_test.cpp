// The "FILE" rollout of the B-spline family: the point file with
// multiplicities and the start-point restore, reached through the buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bspline_fixture.h"

namespace {

using bspline_test::Member;

std::string read_file(const char* name) {
  std::ifstream in(name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BsplineFileButtons : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/bspline_file_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    ASSERT_EQ(chdir(pattern), 0);
    bspline_test::start(GetParam());
  }
  void TearDown() override {
    std::string command = "rm -rf " + directory_;
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  void click(const char* label) {
    test::find_control<GLUI_Button>(right_glui, label)->simulate_click();
  }
  std::string directory_;
};

TEST_P(BsplineFileButtons, SaveAndLoadKeepMultiplicitiesAndSetTheOrderLimits) {
  bspline_test::add_spread_points(4);
  ASSERT_EQ(point_count, 4);
  multiplicities[2] = 3;
  click("save points");
  std::istringstream saved(read_file("Bezier_curve"));
  int count = 0;
  saved >> count;
  EXPECT_EQ(count, 4);
  float x, y, z, w;
  int m = 0;
  for (int i = 0; i < 3; ++i) saved >> x >> y >> z >> w >> m;
  EXPECT_EQ(m, 3) << "the third point's multiplicity is its fifth field";

  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  ASSERT_EQ(point_count, 0);
  click("load points");
  ASSERT_EQ(point_count, 4);
  EXPECT_EQ(multiplicities[2], 3);
  EXPECT_EQ(multiplicities[3], 1);
  // The order's upper limit follows the multiplicity sum 6 (below every cap).
  order_spinner->simulate_user_int(100);
  EXPECT_EQ(order, 6);
}

TEST_P(BsplineFileButtons, RestoreWithoutSavedPointsKeepsThemAndResetsTheView) {
  bspline_test::add_spread_points(3);
  HomogeneousPoint before = points[1];
  rotation[1] = 0.5f;
  translation[0] = 2;
  click("restore start points");
  EXPECT_EQ(points[1].xw, before.xw);
  EXPECT_EQ(points[1].yw, before.yw);
  EXPECT_EQ(rotation[1], 0.0f);
  EXPECT_EQ(translation[0], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Family, BsplineFileButtons,
                         ::testing::ValuesIn(bspline_test::ALL_MEMBERS),
                         bspline_test::member_name);

}  // namespace
