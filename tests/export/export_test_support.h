// Shared by the CADL writer tests: scratch directories, file reading, and
// the exact header and trailer every CADL file carries.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// The 24 header lines and the 2 trailer lines, written out by hand.
extern const char* const CADL_HEADER;
extern const char* const CADL_TRAILER;

// A fresh, empty directory of this process, removed by remove_scratch_dir.
std::filesystem::path make_scratch_dir();
void remove_scratch_dir(const std::filesystem::path& dir);

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);
std::string read_fixture(const std::string& name);

}  // namespace test
