/*
 * Process entry point, handing the command line to main_catmull_rom and returning its result.
 */
#include "apps/catmull_rom_spline/catmull_rom_program.h"

int main(int argc, char** argv) { return main_catmull_rom(argc, argv); }
