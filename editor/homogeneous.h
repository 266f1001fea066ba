// Storing a Cartesian point with its weight.
#pragma once

#include "editor/editor_state.h"

// *out = (x·w, y·w, z·w, w), each product formed in double and stored as a
// float. False, and *out untouched, when a product does not fit a float:
// such a point could not be drawn.
bool make_homogeneous_point(float x, float y, float z, float w, HomogeneousPoint* out);

// Passes a stored point to OpenGL as a 4-component vertex. A negative
// weight goes as the negated quadruple, the same projective point: OpenGL
// clips every vertex with w < 0 away. Any other point goes unchanged.
void homogeneous_vertex(const HomogeneousPoint& p);
