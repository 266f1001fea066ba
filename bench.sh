#!/usr/bin/env bash
# Installs what the benchmarks need (scipy among them), builds the release
# preset and runs the benchmarks, printing their figures. Benchmarks only
# measure: none asserts a time, and ./test.sh never runs them.
# Usage: ./bench.sh [STEP...]   run the named steps (default: all of them)
#        ./bench.sh --list
set -euo pipefail
cd "$(dirname "$0")"

bin_dir=build/release/bin
# scipy comes from Debian's python3-scipy, so use Debian's interpreter even
# when another python3 comes first on PATH.
python=/usr/bin/python3

# The steps in the order they run; each is a function bench_<name> below.
steps=(frame_time bspline_eval)

# Frame times of the programs' real display callbacks, on Mesa's software
# renderer under an X server of the benchmark's own; then how long the end
# of a drag takes to reach the screen, and what an idle program costs.
frame_programs=(lagrange_interpolation ferguson_spline nurbs_curve overhauser_spline
  overhauser_spline_early catmull_rom_spline hermite_arc)
drag_end_programs=(lagrange_interpolation overhauser_spline)
idle_programs=(lagrange_interpolation ferguson_spline ferguson_spline_early nurbs_curve
  bspline_curve bspline_curve_early overhauser_spline overhauser_spline_early
  catmull_rom_spline hermite_arc)
idle_seconds=3

machine() { echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

# Clock ticks of user and system time a process has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Run on the X server of with-xvfb.sh: starts the program, lets it settle,
# then prints the CPU it and the X server (with-xvfb.sh's Xvfb child) use
# per second of wall time while nobody touches it.
idle_cpu_of() {
  local program=$1 pid xvfb= child ticks_per_s p0 x0 p1 x1
  for child in $(cat "/proc/$PPID/task/$PPID/children"); do
    [ "$(cat "/proc/$child/comm" 2>/dev/null)" = Xvfb ] && xvfb=$child
  done
  "$bin_dir/$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  ticks_per_s=$(getconf CLK_TCK)
  p0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$xvfb")
  sleep "$idle_seconds"
  p1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$xvfb")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v hz="$ticks_per_s" -v s="$idle_seconds" -v n="$program" \
    'BEGIN { printf "%-26s idle CPU %6.1f %% of one core; its X server %6.1f %%\n", n, 100 * p / hz / s, 100 * x / hz / s }'
}

bench_frame_time() {
  echo "machine: $(machine)"
  for program in "${frame_programs[@]}"; do
    scripts/with-xvfb.sh "$bin_dir/bench_frame_time" "$program" | grep -v '^GLUI version'
  done
  for program in "${drag_end_programs[@]}"; do
    scripts/with-xvfb.sh "$bin_dir/bench_frame_time" --drag-end "$program" | grep -v '^GLUI version'
  done
  echo
  echo "Idle programs, start state, ${idle_seconds} s each ($(machine)):"
  export -f idle_cpu_of cpu_ticks
  export bin_dir idle_seconds
  for program in "${idle_programs[@]}"; do
    scripts/with-xvfb.sh bash -c 'idle_cpu_of "$1"' _ "$program"
  done
  echo "machine at the end: $(machine)"
}

# B-spline evaluation cost per curve point, and the same curves with scipy.
bench_bspline_eval() {
  local cases
  cases=$(mktemp -d)
  "$bin_dir/bench_bspline_eval" "$cases"
  echo
  "$python" bench/bspline_eval/compare_scipy.py "$cases"
  rm -rf "$cases"
}

if [ "${1:-}" = --list ]; then printf '%s\n' "${steps[@]}"; exit 0; fi
chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=("${steps[@]}")
for step in "${chosen[@]}"; do
  if ! declare -F "bench_$step" >/dev/null; then
    echo "bench.sh: unknown step '$step' (./bench.sh --list)" >&2
    exit 2
  fi
done

scripts/install-deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release

for step in "${chosen[@]}"; do
  echo "== $step"
  "bench_$step"
  echo
done
