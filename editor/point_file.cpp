#include "editor/point_file.h"

#include <algorithm>
#include <sstream>

#include "editor/dispatcher.h"
#include "editor/view.h"

namespace {

bool loads_as_plain_file(std::istream& in, std::string* reason) {
  PointFileContents contents;
  return parse_point_file(in, &contents, reason);
}

void load_points() {
  std::istringstream in;
  if (!open_point_file(&in)) return;
  PointFileContents contents;
  std::string reason;
  if (!parse_point_file(in, &contents, &reason)) {
    report_point_file_refusal("not loaded", reason);
    return;
  }
  replace_points_and_reset_view(contents);
}

}  // namespace

void save_point_file_text(const std::string& text, PointFileCheck loads_back) {
  std::istringstream written(text);
  std::string reason;
  if (!loads_back(written, &reason) || !write_point_file_text(point_file_name, text, &reason)) {
    report_point_file_refusal("not saved", reason);
  }
}

bool open_point_file(std::istringstream* in) {
  std::string text, reason;
  if (!read_point_file_text(point_file_name, &text, &reason)) {
    report_point_file_refusal("not loaded", reason);
    return false;
  }
  in->str(text);
  return true;
}

void replace_points_and_reset_view(const PointFileContents& contents) {
  std::copy(contents.points, contents.points + contents.count, points);
  point_count = contents.count;
  invalidate_display_lists();
  fit_view_to_points(points, point_count);
  reset_view();
}

void load_or_save_points() {
  if (file_load != 0) {
    load_points();
  } else {
    save_point_file_text(format_point_file(points, point_count), loads_as_plain_file);
  }
}
