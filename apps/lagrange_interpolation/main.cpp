/*
 * Passes the command line to main_lagrange and returns its exit status.
 */
#include "apps/lagrange_interpolation/lagrange_program.h"

int main(int argc, char** argv) { return main_lagrange(argc, argv); }
