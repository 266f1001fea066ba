/*
 * Entry point that returns the B-spline curve program's exit status.
 */
#include "bspline/bspline_curve/bspline_program.h"

int main(int argc, char** argv) { return main_bspline(argc, argv); }
