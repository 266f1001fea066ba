// The point file of the real lagrange_interpolation program, reached through
// its dispatcher's id 505 with `file_load` choosing save or load. Each test
// works in a fresh folder of its own, where "Bezier_curve" is written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "editor/dispatcher.h"
#include "editor/point_file.h"
#include "editor/view.h"
#include "tests/editor/editor_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

std::set<std::string> folder_entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

// Everything a load may change, to compare before and after.
struct Snapshot {
  std::vector<HomogeneousPoint> store;
  int count;
  Vector3 center;
  float radius;
  std::vector<float> rotation_matrix, translation_vector;
  float zoom;
  int selected;

  static Snapshot take() {
    return {std::vector<HomogeneousPoint>(points, points + POINT_CAPACITY),
            point_count,
            view_center,
            view_radius,
            std::vector<float>(rotation, rotation + 16),
            std::vector<float>(translation, translation + 3),
            zoom_factor,
            selected_point};
  }
};

void expect_unchanged(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(0, std::memcmp(a.store.data(), b.store.data(), sizeof(HomogeneousPoint) * POINT_CAPACITY));
  EXPECT_EQ(a.center.x, b.center.x);
  EXPECT_EQ(a.center.y, b.center.y);
  EXPECT_EQ(a.center.z, b.center.z);
  EXPECT_EQ(a.radius, b.radius);
  EXPECT_EQ(a.rotation_matrix, b.rotation_matrix);
  EXPECT_EQ(a.translation_vector, b.translation_vector);
  EXPECT_EQ(a.zoom, b.zoom);
  EXPECT_EQ(a.selected, b.selected);
}

class PointFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/point_file_test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    ASSERT_EQ(chdir(name), 0);
    test::start_lagrange();
    ASSERT_STREQ(point_file_name, "Bezier_curve");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(folder, ignored);
  }

  void set_store(const std::vector<HomogeneousPoint>& store) {
    std::copy(store.begin(), store.end(), points);
    point_count = static_cast<int>(store.size());
  }
  // Runs id 505 and returns what it printed on standard error.
  std::string run_point_file(int load) {
    file_load = load;
    testing::internal::CaptureStderr();
    on_control(ID_POINT_FILE);
    return testing::internal::GetCapturedStderr();
  }
  std::string save() { return run_point_file(0); }
  std::string load() { return run_point_file(1); }

  // A store, view and selection unlike anything a load sets.
  void disturb_view() {
    set_store({{1, 2, 3, 1}, {-4, 5, 6, 2}});
    fit_view_to_points(points, point_count);
    rotation[1] = 0.5f;
    rotation[4] = -0.5f;
    translation[0] = 1.25f;
    translation[1] = -2.5f;
    zoom_factor = 2.5f;
    selected_point = 7;
  }

  fs::path folder;
};

