/*
 * Converts between the point file's text and stored points, and reports why a text is refused.
 * Reading goes field by field; the first failure sets the reason and returns false, which the
 * callers pass up. The text holds plain coordinates and a weight, the store holds coordinates
 * multiplied by the weight. Both directions meet in point_loads_back, which prints a point and
 * reads it again before it is accepted.
 */
#include "editor/point_file_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "editor/homogeneous.h"
#include "files/text_file.h"

namespace {

// Magnitude at which a whole-number field stops growing; far above every
// limit of the file, far below the range of int.
constexpr long long INT_FIELD_SATURATION = 1000000000;

enum class FieldRead { found, missing, too_long };

// The blanks of formatted input in the C locale.
bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Works on the stream's buffer directly, so the stream's own state flags are not set and callers
// must go by the result. The blank that ends a field stays unread.
FieldRead next_field(std::istream& in, std::string* field) {
  field->clear();
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return FieldRead::missing;
  int c = buffer->sgetc();
  while (c != EOF && is_blank(c)) c = buffer->snextc();
  while (c != EOF && !is_blank(c)) {
    // Checked before the character is added, so a long run without blanks cannot grow the string
    // past the limit.
    if (field->size() >= static_cast<size_t>(POINT_FILE_MAX_FIELD_LENGTH)) {
      return FieldRead::too_long;
    }
    field->push_back(static_cast<char>(c));
    c = buffer->snextc();
  }
  return field->empty() ? FieldRead::missing : FieldRead::found;
}

// Reads the next field for `what`; on failure sets the reason.
bool next_named_field(std::istream& in, const std::string& what, std::string* field,
                      std::string* reason) {
  switch (next_field(in, field)) {
    case FieldRead::found:
      return true;
    case FieldRead::missing:
      *reason = what + " missing";
      return false;
    case FieldRead::too_long:
      break;
  }
  *reason = what + " is not a number";
  return false;
}

// An optional sign and at least one digit, nothing else.
bool parse_whole_number(const std::string& field, int* value) {
  // The field is never empty here, since next_named_field refuses that. A lone sign leaves no
  // digits and is refused below.
  size_t at = (field[0] == '+' || field[0] == '-') ? 1 : 0;
  if (at == field.size()) return false;
  long long magnitude = 0;
  for (; at < field.size(); ++at) {
    if (field[at] < '0' || field[at] > '9') return false;
    // Capping at each digit keeps the product and the cast to int in range: 99999999999 ends as
    // 1000000000, which a limit check can still refuse.
    magnitude = std::min(magnitude * 10 + (field[at] - '0'), INT_FIELD_SATURATION);
  }
  *value = static_cast<int>(field[0] == '-' ? -magnitude : magnitude);
  return true;
}

bool read_float_field(std::istream& in, const std::string& what, float* value,
                      std::string* reason) {
  std::string field;
  if (!next_named_field(in, what, &field, reason)) return false;
  char* end = nullptr;
  const float parsed = std::strtof(field.c_str(), &end);
  // The whole field must be used up: "1.5abc" stops at the a and is refused.
  if (end != field.c_str() + field.size()) {
    *reason = what + " is not a number";
    return false;
  }
  // strtof accepts "inf" and "nan" and turns 1e39 into infinity; all three end here.
  if (!std::isfinite(parsed)) {
    *reason = what + " is not finite";
    return false;
  }
  *value = parsed;
  return true;
}

// Formats twice, first to measure and then to write, and needs a second va_list because the first
// is used up. "%d\n" with 12 measures 3, gets 4 characters with the terminator, and is cut back to
// 3.
std::string formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  text.resize(text.size() - 1);
  return text;
}

}  // namespace

std::string point_label(int index) { return "point " + std::to_string(index + 1); }

bool read_int_field(std::istream& in, const std::string& what, int* value, std::string* reason) {
  std::string field;
  if (!next_named_field(in, what, &field, reason)) return false;
  if (!parse_whole_number(field, value)) {
    *reason = what + " is not a whole number";
    return false;
  }
  return true;
}

