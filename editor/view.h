// View fitting and the coordinate axes.
#pragma once

#include "editor/editor_state.h"

// Start values of the fit's working box.
constexpr float FIT_BOX_START = 9000000.0f;
// Points whose weight is smaller in magnitude have no Cartesian position.
constexpr float FIT_WEIGHT_EPSILON = 1e-9f;

// Centres the view on the bounding box of the points (weights divided out)
// and sets view_radius to half its diagonal.
void fit_view_to_points(const HomogeneousPoint* fit_points, int count);

// The three axes of length s from the origin: x red, y green, z blue.
void draw_axes(float s);
// draw_axes with a red letter X beside the tip of the x axis.
void draw_axes_labelled(float s);
