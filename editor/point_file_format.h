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

// "%f" prints a weight smaller in magnitude as 0.000000, which no load could
// divide by, so a load refuses it. No float lies exactly at the bound, so
// a float weight prints as a non-zero number exactly when it is not below.
constexpr double POINT_FILE_SMALLEST_WEIGHT = 5e-7;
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
// (x·w, y·w, z·w, w), each product stored in single precision. Refused
// unless the kept point loads back once saved (see point_loads_back).
bool read_point_fields(std::istream& in, int index, HomogeneousPoint* point,
                       std::string* reason);
// Whether the line a save writes for `point` loads again: its weight prints
// as a non-zero number, and its quotients as printed read back as floats
// whose products with the weight fit a float. Every way into the store
// takes only such points, so a save never writes what a load refuses.
bool point_loads_back(const HomogeneousPoint& point);
// make_homogeneous_point for a point that enters the store: false, and
// *out untouched, unless the point also loads back once saved.
bool make_savable_point(float x, float y, float z, float w, HomogeneousPoint* out);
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