TEST_F(PointFile, SaveWritesTheStoreAsTheExactText) {
  struct Case {
    const char* what;
    std::vector<HomogeneousPoint> store;
    const char* text;
  };
  const Case cases[] = {
      {"empty store", {}, "0\n"},
      {"one weighted point", {{2, 4, 6, 2}}, "1\n1.000000 2.000000 3.000000 2.000000\n"},
      {"two clicked points",
       {{-1, 0, 2, 1}, {3.5f, 1, 0, 1}},
       "2\n-1.000000 0.000000 2.000000 1.000000\n3.500000 1.000000 0.000000 1.000000\n"},
  };
  // A longer file from before is replaced, not overwritten in place.
  write_file("Bezier_curve", std::string(500, '7'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_store(c.store);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(read_file("Bezier_curve"), c.text);
    EXPECT_EQ(folder_entries(), std::set<std::string>{"Bezier_curve"}) << "no temporary file left";
    EXPECT_EQ(point_count, static_cast<int>(c.store.size())) << "a save changes no state";
  }
}

TEST_F(PointFile, SavedFileIsReadableByOthers) {
  set_store({{1, 2, 3, 1}});
  const mode_t mask = umask(022);
  save();
  umask(mask);
  EXPECT_EQ(fs::status("Bezier_curve").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(PointFile, LoadReplacesTheStoreFitsTheViewAndResetsTheTransform) {
  disturb_view();
  write_file("Bezier_curve",
             "3\n1.000000 2.000000 3.000000 1.000000\n-3.000000 0.500000 7.000000 "
             "2.000000\n5.000000 -1.000000 -1.000000 1.000000\n");
  EXPECT_EQ(load(), "") << "a successful load prints nothing";

  ASSERT_EQ(point_count, 3);
  const HomogeneousPoint want[] = {{1, 2, 3, 1}, {-6, 1, 14, 2}, {5, -1, -1, 1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(points[i].xw, want[i].xw);
    EXPECT_FLOAT_EQ(points[i].yw, want[i].yw);
    EXPECT_FLOAT_EQ(points[i].zw, want[i].zw);
    EXPECT_FLOAT_EQ(points[i].w, want[i].w);
  }
  // Box x -3..5, y -1..2, z -1..7: centre (1, 0.5, 3), half diagonal
  // sqrt(4² + 1.5² + 4²).
  EXPECT_FLOAT_EQ(view_center.x, 1.0f);
  EXPECT_FLOAT_EQ(view_center.y, 0.5f);
  EXPECT_FLOAT_EQ(view_center.z, 3.0f);
  EXPECT_FLOAT_EQ(view_radius, std::sqrt(34.25f));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rotation[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
  EXPECT_EQ(translation[0], 0.0f);
  EXPECT_EQ(translation[1], 0.0f);
  EXPECT_EQ(translation[2], 0.0f);
  EXPECT_EQ(zoom_factor, 2.5f) << "the zoom is kept";
  EXPECT_EQ(selected_point, 7) << "the selection is kept, even past the loaded count";
}

TEST_F(PointFile, LoadOfCountZeroEmptiesTheStoreAndFitsNoPoints) {
  disturb_view();
  write_file("Bezier_curve", "0\n");
  EXPECT_EQ(load(), "");
  EXPECT_EQ(point_count, 0);
  // With no point the working box keeps its start values.
  EXPECT_EQ(view_center.x, 0.0f);
  EXPECT_EQ(view_center.y, 0.0f);
  EXPECT_EQ(view_center.z, 0.0f);
  EXPECT_FLOAT_EQ(view_radius, FIT_BOX_START * std::sqrt(3.0f));
  EXPECT_EQ(translation[0], 0.0f);
  EXPECT_EQ(rotation[1], 0.0f);
}

TEST_F(PointFile, LoadInvalidatesTheCachedDrawings) {
  set_store({{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 0, 1, 1}});
  show_polygon = show_curve = 1;
  test::run_frame();
  ASSERT_TRUE(glIsList(LIST_POLYLINE));
  write_file("Bezier_curve", "3\n0 0 0 1\n1 1 0 1\n2 0 0 1\n");
  load();
  EXPECT_FALSE(glIsList(LIST_POLYLINE));
  test::run_frame();
  EXPECT_TRUE(glIsList(LIST_POLYLINE)) << "the next frame draws the loaded points";
}

TEST_F(PointFile, SaveDeleteAllAndLoadBringsThePointsBack) {
  const std::vector<HomogeneousPoint> store = {
      {0.1234567f, -7.654321f, 3.333333f, 1}, {2.5f, -1.25f, 0.75f, 0.5f}, {-9, 6, 3, -3}};
  set_store(store);
  save();
  delete_choice = DELETE_ALL;
  on_control(ID_DELETE_CHOICE);
  ASSERT_EQ(point_count, 0);
  EXPECT_EQ(load(), "");
  ASSERT_EQ(point_count, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(points[i].w, store[i].w, 5e-7);
    EXPECT_NEAR(points[i].xw / points[i].w, store[i].xw / store[i].w, 5e-7);
    EXPECT_NEAR(points[i].yw / points[i].w, store[i].yw / store[i].w, 5e-7);
    EXPECT_NEAR(points[i].zw / points[i].w, store[i].zw / store[i].w, 5e-7);
  }
}

TEST_F(PointFile, RefusedLoadChangesNothingAndSaysWhyOnOneLine) {
  struct Case {
    const char* what;
    std::string text;  // written as "Bezier_curve"; empty with `absent`
    bool absent;
    const char* reason;
  };
  const Case cases[] = {
      {"no file", "", true, "cannot open (No such file or directory)"},
      {"empty file", "", false, "count missing"},
      {"count not a number", "x\n", false, "count is not a whole number"},
      {"negative count", "-2\n1 2 3 1\n", false, "count is negative"},
      {"count above the capacity", "51\n", false, "count is above 50"},
      {"short file", "3\n1 2 3 1\n4 5 6 1\n7 8", false, "point 3: z missing"},
      {"field not a number", "2\n1 2 3 1\n4 five 6 1\n", false, "point 2: y is not a number"},
      {"field not finite", "1\n1 2 3 inf\n", false, "point 1: weight is not finite"},
      {"weight 0", "2\n1 2 3 1\n4 5 6 0.000000\n", false,
       "point 2: weight prints as 0.000000"},
      {"weight that prints as 0", "1\n1 2 3 -4e-7\n", false,
       "point 1: weight prints as 0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("Bezier_curve");
    if (!c.absent) write_file("Bezier_curve", c.text);
    disturb_view();
    show_polygon = 1;
    test::run_frame();
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(load(), std::string("Bezier_curve: not loaded: ") + c.reason + "\n");
    expect_unchanged(before, Snapshot::take());
    EXPECT_TRUE(glIsList(LIST_POLYLINE)) << "the cached drawings stay";
    if (!c.absent) {
      EXPECT_EQ(read_file("Bezier_curve"), c.text);
    }
    EXPECT_EQ(fs::exists("Bezier_curve"), !c.absent);
  }
}

TEST_F(PointFile, LoadOfAFolderIsRefused) {
  fs::create_directory("Bezier_curve");
  disturb_view();
  const Snapshot before = Snapshot::take();
  EXPECT_EQ(load(), "Bezier_curve: not loaded: cannot open (is a directory)\n");
  expect_unchanged(before, Snapshot::take());
}

const char OLD_FILE[] = "1\n9.000000 8.000000 7.000000 1.000000\n";

// Where the file cannot be created at all: nothing appears, state stays.
TEST_F(PointFile, SaveIntoAMissingOrFileFolderCreatesNothing) {
  struct Case {
    const char* name;
    const char* reason;
  };
  write_file("plain_file", "not a folder");
  const Case cases[] = {
      {"no_such_folder/Bezier_curve", "cannot open (No such file or directory)"},
      {"plain_file/Bezier_curve", "cannot open (Not a directory)"},
  };
  static char name_buffer[64];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::snprintf(name_buffer, sizeof name_buffer, "%s", c.name);
    point_file_name = name_buffer;
    set_store({{1, 2, 3, 1}});
    EXPECT_EQ(save(), std::string(c.name) + ": not saved: " + c.reason + "\n");
    EXPECT_EQ(folder_entries(), std::set<std::string>{"plain_file"});
    EXPECT_EQ(read_file("plain_file"), "not a folder");
  }
}

TEST_F(PointFile, SaveOverAFolderLeavesItAndNoTemporaryFile) {
  fs::create_directory("Bezier_curve");
  set_store({{1, 2, 3, 1}});
  EXPECT_EQ(save(), "Bezier_curve: not saved: cannot open (is a directory)\n");
  EXPECT_TRUE(fs::is_directory("Bezier_curve"));
  EXPECT_EQ(folder_entries(), std::set<std::string>{"Bezier_curve"});
}

// A write that fails part-way (the file size limit of the process stops it
// after 100 bytes, room for the captured message but not for the file)
// leaves the old file byte for byte.
TEST_F(PointFile, SaveFailingPartWayKeepsTheOldFile) {
  write_file("Bezier_curve", OLD_FILE);
  set_store({{1, 2, 3, 1}, {4, 5, 6, 1}, {7, 8, 9, 1}, {-1, -2, -3, 1}, {-4, -5, -6, 1}});
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before = limit;
  limit.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string printed = save();
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(printed, "Bezier_curve: not saved: cannot write (File too large)\n");
  EXPECT_EQ(read_file("Bezier_curve"), OLD_FILE);
  EXPECT_EQ(folder_entries(), std::set<std::string>{"Bezier_curve"});
}

// Points loaded with the smallest weight the file carries and others, one
// of them given typed coordinates in "set coordinates": the save takes the
// store as it is, and its file loads back to a store that saves the same
// text. Nothing is printed on the way.
TEST_F(PointFile, TypedCoordinatesAtTheWeightBoundSaveAndLoadBack) {
  write_file("Bezier_curve",
             "3\n1.25 0.5 0 0.000001\n-2 1 0.5 -3\n0.75 -1.5 0 5.000001e-7\n");
  ASSERT_EQ(load(), "");
  ASSERT_EQ(point_count, 3);
  ASSERT_EQ(points[0].w, 1e-6f);
  test::choose_mode(MODE_SET_COORDINATES);
  const test::Pixel at = test::pixel_of(1.25f, 0.5f);
  test::click_left(at.x, at.y);
  ASSERT_EQ(selected_point, 0);
  ASSERT_TRUE(coord_x_spinner->simulate_user_text("-1.5"));
  ASSERT_TRUE(coord_y_spinner->simulate_user_text("2.1234567"));
  EXPECT_EQ(points[0].w, 1e-6f) << "the typed point keeps its weight";

  EXPECT_EQ(save(), "");
  const std::string first = read_file("Bezier_curve");
  EXPECT_EQ(first,
            "3\n-1.500000 2.123457 0.000000 0.000001\n-2.000000 1.000000 0.500000 -3.000000\n"
            "0.750000 -1.500000 0.000000 0.000001\n");
  delete_choice = DELETE_ALL;
  on_control(ID_DELETE_CHOICE);
  EXPECT_EQ(load(), "");
  ASSERT_EQ(point_count, 3);
  const std::vector<HomogeneousPoint> loaded(points, points + 3);
  EXPECT_EQ(save(), "");
  EXPECT_EQ(read_file("Bezier_curve"), first);
  EXPECT_EQ(load(), "");
  EXPECT_EQ(0, std::memcmp(loaded.data(), points, sizeof(HomogeneousPoint) * 3));
}
}  // namespace
