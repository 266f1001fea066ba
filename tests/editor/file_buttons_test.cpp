// The "FILE" rollout: its buttons reach the point file and the export from
// every manipulation mode, and do nothing during a drag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "editor_fixture.h"

namespace {

using test::find_control;

// Clicks the buttons of the "FILE" rollout and judges them by the files they leave on disk and by
// the point store. The file names are relative, so SetUp moves the process into a fresh directory
// before the program starts, and TearDown deletes it. read_file returns an empty string for a file
// that cannot be opened, so a missing file shows up as a failed comparison.
std::string read_file(const char* name) {
  std::ifstream in(name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FileButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files are written to the working directory: one of our own.
    char pattern[] = "/tmp/file_buttons_XXXXXX";
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array. Its
    // path is absolute and therefore works even when the current directory is the one the previous
    // test deleted.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    ASSERT_EQ(chdir(pattern), 0);
    test::start_lagrange();
  }
  void TearDown() override {
    std::string command = "rm -rf " + directory_;
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  void click(const char* label) { find_control<GLUI_Button>(right_glui, label)->simulate_click(); }
  void store_two_points() {
    point_count = 2;
    points[0] = {-1, 0, 2, 1};
    points[1] = {3.5f, 1, 0, 1};
  }
  std::string directory_;
};

TEST_F(FileButtons, AClosedFileRolloutStandsBeforeResetView) {
  const auto& controls = right_glui->controls();
  // -1 marks a label that was not found; the fatal check on file keeps it from being used as an
  // index.
  int file = -1, reset = -1, data_point = -1;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (controls[i]->label() == "FILE") file = i;
    if (controls[i]->label() == "Reset view") reset = i;
    if (controls[i]->label() == "DATA POINT") data_point = i;
  }
  ASSERT_GE(file, 0);
  EXPECT_GT(file, data_point);
  EXPECT_LT(file, reset);
  auto* rollout = dynamic_cast<GLUI_Rollout*>(controls[file]);
  ASSERT_NE(rollout, nullptr);
  EXPECT_FALSE(rollout->is_open());
  for (const char* label : {"save points", "load points", "export CADL"}) {
    EXPECT_EQ(find_control<GLUI_Button>(right_glui, label)->parent(), rollout) << label;
  }
}

TEST_F(FileButtons, SaveThenLoadBringsThePointsBackInEveryMode) {
  for (int mode : {MODE_SPECIFY, MODE_REPOSITION, MODE_SET_COORDINATES, MODE_DELETE,
                   MODE_NO_MANIPULATION}) {
    SCOPED_TRACE(mode);
    test::choose_mode(mode);
    store_two_points();
    click("save points");
    // The first line is the point count, followed by one line per point with its four stored
    // components at six decimals.
    EXPECT_EQ(read_file("Bezier_curve"),
              "2\n-1.000000 0.000000 2.000000 1.000000\n3.500000 1.000000 0.000000 1.000000\n");
    // Sets the count to zero so that only a load can bring it back to 2.
    point_count = 0;
    click("load points");
    ASSERT_EQ(point_count, 2);
    EXPECT_EQ(points[1].xw, 3.5f);
    EXPECT_EQ(file_load, 1);
  }
}

TEST_F(FileButtons, ExportCadlWritesTheFileInTheNextFrame) {
  store_two_points();
  click("export CADL");
  EXPECT_EQ(export_request, 1);
  // The click only sets the request; this frame writes the file and clears the flag.
  test::run_frame();
  EXPECT_EQ(export_request, 0);
  EXPECT_NE(read_file("kep.cdl").find("line"), std::string::npos);
}

TEST_F(FileButtons, NothingHappensDuringADrag) {
  store_two_points();
  click("save points");
  std::string saved = read_file("Bezier_curve");
  // Comes before the drag state is set by hand, because a mode change clears the selection.
  test::choose_mode(MODE_REPOSITION);
  drag_index = selected_point = 0;  // as a hit in reposition leaves it
  reposition_state = REPOSITION_DRAGGING;
  // Makes the store differ from the file, so a save that went through would change the text.
  points[0].xw = 9;
  click("save points");
  EXPECT_EQ(read_file("Bezier_curve"), saved);
  // A load that went through would raise the count to 2 again.
  point_count = 1;
  click("load points");
  EXPECT_EQ(point_count, 1);
  click("export CADL");
  EXPECT_EQ(export_request, 0);
}

}  // namespace
