// How a CADL file reaches the disk: complete or not at all where a new file
// can be made beside it, in place where opening for writing is all there
// is, and never over a name that opening for writing would refuse. A
// refused or failed export keeps the previous file byte for byte and says
// so in one line.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "export/cadl_export.h"
#include "tests/export/export_test_support.h"

namespace {

namespace fs = std::filesystem;

using Writer = void (*)(const float*, int, const char*, float, float, float, int);

// A red point at window (512, 237, 0.875).
const std::vector<float> POINT_BUFFER = {GL_POINT_TOKEN, 512, 237, 0.875f, 1, 0, 0, 1};

// An earlier export with different content, longer than the new one.
std::string old_content() {
  return std::string(test::CADL_HEADER) + std::string(40, 'x') + "\n" + test::CADL_TRAILER;
}

std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// How the child process that runs the writer is set up.
struct Child {
  bool unprivileged = false;  // without root's right to write anywhere
  rlim_t size_limit = RLIM_INFINITY;
  bool killed_at_limit = false;  // SIGXFSZ ends it, else a write fails
};

struct ChildRun {
  std::string printed;  // standard error
  int status = 0;
};

// Runs the writer in a child process set up as `how` says, with a watchdog
// for an open that would wait for ever.
ChildRun run_export(Writer writer, const fs::path& file, Child how) {
  ChildRun run;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {"pipe failed", -1};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    alarm(60);
    if (how.unprivileged && geteuid() == 0) {
      const gid_t nobody = 65534;
      if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    }
    std::signal(SIGXFSZ, how.killed_at_limit ? SIG_DFL : SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = how.size_limit;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    writer(POINT_BUFFER.data(), static_cast<int>(POINT_BUFFER.size()), file.c_str(), 0.1f,
           0.1f, 0.1f, CADL_RGBA_COLOR_VALUES);
    std::fflush(stderr);
    _exit(0);
  }
  close(pipe_ends[1]);
  char chunk[256];
  ssize_t got;
  while ((got = read(pipe_ends[0], chunk, sizeof chunk)) > 0) run.printed.append(chunk, got);
  close(pipe_ends[0]);
  waitpid(child, &run.status, 0);
  return run;
}

// Runs the writer in a child process, without root's right to write
// anywhere when `unprivileged`, and returns what it printed on stderr.
std::string stderr_of_export(Writer writer, const fs::path& file, bool unprivileged) {
  Child how;
  how.unprivileged = unprivileged;
  const ChildRun run = run_export(writer, file, how);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
      << "the child could not run or did not end by itself";
  return run.printed;
}

ino_t inode_of(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

class CadlFileReplacement : public testing::TestWithParam<Writer> {
 protected:
  void SetUp() override { dir_ = test::make_scratch_dir(); }
  void TearDown() override { test::remove_scratch_dir(dir_); }
  fs::path dir_;
};

TEST_P(CadlFileReplacement, CompleteExportReplacesOldFileAndLeavesNoTemporary) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  EXPECT_EQ(stderr_of_export(GetParam(), file, false), "");
  EXPECT_EQ(test::read_file(file), std::string(test::CADL_HEADER) +
                                       test::read_fixture("point.cdl") + test::CADL_TRAILER);
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
}

// A read-only folder alone no longer refuses an export (see the next
// test): here the file is read-only too, as root's file is to the user.
TEST_P(CadlFileReplacement, UnwritableDirectoryAndFileKeepOldFile) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec |
                            fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  const std::string printed = stderr_of_export(GetParam(), file, true);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(test::read_file(file), old_content());
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_EQ(printed.back(), '\n');
  EXPECT_NE(printed.find("kep.cdl"), std::string::npos) << printed;
}

