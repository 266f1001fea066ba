#include "bspline/point_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "editor/dispatcher.h"
#include "editor/point_file.h"
#include "editor/view.h"
#include "panel/glui.h"

namespace {

// Lower limit of "order:": a B-spline has at least degree 1.
constexpr int LOWEST_ORDER = 2;

void save_points_bspline() {
  const std::string text = format_point_file_bspline(points, multiplicities, point_count);
  // A store that its own file could not bring back is not written over a
  // good file.
  BsplinePointFileContents check;
  std::string reason;
  std::istringstream written(text);
  if (!parse_point_file_bspline(written, &check, &reason) ||
      !write_file_atomically(point_file_name, text, &reason)) {
    report_point_file_refusal("not saved", reason);
  }
}

void load_points_bspline(int order_cap) {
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
  BsplinePointFileContents contents;
  std::string reason;
  if (!parse_point_file_bspline(in, &contents, &reason)) {
    report_point_file_refusal("not loaded", reason);
    return;
  }
  replace_points_and_order_limits(contents, order_cap);
}

}  // namespace

void replace_points_and_order_limits(const BsplinePointFileContents& contents, int order_cap) {
  std::copy(contents.multiplicities, contents.multiplicities + contents.plain.count,
            multiplicities);
  replace_points_and_reset_view(contents.plain);
  order_spinner->set_int_limits(LOWEST_ORDER, std::min(sum_multiplicities(), order_cap),
                                GLUI_LIMIT_CLAMP);
  recompute_knots = 1;
}

void load_or_save_points_bspline(int order_cap) {
  if (file_load != 0) {
    load_points_bspline(order_cap);
  } else {
    save_points_bspline();
  }
}

void restore_start_points() {
  const int saved = std::min(point_count, backup_count);
  std::copy(backup_points, backup_points + std::max(saved, 0), points);
  invalidate_display_lists();
  fit_view_to_points(points, point_count);
  reset_view();
}
