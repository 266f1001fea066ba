/*
 * Holds the fixed text that surrounds the records of a CADL file, and the file helpers for the
 * tests. A test makes a scratch directory, lets a writer fill it, reads the result back and
 * removes the directory. Expected text comes from fixtures, read through the same read_file.
 */
#include "tests/export/export_test_support.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

const char* const CADL_HEADER =
    "SET VIEW,1\n"
    "SET VIEW,1\n"
    "SET UNIT,1\n"
    "SET COLOR,1\n"
    "SET LEVEL,1\n"
    "SET LINETYPE,1\n"
    "SET LINEWIDTH,1\n"
    "SET PEN,1\n"
    "SET DEPTH,0.0000000000\n"
    "SET TEXTHT,3.5000000000\n"
    "SET TEXTASP,0.6000000000\n"
    "SET TEXTANG,0.0000000000\n"
    "SET TEXTFONT,1\n"
    "SET TEXTSLANT, -15\n"
    "SET TEXTFILL,0\n"
    "SET CONST,0\n"
    "SET CVIEW,1\n"
    "ARRAY LEVDAT[16] ={1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}\n"
    "SET LEVELMASK, LEVDAT\n"
    "SET ARRSTYLE,0\n"
    "SET COORD,1\n"
    "SET DIMHT,3.5\n"
    "SET GRID,0\n"
    "SET SNAP,0\n";

const char* const CADL_TRAILER =
    "AUTO -1\n"
    "REDRAW -1\n";

std::filesystem::path make_scratch_dir() {
  static int made = 0;
  // The process id keeps parallel test processes apart and the counter separates calls within one,
  // giving names ending in _0, then _1.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("cadl_test_" + std::to_string(getpid()) + "_" + std::to_string(made++));
  // A reused process id could meet leftovers of an earlier run.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void remove_scratch_dir(const std::filesystem::path& dir) {
  std::error_code ignored;
  // Entries can't be deleted from a directory without owner write permission, so it is restored
  // first.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir, ignored);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  // An empty file sets failbit on text, but str() still returns "".
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string read_fixture(const std::string& name) {
  return read_file(std::filesystem::path(CADL_FIXTURE_DIR) / name);
}

}  // namespace test
