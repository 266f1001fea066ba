/*
 * Passes the command line to main_overhauser and returns its exit status.
 */
#include "apps/overhauser_spline/overhauser_program.h"

int main(int argc, char** argv) { return main_overhauser(argc, argv); }
