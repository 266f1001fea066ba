/*
 * Moves the point store to and from the file named by point_file_name, in the direction file_load
 * selects. A load reads the text, parses it into a separate PointFileContents and only then
 * replaces the store, so a failure on the way returns with the old points in place.
 */
#include "editor/point_file.h"

#include <algorithm>
#include <sstream>

#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/view.h"

namespace {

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

void save_point_file_text(const std::string& text) {
  std::string reason;
  if (!write_point_file_text(point_file_name, text, &reason)) {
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
  cancel_pending_requests();
  invalidate_display_lists();
  // Needs the new points and count in place, as the fit is computed from them.
  fit_view_to_points(points, point_count);
  reset_view();
}

void load_or_save_points() {
  if (file_load != 0) {
    load_points();
  } else {
    save_point_file_text(format_point_file(points, point_count));
  }
}
