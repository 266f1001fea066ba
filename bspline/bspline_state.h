// Global state of the B-spline family: the evaluation state that the
// kernel reads (set by its callers immediately before each call) and the
// display's own bookkeeping. The point store, the multiplicities and the
// live variables of the panel (order, knot type, "#knot", "value:",
// subdiv) live in editor/editor_state.h. Each line says who writes the name.
#pragma once

#include "editor/editor_state.h"

// Values of the "Set type" radio group.
enum KnotType {
  KNOT_CLAMPED_UNIFORM = 0,
  KNOT_UNCLAMPED_UNIFORM = 1,
};

// --- Evaluation state of the kernel ----------------------------------------

// The lowest order "order:" admits: a curve of straight segments.
constexpr int LOWEST_ORDER = 2;
extern HomogeneousPoint* eval_points;  // display, before each kernel call: the expanded polygon
extern int eval_point_count;           // display, before each kernel call: N
extern int eval_order;                 // display, before each kernel call: k
extern int knot_count;                 // display, before each kernel call: n = N + k
extern float* knots;                   // build_knot_vector allocates; display points it at panel_knots
extern int knot_index_low;             // build_knot_vector: lowest "#knot" index; -1 before the first build
extern int knot_index_high;            // build_knot_vector: highest "#knot" index; -1 before the first build

// --- Display state ---------------------------------------------------------
extern int expanded_count;                // display, every pass: sum of the multiplicities
extern HomogeneousPoint* expanded_points; // display, every pass: the expanded polygon
extern int recompute_knots;               // frame add/delete, dispatcher, point file set; rebuild clears
extern float* panel_knots;                // display's rebuild: the array "#knot" / "value:" edit
// The point count and order the current knot vector was built for; the
// display evaluates only while they match N and k. -1 before the first build.
extern int knots_built_point_count;       // display's rebuild
extern int knots_built_order;             // display's rebuild

// --- Start-up --------------------------------------------------------------
extern HomogeneousPoint* backup_points;   // start-up allocates and copies the start points; the start-point restore reads
extern int backup_count;                  // start-up: how many start points it copied; 0 until then
