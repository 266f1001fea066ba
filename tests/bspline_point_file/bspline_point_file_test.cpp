// The B-spline family's id 505 and 507 on the editor's real state, with a
// real window and an "order:" spinner on a real panel of its own. Each test
// works in a fresh folder, where "Bezier_curve" is written.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bspline/bspline_state.h"
#include "bspline/point_file.h"
#include "editor/view.h"
#include "panel/glui.h"
#include "tests/panel/panel_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the load, save and restore commands on the editor's global state and checks the files, the
// standard error text and the globals they leave. The fixture gives each test its own working
// folder, point arrays and order spinner, which must exist before a command runs. Tests fill the
// store, often disturb the view so that a reset shows, run the command and compare, for refused
// loads through a snapshot of the state. The restore tests use the backup arrays and read no file.
std::string read_file(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// code under test opens the file.
void write_file(const fs::path& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// The point is homogeneous: {2, 4, 6, 2} stands for the position (1, 2, 3) with weight 2.
struct PointRecord {
  HomogeneousPoint point;
  int multiplicity;
};

// Everything a load or a restore may change.
struct Snapshot {
  // Covers the full capacity and not just the first count entries, so a write past the count shows
  // as well.
  std::vector<HomogeneousPoint> store;
  std::vector<int> multiplicity;
  int count;
  float order_low, order_high;
  int order_value, knots_requested, selected;
  Vector3 center;
  float radius;
  std::vector<float> rotation_matrix, translation_vector;
  float zoom;

  static Snapshot take() {
    // The values are matched to the members by position, so a new member needs its value at the
    // same place in this list. The arrays are copied, so later changes to the globals do not reach
    // the snapshot.
    return {std::vector<HomogeneousPoint>(points, points + POINT_CAPACITY),
            std::vector<int>(multiplicities, multiplicities + POINT_CAPACITY),
            point_count,
            order_spinner->float_low(),
            order_spinner->float_high(),
            order,
            recompute_knots,
            selected_point,
            view_center,
            view_radius,
            std::vector<float>(rotation, rotation + 16),
            std::vector<float>(translation, translation + 3),
            zoom_factor};
  }
};

void expect_unchanged(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.count, b.count);
  // Compares bytes, so even a zero that changed its sign counts as a change.
  EXPECT_EQ(0, std::memcmp(a.store.data(), b.store.data(), sizeof(HomogeneousPoint) * POINT_CAPACITY));
  EXPECT_EQ(a.multiplicity, b.multiplicity);
  EXPECT_EQ(a.order_low, b.order_low);
  EXPECT_EQ(a.order_high, b.order_high);
  EXPECT_EQ(a.order_value, b.order_value);
  EXPECT_EQ(a.knots_requested, b.knots_requested);
  EXPECT_EQ(a.selected, b.selected);
  EXPECT_EQ(a.center.x, b.center.x);
  EXPECT_EQ(a.center.y, b.center.y);
  EXPECT_EQ(a.center.z, b.center.z);
  EXPECT_EQ(a.radius, b.radius);
  EXPECT_EQ(a.rotation_matrix, b.rotation_matrix);
  EXPECT_EQ(a.translation_vector, b.translation_vector);
  EXPECT_EQ(a.zoom, b.zoom);
}

void expect_view_reset() {
  // Indices 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix, so this expects the identity.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rotation[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
  EXPECT_EQ(translation[0], 0.0f);
  EXPECT_EQ(translation[1], 0.0f);
  EXPECT_EQ(translation[2], 0.0f);
}

class BsplinePointFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/bspline_point_file_test.XXXXXX";
    // mkdtemp replaces the X's in place, which is why the name is a writable array. A failed
    // assertion here keeps the test body from running.
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    // The working directory belongs to the whole process; the relative file names in the tests
    // resolve inside this folder.
    ASSERT_EQ(chdir(name), 0);
    // Static, so the name outlives SetUp.
    static char file_name[] = "Bezier_curve";
    point_file_name = file_name;
    points = new HomogeneousPoint[POINT_CAPACITY];
    multiplicities = new int[POINT_CAPACITY];
    backup_points = new HomogeneousPoint[POINT_CAPACITY];
    int window = panel_test::open_main_window();
    GLUI* panel = panel_test::make_panel(window);
    order = 6;
    // The spinner is tied to the address of order, so what it clamps shows up in that global.
    order_spinner = panel->add_spinner_to_panel(panel->add_panel("SETTINGS"), "order:",
                                                GLUI_SPINNER_INT, &order);
    order_spinner->set_int_limits(2, 9, GLUI_LIMIT_CLAMP);
    // Makes the main window current for the commands, whichever window was current after the panel
    // was made.
    glutSetWindow(window);
  }
  void TearDown() override {
    std::error_code ignored;
    // Leaves the folder before it is deleted. The error_code overloads report a failure without
    // throwing, so clean-up cannot end the test run.
    fs::current_path("/", ignored);
    fs::remove_all(folder, ignored);
  }

  // Writes only the given entries and sets the count; entries after them keep their old values. An
  // empty list therefore just sets the count to 0. There must be no more than POINT_CAPACITY
  // records.
  void set_store(const std::vector<PointRecord>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      points[i] = records[i].point;
      multiplicities[i] = records[i].multiplicity;
    }
    point_count = static_cast<int>(records.size());
  }
  // A store, view and selection unlike anything a load or restore sets.
  void disturb_view() {
    set_store({{{1, 2, 3, 1}, 1}, {{-4, 5, 6, 2}, 2}, {{0, 0, 8, 1}, 1}});
    // Fits the view first, so that the centre and radius belong to these three points; the
    // rotation and translation set next are away from what a reset gives.
    fit_view_to_points(points, point_count);
    rotation[2] = 0.5f;
    rotation[8] = -0.5f;
    translation[0] = -0.75f;
    translation[1] = 3.5f;
    zoom_factor = 0.4f;
    // Lies past the three stored points, so a command that adjusts the selection would show. The
    // knot request is cleared for the same reason: a new one reads as 1.
    selected_point = 9;
    recompute_knots = 0;
  }
  // Runs id 505 with the given cap and returns what it printed on standard error.
  std::string run_point_file(int load, int cap = 8) {
    // 0 saves, and the tests pass 1 to load.
    file_load = load;
    testing::internal::CaptureStderr();
    load_or_save_points_bspline(cap);
    return testing::internal::GetCapturedStderr();
  }

  fs::path folder;
};

