/*
 * Defines the state that the family's kernel, display and dispatcher share.
 */
#include "bspline/bspline_state.h"

HomogeneousPoint* eval_points = nullptr;
int eval_point_count = 0;
int eval_order = 0;
int knot_count = 0;
float* knots = nullptr;
int knot_index_low = -1;
int knot_index_high = -1;

int expanded_count = 0;
HomogeneousPoint* expanded_points = nullptr;
int recompute_knots = 0;
float* panel_knots = nullptr;
// No real count or order equals -1, so nothing matches yet.
int knots_built_point_count = -1;
int knots_built_order = -1;

HomogeneousPoint* backup_points = nullptr;
int backup_count = 0;
