// fuzz-links: bspline_point_file_format
// The B-spline point file's parser on arbitrary bytes as the file's
// contents. An accepted file must hold a store that the family can use: a
// count within the store's room, only finite points with a usable weight,
// multiplicities of at least 1 that sum to no more than the expanded
// polygon's room; saving it and loading the saved text must keep the
// promises of point_file_round_trip.h, and the multiplicities.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bspline/point_file_format.h"
#include "tests/fuzz/point_file_round_trip.h"

namespace {

bool usable(const HomogeneousPoint& p) {
  return std::isfinite(p.xw) && std::isfinite(p.yw) && std::isfinite(p.zw) &&
         std::isfinite(p.w) && std::fabs(p.w) >= POINT_FILE_SMALLEST_WEIGHT &&
         point_loads_back(p);
}

bool parse_text(const std::string& text, BsplinePointFileContents* contents) {
  std::istringstream in(text);
  std::string reason;
  return parse_point_file_bspline(in, contents, &reason);
}

std::string format_contents(const BsplinePointFileContents& contents) {
  return format_point_file_bspline(contents.plain.points, contents.multiplicities,
                                   contents.plain.count);
}

const PointFileContents& plain(const BsplinePointFileContents& contents) {
  return contents.plain;
}

bool same_multiplicities(const BsplinePointFileContents& a, const BsplinePointFileContents& b) {
  if (a.plain.count != b.plain.count) return false;
  for (int i = 0; i < a.plain.count; ++i) {
    if (a.multiplicities[i] != b.multiplicities[i]) return false;
  }
  return true;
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
  if (!fuzz::saves_and_loads_back(contents, plain, parse_text, format_contents)) std::abort();
  BsplinePointFileContents again;
  if (!parse_text(format_contents(contents), &again) || !same_multiplicities(again, contents)) {
    std::abort();
  }
  return 0;
}
