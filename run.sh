#!/usr/bin/env bash
# Installs what is missing, builds (release) and starts one program.
# Usage: ./run.sh [PROGRAM]   (default ferguson_spline)
#        ./run.sh --list
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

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

# Ninja's lines of a build that has nothing to do.
NOTHING_BUILT='Re-checking globbed directories|^ninja: no work to do'

# build_quietly COMMAND...: runs a build step so that a build with nothing
# to do prints nothing: its other lines (a real build's progress, a
# failure's messages) go to standard error as they come, so standard output
# keeps only the program's version line. Returns the step's status.
build_quietly() {
  local status=0
  "$@" 2>&1 | awk -v skip="$NOTHING_BUILT" '$0 !~ skip { print; fflush() }' >&2 || status=$?
  return "$status"
}

# configure_quietly COMMAND...: runs a configure step silently; its output
# is shown (on standard error) only when it fails.
configure_quietly() {
  local output status=0
  output=$("$@" 2>&1) || status=$?
  [ "$status" -eq 0 ] || printf '%s\n' "$output" >&2
  return "$status"
}

# Sourced (by its test), the script only defines its functions.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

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
(cd "$here" && configure_quietly cmake --preset release) ||
  { echo "run.sh: configuring the build failed" >&2; exit 1; }
(cd "$here" && build_quietly cmake --build --preset release) ||
  { echo "run.sh: the build failed" >&2; exit 1; }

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
