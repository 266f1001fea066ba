#include "editor/point_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/dispatcher.h"
#include "editor/view.h"

namespace {

void save_points() {
  const std::string text = format_point_file(points, point_count);
  // A store that its own file could not bring back (a weight that "%f"
  // prints as 0, a non-finite quotient) is not written over a good file.
  PointFileContents check;
  std::string reason;
  std::istringstream written(text);
  if (!parse_point_file(written, &check, &reason) ||
      !write_file_atomically(point_file_name, text, &reason)) {
    report_point_file_refusal("not saved", reason);
  }
}

void load_points() {
  std::error_code ignored;
  if (std::filesystem::is_directory(point_file_name, ignored)) {
    report_point_file_refusal("not loaded", "cannot open (is a directory)");
    return;
  }
  std::ifstream in(point_file_name, std::ios::binary);
  if (!in) {
    report_point_file_refusal("not loaded",
                              std::string("cannot open (") + std::strerror(errno) + ")");
    return;
  }
  PointFileContents contents;
  std::string reason;
  if (!parse_point_file(in, &contents, &reason)) {
    report_point_file_refusal("not loaded", reason);
    return;
  }
  replace_points_and_reset_view(contents);
}

}  // namespace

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
    save_points();
  }
}
