/*
 * Process entry point; all set-up and running happens behind main_hermite_arc.
 */
#include "apps/hermite_arc/hermite_arc_program.h"

int main(int argc, char** argv) { return main_hermite_arc(argc, argv); }