// The folder is read-only but the file is the user's and writable: it is
// written in place, as opening it for writing would.
TEST_P(CadlFileReplacement, ReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  if (geteuid() == 0) {
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
  const ino_t inode = inode_of(file);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec |
                            fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  const std::string printed = stderr_of_export(GetParam(), file, true);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(test::read_file(file), std::string(test::CADL_HEADER) +
                                       test::read_fixture("point.cdl") + test::CADL_TRAILER);
  EXPECT_EQ(inode_of(file), inode) << "the same file, written in place";
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
}

// Whatever stands at "kep.cdl.tmp" (the temporary name of an earlier
// version) is neither followed, truncated nor in the way: the temporary
// file gets a unique name of its own.
TEST_P(CadlFileReplacement, APlantedTemporaryNameDoesNotMatter) {
  struct Case {
    const char* what;
    void (*plant)(const fs::path& at);
  };
  const Case cases[] = {
      {"folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"link to another file",
       [](const fs::path& at) { fs::create_symlink(at.parent_path() / "victim", at); }},
      {"FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }},
      {"file", [](const fs::path& at) { test::write_file(at, "planted"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fs::path file = dir_ / "kep.cdl";
    test::write_file(file, old_content());
    test::write_file(dir_ / "victim", "victim");
    c.plant(dir_ / "kep.cdl.tmp");
    const fs::file_status planted = fs::symlink_status(dir_ / "kep.cdl.tmp");

    EXPECT_EQ(stderr_of_export(GetParam(), file, false), "");
    EXPECT_EQ(test::read_file(file), std::string(test::CADL_HEADER) +
                                         test::read_fixture("point.cdl") + test::CADL_TRAILER);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    EXPECT_EQ(test::read_file(dir_ / "victim"), "victim");
    EXPECT_EQ(fs::symlink_status(dir_ / "kep.cdl.tmp").type(), planted.type());
    if (planted.type() == fs::file_type::regular) {
      EXPECT_EQ(test::read_file(dir_ / "kep.cdl.tmp"), "planted");
    }
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"kep.cdl", "kep.cdl.tmp", "victim"}));
  }
}

// A name that is no regular file is refused in one line naming the file,
// without waiting on a FIFO, and left as it was.
TEST_P(CadlFileReplacement, ANameThatIsNoRegularFileIsRefused) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& at);
    const char* cause;
  };
  const Case cases[] = {
      {"folder",
       [](const fs::path& at) {
         fs::create_directory(at);
         test::write_file(at / "inside", "kept");
       },
       "is a directory"},
      {"FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); },
       "not a regular file"},
      {"link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fs::path file = dir_ / "kep.cdl";
    c.make(file);
    const fs::file_status made = fs::symlink_status(file);
    EXPECT_EQ(stderr_of_export(GetParam(), file, false),
              "CADL export: cannot write \"" + file.string() + "\": " + c.cause + "\n");
    EXPECT_EQ(fs::symlink_status(file).type(), made.type());
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
    if (made.type() == fs::file_type::directory) {
      EXPECT_EQ(test::read_file(file / "inside"), "kept");
    }
  }
}

// A write that fails part-way (the file size limit of the process, with
// SIGXFSZ ignored) keeps the old file and removes the temporary file.
TEST_P(CadlFileReplacement, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  Child how;
  how.size_limit = 100;
  const ChildRun run = run_export(GetParam(), file, how);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
  EXPECT_EQ(run.printed, "CADL export: cannot write \"" + file.string() + "\": File too large\n");
  EXPECT_EQ(test::read_file(file), old_content());
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
}

// An export killed while it writes (SIGXFSZ at the file size limit) leaves
// the old file whole under its name.
TEST_P(CadlFileReplacement, KilledExportLeavesTheOldFile) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  const auto inode = inode_of(file);
  Child how;
  how.size_limit = 100;
  how.killed_at_limit = true;
  const ChildRun run = run_export(GetParam(), file, how);
  EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGXFSZ);
  EXPECT_EQ(test::read_file(file), old_content());
  EXPECT_EQ(inode_of(file), inode);
}

// A read-only file in a writable folder is refused as opening it for
// writing would refuse it, although the folder would take a new file.
TEST_P(CadlFileReplacement, ReadOnlyFileIsRefused) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string printed = stderr_of_export(GetParam(), file, true);
  EXPECT_EQ(printed, "CADL export: cannot write \"" + file.string() + "\": Permission denied\n");
  EXPECT_EQ(test::read_file(file), old_content());
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
}

INSTANTIATE_TEST_SUITE_P(Writers, CadlFileReplacement,
                         testing::Values(write_cadl_file_colors, write_cadl_file_early_colors),
                         [](const testing::TestParamInfo<Writer>& info) {
                           return std::string(info.index == 0 ? "Standard" : "Early");
                         });

}  // namespace