TEST_F(BsplinePointFile, SaveWritesTheExactText) {
  set_store({{{2, 4, 6, 2}, 3}});
  EXPECT_EQ(run_point_file(0), "");
  EXPECT_EQ(read_file("Bezier_curve"), "1\n1.000000 2.000000 3.000000 2.000000 3\n");
  // The second save is shorter than the first, so any remainder of the old text would show after
  // the 0.
  set_store({});
  EXPECT_EQ(run_point_file(0), "");
  EXPECT_EQ(read_file("Bezier_curve"), "0\n");
}

// N is the multiplicity sum of the loaded file; the spinner held 6 before.
// A value outside new limits moves to the lower one and is then clamped to
// the upper one.
TEST_F(BsplinePointFile, LoadLimitsTheOrderByTheMultiplicitySumAndTheCap) {
  struct Case {
    const char* file;
    int cap;
    float low, high;
    int order_after;
  };
  const char* n12 = "4\n0 0 0 1 3\n1 0 0 1 3\n2 1 0 1 3\n3 0 0 1 3\n";
  const char* n5 = "2\n0 0 0 1 2\n1 2 0 1 3\n";
  const char* n1 = "1\n1 2 3 1 1\n";
  // The upper limit is the smaller of the multiplicity sum and the cap: 12 with cap 8 gives 8, and
  // 5 with cap 8 gives 5. The order 6 fits within 2 to 8 and stays, but lies outside 2 to 5 and
  // drops to 2. With the sum 1 the limits are 2 and 1, so 6 goes to 2 and then to 1.
  const Case cases[] = {
      {n12, 8, 2, 8, 6},  {n12, 10, 2, 10, 6}, {n5, 8, 2, 5, 2},
      {n5, 10, 2, 5, 2},  {n1, 8, 2, 1, 1},    {n1, 10, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " cap " + std::to_string(c.cap));
    // Each load leaves its own limits behind. They are widened before the value is set, because 6
    // would otherwise be clamped to the limits of the previous case.
    order_spinner->set_int_limits(2, 9, GLUI_LIMIT_CLAMP);
    order_spinner->set_int_val(6);
    recompute_knots = 0;
    write_file("Bezier_curve", c.file);
    EXPECT_EQ(run_point_file(1, c.cap), "");
    EXPECT_EQ(order_spinner->float_low(), c.low);
    EXPECT_EQ(order_spinner->float_high(), c.high);
    EXPECT_EQ(order, c.order_after);
    EXPECT_EQ(recompute_knots, 1) << "the next frame rebuilds the knot vector";
  }
}

