// How "save points" (id 505), "export CADL" (id 500) and "load points" of
// the real lagrange_interpolation program treat what already stands at
// "Bezier_curve" and "kep.cdl": read-only files, links, hard links,
// read-only folders, planted temporary names, FIFOs, devices and folders.
// Each test works in a fresh folder that the unprivileged user owns; the
// cases that need permissions to bite run their step as that user.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/dispatcher.h"
#include "editor/point_file.h"
#include "editor/view.h"
#include "tests/editor/editor_fixture.h"
#include "tests/files/file_test_support.h"

namespace {

namespace fs = std::filesystem;

const char OLD_TEXT[] = "1\n9.000000 8.000000 7.000000 1.000000\n";
const char VICTIM_TEXT[] = "not to be touched\n";

enum class Operation { save, export_cadl };

// The folder as the user left it before the operation: `name` is the file
// the operation writes ("Bezier_curve" or "kep.cdl").
using Given = void (*)(const std::string& name);

void old_file(const std::string& name) { test::write_text(name, OLD_TEXT); }

void owned_old_file(const std::string& name, mode_t mode) {
  old_file(name);
  test::give_to_unprivileged_user(name);
  ASSERT_EQ(chmod(name.c_str(), mode), 0);
}

// A case of the write table. The operation is refused when `cause` is set;
// otherwise the new text lands at `written_at` (the name, or the file a link
// leads to), in place (same inode, every hard link sees it) or as a new file
// that keeps the old one's mode, owner and group. Nothing else in the folder
// changes.
struct WriteCase {
  const char* what;
  bool unprivileged;
  bool needs_root;  // the situation cannot be made without root
  Given given;
  const char* cause;
  const char* written_at;  // "" for the name itself
  bool in_place;
};

const WriteCase WRITE_CASES[] = {
    {"no file yet: created", false, false, [](const std::string&) {}, nullptr, "", false},
    {"a 0600 file keeps its mode", false, false,
     [](const std::string& name) { owned_old_file(name, 0600); }, nullptr, "", false},
    {"another user's 0640 file keeps mode, owner and group", false, true,
     [](const std::string& name) { owned_old_file(name, 0640); }, nullptr, "", false},
    {"a read-only file is refused", true, false,
     [](const std::string& name) { owned_old_file(name, 0444); }, "Permission denied", "",
     false},
    {"another user's file in the user's folder is refused", true, true,
     [](const std::string& name) {
       old_file(name);
       ASSERT_EQ(chown(name.c_str(), 0, 0), 0);
     },
     "Permission denied", "", false},
    {"root may replace a read-only file, which stays read-only", false, true,
     [](const std::string& name) { owned_old_file(name, 0444); }, nullptr, "", false},
    {"a link is followed and kept", true, false,
     [](const std::string& name) {
       fs::create_directory("real");
       test::give_to_unprivileged_user("real");
       owned_old_file("real/target", 0644);
       fs::create_symlink("real/target", name);
     },
     nullptr, "real/target", false},
    {"a chain of links is followed", true, false,
     [](const std::string& name) {
       owned_old_file("target", 0644);
       fs::create_symlink("target", "middle");
       fs::create_symlink("middle", name);
     },
     nullptr, "target", false},
    {"a link to a read-only file is refused, naming the link", true, false,
     [](const std::string& name) {
       owned_old_file("target", 0444);
       fs::create_symlink("target", name);
     },
     "Permission denied", "", false},
    {"a dangling link creates its target", true, false,
     [](const std::string& name) { fs::create_symlink("made_through_link", name); }, nullptr,
     "made_through_link", false},
    {"a hard link is written in place", true, false,
     [](const std::string& name) {
       owned_old_file(name, 0644);
       fs::create_hard_link(name, "second_name");
     },
     nullptr, "", true},
    {"a read-only folder with a writable file: in place", true, false,
     [](const std::string& name) {
       owned_old_file(name, 0644);
       ASSERT_EQ(chmod(".", 0555), 0);
     },
     nullptr, "", true},
    {"a sticky folder and another user's writable file: in place", true, true,
     [](const std::string& name) {
       old_file(name);
       ASSERT_EQ(chown(name.c_str(), 0, 0), 0);
       ASSERT_EQ(chmod(name.c_str(), 0666), 0);
       ASSERT_EQ(chown(".", 0, 0), 0);
       ASSERT_EQ(chmod(".", 01777), 0);
     },
     nullptr, "", true},
    {"a planted '.tmp' link is never followed", true, false,
     [](const std::string& name) {
       owned_old_file(name, 0644);
       owned_old_file("victim", 0644);
       test::write_text("victim", VICTIM_TEXT);
       fs::create_symlink("victim", name + ".tmp");
     },
     nullptr, "", false},
    {"a planted '.tmp' folder does not matter", true, false,
     [](const std::string& name) {
       owned_old_file(name, 0644);
       fs::create_directory(name + ".tmp");
     },
     nullptr, "", false},
    {"a planted '.tmp' FIFO does not matter", true, false,
     [](const std::string& name) {
       owned_old_file(name, 0644);
       ASSERT_EQ(mkfifo((name + ".tmp").c_str(), 0666), 0);
     },
     nullptr, "", false},
    {"a FIFO is refused without waiting", true, false,
     [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0666), 0); },
     "not a regular file", "", false},
    {"a link to a device is refused", false, false,
     [](const std::string& name) { fs::create_symlink("/dev/null", name); },
     "not a regular file", "", false},
    {"a folder is refused", false, false,
     [](const std::string& name) {
       fs::create_directory(name);
       test::write_text(name + "/inside", VICTIM_TEXT);
     },
     "is a directory", "", false},
    {"a link loop is refused", false, false,
     [](const std::string& name) { fs::create_symlink(name, name); },
     "Too many levels of symbolic links", "", false},
    {"a link into a missing folder is refused", false, false,
     [](const std::string& name) { fs::create_symlink("no_such_folder/file", name); },
     "No such file or directory", "", false},
};

