/*
 * Process entry point that passes its arguments straight to main_ferguson_early.
 */
#include "apps/ferguson_spline_early/ferguson_early_program.h"

int main(int argc, char** argv) { return main_ferguson_early(argc, argv); }
