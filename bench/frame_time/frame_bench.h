// Frame-time benchmark: runs a program's real display callback in its real
// window and reports how long frames take, where an edit frame's time goes,
// and how long the end of a drag takes to reach the screen.
#pragma once

#include <vector>

#include "editor/editor_state.h"
#include "editor/startup.h"

// The vertices of one glBegin/glEnd of a program's block, in emission order.
using Strip = std::vector<Vector3>;

// Which drags of the case the drag-end figure times: with "animate" on (the
// curve recomputed for every motion), and also with it off.
enum DragEnd { DRAG_END_NONE, DRAG_END_ANIMATED, DRAG_END_BOTH };

struct BenchCase {
  const char* label;
  int points;
  int subdiv;
  void (*prepare)();  // turns on what the case draws; may be null
  // Starts the drag of the "drag" figures (selection, drag index, origin);
  // null: the middle point.
  void (*start_drag)() = nullptr;
  // The block's curve maths alone, as an edit frame does it, on `threads`
  // threads: the strips its display lists receive. Null: no breakdown.
  std::vector<Strip> (*evaluate_block)(int threads) = nullptr;
  DragEnd drag_end = DRAG_END_NONE;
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