class FileReplacement : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    folder_ = test::enter_new_folder("file_replacement_test");
    ASSERT_FALSE(folder_.empty());
    saved_umask_ = umask(022);
    test::start_lagrange();
    ASSERT_STREQ(point_file_name, "Bezier_curve");
    ASSERT_STREQ(export_name, "kep");
    test::store_points({{-1, 0, 2, 1}, {3.5f, 1, 0, 1}});
    fit_view_to_points(points, point_count);
  }
  void TearDown() override {
    umask(saved_umask_);
    test::leave_and_remove_folder(folder_);
  }

  std::string name() const {
    return GetParam() == Operation::save ? "Bezier_curve" : "kep.cdl";
  }
  // Runs the operation (as the unprivileged user when asked) and returns
  // what it printed on standard error.
  std::string run(bool unprivileged) {
    testing::internal::CaptureStderr();
    test::run_step(unprivileged, [&] {
      if (GetParam() == Operation::save) {
        file_load = 0;
        on_control(ID_POINT_FILE);
      } else {
        on_control(ID_EXPORT_CADL);
        test::run_frame();
      }
    });
    return testing::internal::GetCapturedStderr();
  }
  std::string refusal(const std::string& cause) const {
    if (GetParam() == Operation::save) {
      return "Bezier_curve: not saved: cannot open (" + cause + ")\n";
    }
    return "CADL export: cannot write \"kep.cdl\": " + cause + "\n";
  }
  // The text the operation writes for the current store and view, taken
  // from a first run into an empty folder.
  std::string reference_text() {
    EXPECT_EQ(run(false), "");
    const std::string text = test::file_text(name());
    fs::remove(name());
    return text;
  }
  // The folder is the unprivileged user's, as a user's own folder is.
  void hand_folder_to_user() {
    test::give_to_unprivileged_user(".");
    ASSERT_EQ(chmod(".", 0755), 0);
  }

  fs::path folder_;
  mode_t saved_umask_ = 022;
};

