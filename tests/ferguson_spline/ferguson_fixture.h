// The Ferguson tests start their programs and read their frames with the
// editor's fixture; this header adds the Ferguson programs and the curve
// state they look at.
#pragma once

#include <GL/glu.h>
#include <gtest/gtest.h>

#include "apps/ferguson_spline_early/ferguson_early_program.h"
#include "curves/curves_state.h"
#include "tests/editor/editor_fixture.h"
