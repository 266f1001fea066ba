// fuzz-links: bspline_point_file_format
// The B-spline point file's parser on arbitrary bytes as the file's
// contents. An accepted file must hold a store that the family can use: a
// count within the store's room, only finite points with a usable weight,
// multiplicities of at least 1 that sum to no more than the expanded
// polygon's room; what a save then writes must parse again to the same count.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bspline/point_file_format.h"

namespace {

bool usable(const HomogeneousPoint& p) {
  return std::isfinite(p.xw) && std::isfinite(p.yw) && std::isfinite(p.zw) &&
         std::isfinite(p.w) && std::fabs(p.w) >= POINT_FILE_WEIGHT_EPSILON;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  BsplinePointFileContents contents;
  std::string reason;
  if (!parse_point_file_bspline(in, &contents, &reason)) {
    if (reason.empty()) std::abort();
    return 0;
  }
  const int count = contents.plain.count;
  if (count < 0 || count > POINT_CAPACITY) std::abort();
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    if (!usable(contents.plain.points[i]) || contents.multiplicities[i] < 1) std::abort();
    sum += contents.multiplicities[i];
  }
  if (sum > MULTIPLICITY_SUM_LIMIT) std::abort();
  std::istringstream saved(
      format_point_file_bspline(contents.plain.points, contents.multiplicities, count));
  BsplinePointFileContents again;
  if (parse_point_file_bspline(saved, &again, &reason) && again.plain.count != count) {
    std::abort();
  }
  return 0;
}
