// What a load of any file promises about saving it again: the loaded
// store's file loads too, the weights come back as the same floats, and
// where every coordinate that the save prints lies below 4 in magnitude
// (six decimals then resolve more than a float's rounding moves them) a
// second save writes the first one's text.
#pragma once

#include <cmath>
#include <string>

#include "editor/point_file_format.h"

namespace fuzz {

inline bool prints_below_four(const PointFileContents& store) {
  for (int i = 0; i < store.count; ++i) {
    const HomogeneousPoint& p = store.points[i];
    const double w = p.w;
    if (!(std::fabs(p.xw / w) < 4 && std::fabs(p.yw / w) < 4 && std::fabs(p.zw / w) < 4)) {
      return false;
    }
  }
  return true;
}

// `Contents` is the form's parse result, `plain` gives its point store,
// `parse` reads a text into a Contents, `format` writes one.
template <typename Contents, typename Plain, typename Parse, typename Format>
bool saves_and_loads_back(const Contents& loaded, Plain plain, Parse parse, Format format) {
  const std::string first = format(loaded);
  Contents again;
  if (!parse(first, &again)) return false;
  const std::string second = format(again);
  Contents third;
  if (!parse(second, &third)) return false;
  for (int i = 0; i < plain(again).count; ++i) {
    if (plain(third).points[i].w != plain(again).points[i].w) return false;
  }
  return !prints_below_four(plain(loaded)) || second == first;
}

}  // namespace fuzz
