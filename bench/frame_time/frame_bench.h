// Frame-time benchmark: runs a program's real display callback in its real
// window and reports how long frames take.
#pragma once

#include <vector>

#include "editor/startup.h"

struct BenchCase {
  const char* label;
  int points;
  int subdiv;
  void (*prepare)();  // turns on what the case draws; may be null
  // Starts the drag of the "drag" figures (selection, drag index, origin);
  // null: the middle point.
  void (*start_drag)() = nullptr;
};

struct BenchProgram {
  const char* name;
  const ProgramDescription* program;
  std::vector<BenchCase> cases;
};

// Every program the benchmark knows; each program's cases live in a file
// of their own.
extern const BenchProgram lagrange_bench;
extern const BenchProgram nurbs_bench;
extern const BenchProgram ferguson_bench;
extern const BenchProgram overhauser_bench;
extern const BenchProgram overhauser_early_bench;
extern const BenchProgram catmull_rom_bench;
extern const BenchProgram hermite_arc_bench;
