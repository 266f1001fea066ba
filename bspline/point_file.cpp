/*
 * Moves points and multiplicities between the store and a file, with file_load choosing the
 * direction, and puts the start points back. A load parses into a local object first, so a refused
 * file never reaches the store.
 */
#include "bspline/point_file.h"

#include <algorithm>
#include <sstream>

#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "editor/callbacks.h"
#include "editor/dispatcher.h"
#include "editor/point_file.h"
#include "editor/view.h"
#include "panel/glui.h"

namespace {

void replace_points_and_order_limits(const BsplinePointFileContents& contents, int order_cap) {
  std::copy(contents.multiplicities, contents.multiplicities + contents.plain.count,
            multiplicities);
  replace_points_and_reset_view(contents.plain);
  // The store is replaced first because the sum is taken over the new points. Multiplicities 1, 2,
  // 1 with a cap of 8 give the limits 2 .. 4, and an order of 6 is clamped to 4.
  order_spinner->set_int_limits(LOWEST_ORDER, std::min(sum_multiplicities(), order_cap),
                                GLUI_LIMIT_CLAMP);
  recompute_knots = 1;
}

void load_points_bspline(int order_cap) {
  std::istringstream in;
  if (!open_point_file(&in)) return;
  BsplinePointFileContents contents;
  std::string reason;
  if (!parse_point_file_bspline(in, &contents, &reason)) {
    report_point_file_refusal("not loaded", reason);
    return;
  }
  replace_points_and_order_limits(contents, order_cap);
}

}  // namespace

void load_or_save_points_bspline(int order_cap) {
  if (file_load != 0) {
    load_points_bspline(order_cap);
  } else {
    save_point_file_text(format_point_file_bspline(points, multiplicities, point_count));
  }
}

void restore_start_points() {
  // The smaller count keeps the copy within both the saved entries and the current points.
  const int saved = std::min(point_count, backup_count);
  std::copy(backup_points, backup_points + std::max(saved, 0), points);
  cancel_pending_requests();
  invalidate_display_lists();
  fit_view_to_points(points, point_count);
  reset_view();
}
