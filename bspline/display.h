// The B-spline family's display: the frame hooks that keep the
// multiplicities, the order's limits and the knot vector in step with the
// stored points, and the block that expands the control polygon, rebuilds
// the knot vector on request and draws the curve and the knot marks.
#pragma once

#include "editor/frame.h"

// Display lists of the block.
constexpr int LIST_CURVE = 2;
constexpr int LIST_MARK_NODES = 5;

// What the three programs do differently in the display and the dispatcher.
struct BsplineVariant {
  int no_manipulation_mode;    // the last button of the manipulation group
  int order_cap_after_delete;  // upper limit of "order:" after a delete, at most
  bool has_weight_mode;        // "set weight" and "weight:" exist
};

// The variant the frame hooks serve; each program's start-up sets it.
extern const BsplineVariant* active_bspline_variant;

// The family's frame: white polygon, the add limit on the multiplicity sum,
// weights kept by drags, "W:" filled by picks, and the B-spline block.
FrameDescription make_bspline_frame(const BsplineVariant& variant, void (*axes)(float s),
                                    CadlWriter writer);


// --- Upkeep shared with the dispatcher ---------------------------------------
// Removes the multiplicity of the point just removed at `index` (point_count
// already counts one less): the following multiplicities move down by one.
void remove_multiplicity(int index);
// "order:" limits 2 .. min(multiplicity sum, cap) after a delete.
void limit_order_after_delete(int cap);
