/*
 * Converts between the text form and arrays of points and multiplicities, reading and writing the
 * fields of a point in the same order.
 */
#include "bspline/point_file_format.h"

#include <algorithm>

bool parse_point_file_bspline(std::istream& in, BsplinePointFileContents* contents,
                              std::string* reason) {
  PointFileContents& plain = contents->plain;
  if (!read_point_count(in, &plain.count, reason)) return false;
  int sum = 0;
  for (int i = 0; i < plain.count; ++i) {
    // Values go straight into *contents, so after a false return it may be partly filled and must
    // not be used.
    int& m = contents->multiplicities[i];
    if (!read_point_fields(in, i, &plain.points[i], reason) ||
        !read_int_field(in, point_label(i) + ": multiplicity", &m, reason)) {
      return false;
    }
    if (m < 1) {
      *reason = point_label(i) + ": multiplicity is below 1";
      return false;
    }
    // Each term is at least 1 and the sum stops at the limit, so it stays small.
    if (m > MULTIPLICITY_SUM_LIMIT - sum) {
      *reason = "multiplicities sum above " + std::to_string(MULTIPLICITY_SUM_LIMIT);
      return false;
    }
    // A multiplicity equal to the remaining room still passes: with 2 left, 2 is accepted and 3 is
    // refused.
    sum += m;
  }
  return true;
}

std::string format_point_file_bspline(const HomogeneousPoint* store, const int* multiplicity,
                                      int count) {
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < std::min(count, POINT_CAPACITY); ++i) {
    text += format_point_fields(store[i]) + " " + std::to_string(multiplicity[i]) + "\n";
  }
  return text;
}
