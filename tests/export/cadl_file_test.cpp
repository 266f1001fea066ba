// How a CADL file reaches the disk: complete or not at all. A failed
// export keeps the previous file byte for byte and says so in one line.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs the writer in a child process, without root's right to write
// anywhere when `unprivileged`, and returns what it printed on stderr.
std::string stderr_of_export(Writer writer, const fs::path& file, bool unprivileged) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    if (unprivileged && geteuid() == 0) {
      const gid_t nobody = 65534;
      if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    }
    writer(POINT_BUFFER.data(), static_cast<int>(POINT_BUFFER.size()), file.c_str(), 0.1f,
           0.1f, 0.1f, CADL_RGBA_COLOR_VALUES);
    std::fflush(stderr);
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string printed;
  char chunk[256];
  ssize_t got;
  while ((got = read(pipe_ends[0], chunk, sizeof chunk)) > 0) printed.append(chunk, got);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run";
  return printed;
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

TEST_P(CadlFileReplacement, UnwritableDirectoryKeepsOldFile) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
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

// The temporary's name is taken by a directory: nothing can be written.
TEST_P(CadlFileReplacement, BlockedTemporaryKeepsOldFile) {
  const fs::path file = dir_ / "kep.cdl";
  test::write_file(file, old_content());
  fs::create_directory(dir_ / "kep.cdl.tmp");
  const std::string printed = stderr_of_export(GetParam(), file, false);
  EXPECT_EQ(test::read_file(file), old_content());
  EXPECT_EQ(entries(dir_), (std::vector<std::string>{"kep.cdl", "kep.cdl.tmp"}));
  EXPECT_TRUE(fs::is_empty(dir_ / "kep.cdl.tmp"));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

// The final name is a directory: the complete temporary cannot be renamed
// over it and is removed again.
TEST_P(CadlFileReplacement, FailedRenameRemovesTemporary) {
  const fs::path file = dir_ / "kep.cdl";
  fs::create_directory(file);
  test::write_file(file / "inside", "kept");
  const std::string printed = stderr_of_export(GetParam(), file, false);
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"kep.cdl"});
  EXPECT_EQ(test::read_file(file / "inside"), "kept");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

INSTANTIATE_TEST_SUITE_P(Writers, CadlFileReplacement,
                         testing::Values(write_cadl_file_colors, write_cadl_file_early_colors),
                         [](const testing::TestParamInfo<Writer>& info) {
                           return std::string(info.index == 0 ? "Standard" : "Early");
                         });

}  // namespace
