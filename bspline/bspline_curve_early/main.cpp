/*
 * Entry point that returns the early edition's exit status.
 */
#include "bspline/bspline_curve_early/bspline_early_program.h"

int main(int argc, char** argv) { return main_bspline_early(argc, argv); }