TEST_F(BsplinePointFile, LoadReplacesPointsAndMultiplicitiesAndResetsTheView) {
  // Leaves three entries with multiplicities 1, 2 and 1; the load below replaces the first two.
  disturb_view();
  write_file("Bezier_curve",
             "2\n1.000000 2.000000 3.000000 2.000000 4\n-5.000000 0.000000 1.000000 "
             "1.000000 2\n");
  EXPECT_EQ(run_point_file(1), "");
  ASSERT_EQ(point_count, 2);
  EXPECT_FLOAT_EQ(points[0].xw, 2);
  EXPECT_FLOAT_EQ(points[0].yw, 4);
  EXPECT_FLOAT_EQ(points[0].zw, 6);
  EXPECT_FLOAT_EQ(points[0].w, 2);
  EXPECT_FLOAT_EQ(points[1].xw, -5);
  EXPECT_EQ(multiplicities[0], 4);
  EXPECT_EQ(multiplicities[1], 2);
  EXPECT_EQ(multiplicities[2], 1) << "entries past the loaded count are not touched";
  // Box x -5..1, y 0..2, z 1..3: centre (-2, 1, 2), half diagonal sqrt(9 + 1 + 1).
  EXPECT_FLOAT_EQ(view_center.x, -2.0f);
  EXPECT_FLOAT_EQ(view_center.y, 1.0f);
  EXPECT_FLOAT_EQ(view_center.z, 2.0f);
  EXPECT_FLOAT_EQ(view_radius, std::sqrt(11.0f));
  expect_view_reset();
  // The zoom and the selection are not part of the reset and keep the values from disturb_view.
  EXPECT_EQ(zoom_factor, 0.4f);
  EXPECT_EQ(selected_point, 9);
}

TEST_F(BsplinePointFile, RefusedLoadChangesNothingAndSaysWhyOnOneLine) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    const char* reason;
  };
  const Case cases[] = {
      {"no file", nullptr, "cannot open (No such file or directory)"},
      {"count above the capacity", "60\n", "count is above 50"},
      {"plain form", "1\n1.000000 2.000000 3.000000 1.000000\n", "point 1: multiplicity missing"},
      {"multiplicity 0", "2\n1 2 3 1 1\n4 5 6 1 0\n", "point 2: multiplicity is below 1"},
      {"sum above 50", "2\n1 2 3 1 30\n4 5 6 1 21\n", "multiplicities sum above 50"},
      {"weight 0", "1\n1 2 3 0 1\n", "point 1: weight prints as 0.000000"},
      {"weight that prints as 0", "1\n1 2 3 4e-7 1\n", "point 1: weight prints as 0.000000"},
      {"short file", "2\n1 2 3 1 1\n4 5", "point 2: z missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's file, so the case without a file does not depend on its place in
    // the list.
    fs::remove("Bezier_curve");
    if (c.text != nullptr) write_file("Bezier_curve", c.text);
    disturb_view();
    // Taken after the disturbance, so that even a view reset by a refused load would differ from
    // it.
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(run_point_file(1), std::string("Bezier_curve: not loaded: ") + c.reason + "\n");
    expect_unchanged(before, Snapshot::take());
    if (c.text != nullptr) {
      EXPECT_EQ(read_file("Bezier_curve"), c.text);
    }
  }
}

TEST_F(BsplinePointFile, SaveThenLoadGivesBackTheStore) {
  const std::vector<PointRecord> records = {
      {{0.5f, -1.5f, 2.25f, 0.5f}, 2}, {{3, 6, -9, 3}, 1}, {{-0.1f, 0.2f, 0.3f, 1}, 5}};
  set_store(records);
  run_point_file(0);
  // Replaces the first entry and lowers the count to 1, so the three points counted below have to
  // come from the load.
  set_store({{{9, 9, 9, 1}, 7}});
  EXPECT_EQ(run_point_file(1), "");
  ASSERT_EQ(point_count, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const HomogeneousPoint& a = records[i].point;
    EXPECT_NEAR(points[i].w, a.w, 5e-7);
    EXPECT_NEAR(points[i].xw / points[i].w, a.xw / a.w, 5e-7);
    EXPECT_NEAR(points[i].yw / points[i].w, a.yw / a.w, 5e-7);
    EXPECT_NEAR(points[i].zw / points[i].w, a.zw / a.w, 5e-7);
    EXPECT_EQ(multiplicities[i], records[i].multiplicity);
  }
}

