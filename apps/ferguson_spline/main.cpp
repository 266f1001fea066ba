/*
 * Process entry point; main_ferguson's return value becomes the exit status.
 */
#include "apps/ferguson_spline/ferguson_program.h"

int main(int argc, char** argv) { return main_ferguson(argc, argv); }
