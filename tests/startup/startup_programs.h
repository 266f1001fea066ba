// The start-up descriptions of every program.
#pragma once

#include "apps/lagrange_interpolation/lagrange_program.h"