TEST_F(BsplinePointFile, FailedSaveKeepsTheOldFile) {
  const char* old_file = "1\n9.000000 8.000000 7.000000 1.000000 2\n";
  write_file("Bezier_curve", old_file);
  // The folder in this name does not exist, so opening the file for writing fails.
  static char missing[] = "no_such_folder/Bezier_curve";
  point_file_name = missing;
  set_store({{{1, 2, 3, 1}, 1}});
  EXPECT_EQ(run_point_file(0),
            "no_such_folder/Bezier_curve: not saved: cannot open (No such file or "
            "directory)\n");
  EXPECT_EQ(read_file("Bezier_curve"), old_file);
}

// Start-up saves the store while it is still empty: a restore then finds no
// saved entry and changes no coordinate, yet refits and resets the view.
TEST_F(BsplinePointFile, RestoreWithNothingSavedKeepsEveryPoint) {
  backup_count = 0;
  // Filled with a recognisable value although the saved count is 0, so a restore that ignored the
  // count would change the store.
  for (int i = 0; i < POINT_CAPACITY; ++i) backup_points[i] = {-100, -100, -100, 1};
  disturb_view();
  const Snapshot before = Snapshot::take();
  restore_start_points();
  const Snapshot after = Snapshot::take();
  EXPECT_EQ(0, std::memcmp(before.store.data(), after.store.data(),
                           sizeof(HomogeneousPoint) * POINT_CAPACITY));
  EXPECT_EQ(after.count, 3);
  EXPECT_EQ(after.multiplicity, before.multiplicity);
  EXPECT_EQ(after.order_high, before.order_high);
  EXPECT_EQ(after.order_value, before.order_value);
  EXPECT_EQ(after.knots_requested, 0) << "no knot rebuild";
  EXPECT_EQ(after.selected, 9);
  // Points (1,2,3), (-2,2.5,3), (0,0,8): centre (-0.5, 1.25, 5.5),
  // half diagonal sqrt(1.5² + 1.25² + 2.5²).
  EXPECT_FLOAT_EQ(view_center.x, -0.5f);
  EXPECT_FLOAT_EQ(view_center.y, 1.25f);
  EXPECT_FLOAT_EQ(view_center.z, 5.5f);
  EXPECT_FLOAT_EQ(view_radius, std::sqrt(9.0f / 4 + 25.0f / 16 + 25.0f / 4));
  expect_view_reset();
  EXPECT_EQ(zoom_factor, 0.4f);
}

// Saved entries come back whole, weights included; entries past what was
// saved stay, and nothing past the store's count is written.
TEST_F(BsplinePointFile, RestoreBringsBackOnlySavedEntriesWithinTheCount) {
  struct Case {
    int saved;
    std::vector<HomogeneousPoint> want;
  };
  // The first two entries both stand for the position (1, 2, 3), as does the first point of
  // disturb_view. Only the raw components tell them apart, which is why all four are compared.
  const HomogeneousPoint start[] = {{10, 20, 30, 10}, {-1, -2, -3, -1}, {5, 5, 5, 5}};
  // With two entries saved, the third point keeps the {0, 0, 8, 1} from disturb_view, even though
  // the backup array holds {5, 5, 5, 5} there.
  const Case cases[] = {
      {2, {{10, 20, 30, 10}, {-1, -2, -3, -1}, {0, 0, 8, 1}}},
      {3, {{10, 20, 30, 10}, {-1, -2, -3, -1}, {5, 5, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    std::copy(start, start + 3, backup_points);
    backup_count = c.saved;
    disturb_view();
    // Sits just past the count of 3, so a restore that wrote one entry too many would overwrite
    // it.
    points[3] = {42, 42, 42, 1};
    restore_start_points();
    EXPECT_EQ(point_count, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(points[i].xw, c.want[i].xw) << i;
      EXPECT_EQ(points[i].yw, c.want[i].yw) << i;
      EXPECT_EQ(points[i].zw, c.want[i].zw) << i;
      EXPECT_EQ(points[i].w, c.want[i].w) << i;
    }
    EXPECT_EQ(points[3].xw, 42) << "past the count";
    // The backup has no multiplicities here, so the one from disturb_view must remain.
    EXPECT_EQ(multiplicities[1], 2);
    expect_view_reset();
  }
  // Fewer points than saved entries: only the stored ones are replaced.
  backup_count = 3;
  disturb_view();
  // Has to follow disturb_view, which sets the count to 3. With one stored point and three saved
  // entries, one entry is copied, and the second point keeps its -4.
  point_count = 1;
  restore_start_points();
  EXPECT_EQ(points[0].xw, 10);
  EXPECT_EQ(points[1].xw, -4);
}

}  // namespace
