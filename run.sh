#!/usr/bin/env bash
# Installs what is missing, builds (release) and starts one program.
# Usage: ./run.sh [PROGRAM]   (default ferguson_spline)
#        ./run.sh --list
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

programs=(
  ferguson_spline ferguson_spline_early
  nurbs_curve bspline_curve bspline_curve_early
  overhauser_spline overhauser_spline_early
  lagrange_interpolation catmull_rom_spline hermite_arc
)
bin_dir=$here/build/release/bin

list_programs() {
  echo "Programs:"
  for p in "${programs[@]}"; do
    if [ -x "$bin_dir/$p" ]; then echo "  $p"; else echo "  $p (not built yet)"; fi
  done
}

if [ "${1:-}" = --list ]; then list_programs; exit 0; fi
program=${1:-ferguson_spline}

known=0
for p in "${programs[@]}"; do [ "$p" = "$program" ] && known=1; done
if [ $known -eq 0 ]; then
  echo "run.sh: unknown program '$program'" >&2
  list_programs >&2
  exit 2
fi

"$here/scripts/install-deps.sh"
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release)

if [ ! -x "$bin_dir/$program" ]; then
  echo "run.sh: '$program' is not built yet" >&2
  list_programs >&2
  exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no X display (DISPLAY is unset); to run without a desktop: scripts/with-xvfb.sh ./run.sh $program" >&2
  exit 2
fi
# The programs read and write their files in the working directory.
exec "$bin_dir/$program"
