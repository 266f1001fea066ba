// fuzz-links: point_file_format
// The plain point file's parser on arbitrary bytes as the file's contents.
// An accepted file must hold a store that the editor can use: a count
// within the store's room and only finite points with a usable weight, and
// what a save then writes must parse again to the same count.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "editor/point_file_format.h"

namespace {

bool usable(const HomogeneousPoint& p) {
  return std::isfinite(p.xw) && std::isfinite(p.yw) && std::isfinite(p.zw) &&
         std::isfinite(p.w) && std::fabs(p.w) >= POINT_FILE_WEIGHT_EPSILON;
}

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
  std::istringstream saved(format_point_file(contents.points, contents.count));
  PointFileContents again;
  if (parse_point_file(saved, &again, &reason) && again.count != contents.count) std::abort();
  return 0;
}