TEST_P(FileReplacement, EachSituationIsWrittenOrRefusedAsOpeningForWritingWould) {
  const std::string new_text = reference_text();
  ASSERT_FALSE(new_text.empty());
  if (GetParam() == Operation::export_cadl) {
    ASSERT_EQ(new_text.rfind("SET VIEW,1\n", 0), 0u);
    ASSERT_NE(new_text.find("\nline "), std::string::npos) << "the points' crosses";
  }
  for (const WriteCase& c : WRITE_CASES) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && !test::running_as_root()) continue;
    // A fresh folder per case.
    fs::current_path("/");
    test::remove_folder(folder_);
    fs::create_directory(folder_);
    fs::current_path(folder_);
    hand_folder_to_user();
    c.given(name());
    const test::FolderRecord before = test::record_folder(".");

    const std::string printed = run(c.unprivileged);

    const test::FolderRecord after = test::record_folder(".");
    if (c.cause != nullptr) {
      EXPECT_EQ(printed, refusal(c.cause));
      EXPECT_EQ(test::folder_differences(before, after), "") << "a refusal changes nothing";
      continue;
    }
    EXPECT_EQ(printed, "");
    const std::string written = *c.written_at ? c.written_at : name();
    test::FolderRecord want = before;
    auto old = before.find(written);
    if (old == before.end()) {
      // Created as opening for writing would: the umask's mode, the user's.
      const uid_t user = c.unprivileged && test::running_as_root() ? test::UNPRIVILEGED_USER
                                                                   : geteuid();
      const gid_t group = c.unprivileged && test::running_as_root() ? test::UNPRIVILEGED_GROUP
                                                                    : getegid();
      want[written] = {S_IFREG | 0644, user, group, 0, 1, new_text, ""};
      ASSERT_EQ(after.count(written), 1u);
      want[written].inode = after.at(written).inode;
    } else if (c.in_place) {
      for (auto& [entry_name, entry] : want) {
        if (entry.inode == old->second.inode) entry.text = new_text;
      }
    } else {
      ASSERT_EQ(after.count(written), 1u);
      EXPECT_NE(after.at(written).inode, old->second.inode) << "replaced by a new file";
      want[written].text = new_text;
      want[written].inode = after.at(written).inode;
    }
    // The folder's own times may change, its entry record does not.
    EXPECT_EQ(test::folder_differences(want, after), "");
  }
}

TEST_P(FileReplacement, ANewFileTakesTheModeOfTheUmask) {
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    fs::remove(name());
    umask(mask);
    EXPECT_EQ(run(false), "");
    struct stat st {};
    ASSERT_EQ(stat(name().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
  }
}

// Twenty points: a saved file of some 800 bytes.
std::vector<HomogeneousPoint> twenty_points() {
  std::vector<HomogeneousPoint> many;
  for (int i = 0; i < 20; ++i) many.push_back({1.0f * i, 2.0f * i, 3.0f, 1});
  return many;
}

// Room for the captured refusal line, not for the new file.
constexpr rlim_t FILE_SIZE_LIMIT = 200;

// A write that fails part-way (the process's file size limit, with SIGXFSZ
// ignored) keeps the old file byte for byte and leaves no temporary file.
TEST_P(FileReplacement, AWriteFailingPartWayKeepsTheOldFileAndLeavesNothing) {
  test::store_points(twenty_points());
  const std::string new_text = reference_text();
  ASSERT_GT(new_text.size(), 2 * FILE_SIZE_LIMIT);
  test::write_text(name(), OLD_TEXT);
  const test::FolderRecord before = test::record_folder(".");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit saved = limit;
  limit.rlim_cur = FILE_SIZE_LIMIT;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string printed = run(false);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(printed, GetParam() == Operation::save
                         ? "Bezier_curve: not saved: cannot write (File too large)\n"
                         : "CADL export: cannot write \"kep.cdl\": File too large\n");
  EXPECT_EQ(test::folder_differences(before, test::record_folder(".")), "");
}

INSTANTIATE_TEST_SUITE_P(Operations, FileReplacement,
                         ::testing::Values(Operation::save, Operation::export_cadl),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                           return std::string(info.param == Operation::save ? "SavePoints"
                                                                            : "ExportCadl");
                         });

