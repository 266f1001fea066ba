// Text of the point file, without any window code, so that the fuzz
// targets and the tests can parse and format files alone.
//
// Line 1 holds the number of points, then one line "x y z w" per point:
// the Cartesian coordinates (stored components divided by the weight, the
// quotients formed in double) and the weight, each with six decimals. The
// reader takes whitespace-separated fields, so line breaks carry no meaning;
// fields after the last point are ignored. The B-spline family's form adds
// a multiplicity to every point line and shares these pieces.
#pragma once

#include <istream>
#include <string>

#include "editor/editor_state.h"
#include "editor/view.h"

// A weight smaller in magnitude has no Cartesian form that the file could
// carry, so a file with such a weight is refused: the view fit's limit.
constexpr float POINT_FILE_WEIGHT_EPSILON = FIT_WEIGHT_EPSILON;
// Longest field the reader takes. "%f" of the largest quotient of two
// floats is under a hundred characters, so a longer field is no number.
constexpr int POINT_FILE_MAX_FIELD_LENGTH = 256;

// A file's points in store form (x·w, y·w, z·w, w), before they replace
// the store.
struct PointFileContents {
  int count = 0;
  HomogeneousPoint points[POINT_CAPACITY];
};

// Reads a whole plain point file; false with a reason (and `contents`
// partly written) when the text is no valid file.
bool parse_point_file(std::istream& in, PointFileContents* contents, std::string* reason);
// The text a save writes for the first `count` entries of `store` (never
// more than POINT_CAPACITY of them).
std::string format_point_file(const HomogeneousPoint* store, int count);

// --- Pieces shared by both forms --------------------------------------------

// The count: a whole number from 0 to POINT_CAPACITY.
bool read_point_count(std::istream& in, int* count, std::string* reason);
// The four fields x y z w of the point with 0-based `index`, kept as
// (x·w, y·w, z·w, w), each product stored in single precision.
bool read_point_fields(std::istream& in, int index, HomogeneousPoint* point,
                       std::string* reason);
// One whole-number field; `what` names it in the reason. Magnitudes beyond
// a billion read as a billion, which every limit of the file refuses.
bool read_int_field(std::istream& in, const std::string& what, int* value, std::string* reason);
// "point N" for the 0-based `index`, as the reasons name points.
std::string point_label(int index);
// "x y z w" of one stored point, without the line end.
std::string format_point_fields(const HomogeneousPoint& point);

// Replaces the contents of `file_name` by `text` as files/text_file.h
// describes (a refused or failed write leaves the old file as it was); false
// with *reason "<step> (<cause>)".
bool write_point_file_text(const char* file_name, const std::string& text, std::string* reason);
// Reads the whole of `file_name`, a regular file, without ever waiting on a
// FIFO or a device; false with *reason "<step> (<cause>)".
bool read_point_file_text(const char* file_name, std::string* text, std::string* reason);
// "<point_file_name>: <action>: <reason>" as one line on standard error.
void report_point_file_refusal(const char* action, const std::string& reason);
