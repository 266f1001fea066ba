// The "FILE" rollout of the B-spline family: the point file with
// multiplicities and the start-point restore, reached through the buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bspline_fixture.h"

namespace {

using bspline_test::Member;

// A file that cannot be opened yields an empty string, not an error; the callers notice it because
// the count they read from it stays 0.
std::string read_file(const char* name) {
  std::ifstream in(name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test an empty working directory, since the program reads and writes "Bezier_curve" by
// its bare name. The directory is entered before the program starts, so no test can load the
// points another one saved.
class BsplineFileButtons : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    // Must be a writable array, because mkdtemp replaces the six X characters in place.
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
  // After the count, each point takes five fields. Each round overwrites the last, so after three
  // rounds m belongs to the point at index 2.
  for (int i = 0; i < 3; ++i) saved >> x >> y >> z >> w >> m;
  EXPECT_EQ(m, 3) << "the third point's multiplicity is its fifth field";

  test::choose_mode(MODE_DELETE);
  // The store is emptied so that the points and multiplicities checked after the load can come
  // only from the file.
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
  // The view is moved first, so that its reset can be seen even though there are no points to
  // restore.
  rotation[1] = 0.5f;
  translation[0] = 2;
  click("restore start points");
  EXPECT_EQ(points[1].xw, before.xw);
  EXPECT_EQ(points[1].yw, before.yw);
  EXPECT_EQ(rotation[1], 0.0f);
  EXPECT_EQ(translation[0], 0.0f);
}

// "W:" typed below its lower limit clamps to 0.00001 and, in nurbs_curve,
// "weight:" sets another point to that limit: the save writes 0.000010, the
// file loads back, and a second save writes the same text.
TEST_P(BsplineFileButtons, WeightsAtTheSpinnersLimitSaveAndLoadBack) {
  bspline_test::add_points({{0.42, 0.45}, {0.5, 0.55}, {0.58, 0.48}});
  ASSERT_EQ(point_count, 3);
  test::choose_mode(MODE_SET_COORDINATES);
  bspline_test::click_on_point(1);
  ASSERT_EQ(selected_point, 1);
  ASSERT_TRUE(bspline_test::spinner("W:")->simulate_user_text("0.0000001"));
  EXPECT_EQ(points[1].w, 0.00001f) << "clamped to the spinner's lower limit";
  // Only a program with a "weight:" spinner can set a weight this way; elsewhere the pointer is
  // null and point 2 keeps its weight.
  if (weight_spinner) {
    test::choose_mode(NURBS_MODE_SET_WEIGHT);
    bspline_test::click_on_point(2);
    ASSERT_EQ(selected_point, 2);
    ASSERT_TRUE(weight_spinner->simulate_user_text("0.00001"));
    EXPECT_EQ(points[2].w, 0.00001f);
  }
  // Captures messages from here to the last load, so that a complaint by any save or load in
  // between fails the test at the end.
  testing::internal::CaptureStderr();
  click("save points");
  const std::string first = read_file("Bezier_curve");
  std::istringstream saved(first);
  int count = 0;
  saved >> count;
  ASSERT_EQ(count, 3);
  // Read as text, because the digits in the file are what is tested: as a number, 0.00001 would
  // pass in any notation. After two points' worth of fields, w is the second point's.
  std::string x, y, z, w, m;
  saved >> x >> y >> z >> w >> m >> x >> y >> z >> w >> m;
  EXPECT_EQ(w, "0.000010");

  test::choose_mode(MODE_DELETE);
  delete_radio->simulate_user_int(DELETE_ALL);
  click("load points");
  ASSERT_EQ(point_count, 3);
  EXPECT_EQ(points[1].w, 0.00001f);
  // The first save rounds to six decimals, so the points typed and clicked may differ slightly
  // from those loaded. The second round trip is therefore compared with the loaded points, which
  // it must reproduce bit for bit.
  const std::vector<HomogeneousPoint> loaded(points, points + 3);
  click("save points");
  EXPECT_EQ(read_file("Bezier_curve"), first);
  click("load points");
  EXPECT_EQ(0, std::memcmp(loaded.data(), points, sizeof(HomogeneousPoint) * 3));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Family, BsplineFileButtons,
                         ::testing::ValuesIn(bspline_test::ALL_MEMBERS),
                         bspline_test::member_name);

}  // namespace
