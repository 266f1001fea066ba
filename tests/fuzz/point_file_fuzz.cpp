// fuzz-links: point_file_format
// The plain point file's parser on arbitrary bytes as the file's contents.
// An accepted file must hold a store that the editor can use: a count
// within the store's room and only finite points whose saved line loads
// back; saving it and loading the saved text must keep the promises of
// point_file_round_trip.h.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "editor/point_file_format.h"
#include "tests/fuzz/point_file_round_trip.h"

namespace {

bool usable(const HomogeneousPoint& p) {
  return std::isfinite(p.xw) && std::isfinite(p.yw) && std::isfinite(p.zw) &&
         std::isfinite(p.w) && std::fabs(p.w) >= POINT_FILE_SMALLEST_WEIGHT &&
         point_loads_back(p);
}

bool parse_text(const std::string& text, PointFileContents* contents) {
  std::istringstream in(text);
  std::string reason;
  return parse_point_file(in, contents, &reason);
}

std::string format_contents(const PointFileContents& contents) {
  return format_point_file(contents.points, contents.count);
}

const PointFileContents& plain(const PointFileContents& contents) { return contents; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  PointFileContents contents;
  std::string reason;
  if (!parse_point_file(in, &contents, &reason)) {
    if (reason.empty()) std::abort();
    return 0;
  }
  if (contents.count < 0 || contents.count > POINT_CAPACITY) std::abort();
  for (int i = 0; i < contents.count; ++i) {
    if (!usable(contents.points[i])) std::abort();
  }
  if (!fuzz::saves_and_loads_back(contents, plain, parse_text, format_contents)) std::abort();
  return 0;
}
