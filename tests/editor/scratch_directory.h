// A working directory of the test's own for the files a program reads and
// writes beside it, removed at the end; and writing a point file there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    char pattern[] = "/tmp/editor_test_XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
      ADD_FAILURE() << "no scratch directory";
      return;
    }
    path_ = pattern;
  }
  ~ScratchDirectory() {
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    EXPECT_FALSE(error) << error.message();
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

 private:
  std::string path_;
};

inline void write_text(const char* name, const std::string& text) {
  std::ofstream out(name);
  out << text;
}

}  // namespace test
