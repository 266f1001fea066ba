/*
 * Hands the command line to main_nurbs and returns its result.
 */
#include "bspline/nurbs_curve/nurbs_program.h"

int main(int argc, char** argv) { return main_nurbs(argc, argv); }
