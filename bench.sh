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
# renderer under an X server of the benchmark's own.
frame_programs=(lagrange_interpolation ferguson_spline nurbs_curve overhauser_spline
  overhauser_spline_early catmull_rom_spline hermite_arc)
bench_frame_time() {
  for program in "${frame_programs[@]}"; do
    scripts/with-xvfb.sh "$bin_dir/bench_frame_time" "$program" | grep -v '^GLUI version'
  done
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
