/*
 * Passes the command line to main_overhauser_early and returns its exit status.
 */
#include "apps/overhauser_spline_early/overhauser_early_program.h"

int main(int argc, char** argv) { return main_overhauser_early(argc, argv); }