// The range check protects the points array that parse_point_file fills. After a refusal *count
// may hold the refused value.
bool read_point_count(std::istream& in, int* count, std::string* reason) {
  if (!read_int_field(in, "count", count, reason)) return false;
  if (*count < 0) {
    *reason = "count is negative";
    return false;
  }
  if (*count > POINT_CAPACITY) {
    *reason = "count is above " + std::to_string(POINT_CAPACITY);
    return false;
  }
  return true;
}

namespace {

// The point a line's four fields give, before it is asked to load back.
bool read_fields_as_stored(std::istream& in, const std::string& label, HomogeneousPoint* point,
                           std::string* reason) {
  float x, y, z, w;
  // The || chain fixes the field order and stops at the first bad field, whose reason is kept.
  if (!read_float_field(in, label + "x", &x, reason) ||
      !read_float_field(in, label + "y", &y, reason) ||
      !read_float_field(in, label + "z", &z, reason) ||
      !read_float_field(in, label + "weight", &w, reason)) {
    return false;
  }
  // The weight is the divisor when the point is printed. The absolute value lets negative weights
  // through.
  if (std::fabs(w) < POINT_FILE_SMALLEST_WEIGHT) {
    *reason = label + "weight prints as 0.000000";
    return false;
  }
  if (!make_homogeneous_point(x, y, z, w, point)) {
    *reason = label + "coordinate times weight is out of range";
    return false;
  }
  return true;
}

}  // namespace

bool point_loads_back(const HomogeneousPoint& point) {
  std::istringstream line(format_point_fields(point));
  HomogeneousPoint again;
  std::string ignored;
  // Calls the inner reader, since read_point_fields would call this function again without end.
  return read_fields_as_stored(line, "", &again, &ignored);
}

bool make_savable_point(float x, float y, float z, float w, HomogeneousPoint* out) {
  // Built in a local, so *out keeps its value on failure.
  HomogeneousPoint made;
  if (!make_homogeneous_point(x, y, z, w, &made) || !point_loads_back(made)) return false;
  *out = made;
  return true;
}

// A point within a float's range whose quotients, rounded to six decimals
// and back to floats, leave that range again (x·w at the top of it, w above
// 1) is refused here, so that every loaded store can be saved and loaded
// back.
bool read_point_fields(std::istream& in, int index, HomogeneousPoint* point,
                       std::string* reason) {
  const std::string label = point_label(index) + ": ";
  if (!read_fields_as_stored(in, label, point, reason)) return false;
  if (!point_loads_back(*point)) {
    *reason = label + "coordinate would be saved out of range";
    return false;
  }
  return true;
}

// On failure the contents may be partly filled, so use them only after true. Text behind the last
// counted point is not read.
bool parse_point_file(std::istream& in, PointFileContents* contents, std::string* reason) {
  if (!read_point_count(in, &contents->count, reason)) return false;
  for (int i = 0; i < contents->count; ++i) {
    if (!read_point_fields(in, i, &contents->points[i], reason)) return false;
  }
  return true;
}

std::string format_point_fields(const HomogeneousPoint& point) {
  const double w = point.w;
  // Divides in double, so a quotient beyond float range still prints as a number. A stored (6, 4,
  // 2, 2) prints as 3.000000 2.000000 1.000000 2.000000.
  return formatted("%f %f %f %f", point.xw / w, point.yw / w, point.zw / w, w);
}

// An empty store gives the single line "0", which loads back as no points.
std::string format_point_file(const HomogeneousPoint* store, int count) {
  std::string text = formatted("%d\n", count);
  for (int i = 0; i < std::min(count, POINT_CAPACITY); ++i) {
    text += format_point_fields(store[i]) + "\n";
  }
  return text;
}

bool write_point_file_text(const char* file_name, const std::string& text, std::string* reason) {
  FileFailure failure;
  if (replace_text_file(file_name, text, &failure)) return true;
  *reason = describe_file_failure(failure);
  return false;
}

bool read_point_file_text(const char* file_name, std::string* text, std::string* reason) {
  FileFailure failure;
  if (read_text_file(file_name, text, &failure)) return true;
  *reason = describe_file_failure(failure);
  return false;
}

void report_point_file_refusal(const char* action, const std::string& reason) {
  // After the file name a line reads, for example, "not loaded: point 3: x missing".
  std::fprintf(stderr, "%s: %s: %s\n", point_file_name, action, reason.c_str());
}
