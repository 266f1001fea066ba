// Text of the B-spline family's point file, without window code: the plain
// form's count line and point fields, and a fifth field per point line, the
// point's multiplicity ("x y z w m"). The two forms are not interchangeable.
#pragma once

#include <istream>
#include <string>

#include "editor/point_file_format.h"

// Highest sum of the multiplicities a file may bring: the expanded polygon
// has the room of the point store.
constexpr int MULTIPLICITY_SUM_LIMIT = POINT_CAPACITY;

// A file's points in store form and their multiplicities.
struct BsplinePointFileContents {
  PointFileContents plain;
  int multiplicities[POINT_CAPACITY];
};

// Reads a whole B-spline point file; false with a reason when the text is
// no valid file: besides the plain form's refusals, a multiplicity that is
// missing, no whole number or below 1, or a sum above MULTIPLICITY_SUM_LIMIT.
bool parse_point_file_bspline(std::istream& in, BsplinePointFileContents* contents,
                              std::string* reason);
// The text a save writes for the first `count` points and multiplicities
// (never more than POINT_CAPACITY of them).
std::string format_point_file_bspline(const HomogeneousPoint* store, const int* multiplicity,
                                      int count);