// A save killed while it writes (SIGXFSZ at the file size limit, in a child
// process) leaves the old file whole under its name.
TEST(FileReplacementKill, ASaveKilledPartWayLeavesTheOldFile) {
  char name[] = "/tmp/file_replacement_kill.XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  ASSERT_EQ(chdir(name), 0);
  test::start_lagrange();
  test::store_points(twenty_points());
  test::write_text("Bezier_curve", OLD_TEXT);
  const test::Entry old = test::entry_of("Bezier_curve");
  EXPECT_EXIT(
      {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = FILE_SIZE_LIMIT;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        file_load = 0;
        on_control(ID_POINT_FILE);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(test::entry_of("Bezier_curve"), old);
  fs::current_path("/");
  test::remove_folder(name);
}

// --- "load points" ----------------------------------------------------------

struct LoadCase {
  const char* what;
  bool unprivileged;
  Given given;
  const char* reason;  // nullptr: the file's three points are loaded
};

const char THREE_POINTS[] = "3\n0 0 0 1\n1 2 0 1\n2 0 1 1\n";

const LoadCase LOAD_CASES[] = {
    {"a FIFO is refused without waiting", false,
     [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0666), 0); },
     "cannot open (not a regular file)"},
    {"a link to a FIFO is refused without waiting", false,
     [](const std::string& name) {
       ASSERT_EQ(mkfifo("pipe", 0666), 0);
       fs::create_symlink("pipe", name);
     },
     "cannot open (not a regular file)"},
    {"a link to a device is refused", false,
     [](const std::string& name) { fs::create_symlink("/dev/zero", name); },
     "cannot open (not a regular file)"},
    {"a folder is refused", false, [](const std::string& name) { fs::create_directory(name); },
     "cannot open (is a directory)"},
    {"an unreadable file is refused", true,
     [](const std::string& name) {
       test::write_text(name, THREE_POINTS);
       test::give_to_unprivileged_user(name);
       ASSERT_EQ(chmod(name.c_str(), 0200), 0);
     },
     "cannot open (Permission denied)"},
    {"a link loop is refused", false,
     [](const std::string& name) { fs::create_symlink(name, name); },
     "cannot open (Too many levels of symbolic links)"},
    {"a link to a file is followed", false,
     [](const std::string& name) {
       test::write_text("points.txt", THREE_POINTS);
       fs::create_symlink("points.txt", name);
     },
     nullptr},
    {"a read-only file loads", true,
     [](const std::string& name) {
       test::write_text(name, THREE_POINTS);
       ASSERT_EQ(chmod(name.c_str(), 0444), 0);
     },
     nullptr},
};

class LoadPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::enter_new_folder("load_points_test");
    ASSERT_FALSE(folder_.empty());
    ASSERT_EQ(chmod(".", 0755), 0);
    test::start_lagrange();
  }
  void TearDown() override { test::leave_and_remove_folder(folder_); }
  fs::path folder_;
};

TEST_F(LoadPoints, OnlyARegularFileIsReadAndNothingWaits) {
  for (const LoadCase& c : LOAD_CASES) {
    SCOPED_TRACE(c.what);
    fs::current_path("/");
    test::remove_folder(folder_);
    fs::create_directory(folder_);
    fs::current_path(folder_);
    c.given("Bezier_curve");
    test::store_points({{5, 5, 5, 1}, {-5, 5, 5, 1}});
    fit_view_to_points(points, point_count);
    const std::vector<HomogeneousPoint> store(points, points + 2);
    const Vector3 center = view_center;
    const test::FolderRecord before = test::record_folder(".");

    testing::internal::CaptureStderr();
    test::run_step(c.unprivileged, [] {
      file_load = 1;
      on_control(ID_POINT_FILE);
    });
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(test::folder_differences(before, test::record_folder(".")), "");
    if (c.reason != nullptr) {
      EXPECT_EQ(printed, std::string("Bezier_curve: not loaded: ") + c.reason + "\n");
      EXPECT_EQ(point_count, 2);
      EXPECT_EQ(std::memcmp(points, store.data(), sizeof(HomogeneousPoint) * 2), 0);
      EXPECT_EQ(view_center.x, center.x);
      EXPECT_EQ(view_center.z, center.z);
    } else {
      EXPECT_EQ(printed, "");
      ASSERT_EQ(point_count, 3);
      EXPECT_EQ(points[1].yw, 2.0f);
      EXPECT_EQ(view_center.z, 0.5f) << "the view is fitted to the loaded points";
    }
  }
}

}  // namespace
