#!/usr/bin/env bash
# FIFOs stand at the file names beside lagrange_interpolation: "load points"
# and "save points" with a FIFO named "Bezier_curve" are refused with one
# line each and the program goes on responding (a click then adds a point
# that shows); "export CADL" with a FIFO planted at "kep.cdl.tmp" writes
# "kep.cdl" and leaves the FIFO alone.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

# poll_until SECONDS COMMAND...: true as soon as COMMAND succeeds, false
# when it has not within SECONDS.
poll_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
has_line() { grep -qxF "$1" stderr.txt; }
# The FILE rollout is open once its "export CADL" button shows (where the
# closed panel shows its background).
rollout_open() {
  screenshot rollout.png
  near $(pixel rollout.png 695 357) 35 69 109
}
point_color="227 120 28"
points_shown() {
  screenshot shown.png
  [ "$(count_color shown.png 0 0 540 470 $point_color)" -ge "$1" ]
}

mkfifo Bezier_curve kep.cdl.tmp
start_program "$binary" "<P&Q mod.> Lagrange interpolation"
click 1 600 340  # opens "FILE"
poll_until 30 rollout_open || fail "the FILE rollout does not open"
click 1 620 374  # "load points"
poll_until 30 has_line "Bezier_curve: not loaded: cannot open (not a regular file)" ||
  fail "no refusal of the load: $(cat stderr.txt)"

click 1 260 120  # a point, in "specify"
poll_until 30 points_shown 20 || fail "the program does not respond after the load"
click 1 450 330
poll_until 30 points_shown 40 || fail "the second point does not show"

click 1 620 357  # "save points"
poll_until 30 has_line "Bezier_curve: not saved: cannot open (not a regular file)" ||
  fail "no refusal of the save: $(cat stderr.txt)"
[ -p Bezier_curve ] || fail "Bezier_curve is no FIFO any more"

click 1 738 357  # "export CADL"
complete() { [ "$(tail -n 1 kep.cdl 2>/dev/null)" = "REDRAW -1" ]; }
poll_until 30 complete || fail "no complete kep.cdl"
[ "$(grep -c '^line ' kep.cdl)" -eq 6 ] || fail "not the two points' crosses: $(grep -c '^line ' kep.cdl)"
[ -p kep.cdl.tmp ] || fail "kep.cdl.tmp is no FIFO any more"
[ "$(wc -l <stderr.txt)" -eq 2 ] || fail "more than the two lines: $(cat stderr.txt)"
[ "$(cat stdout.txt)" = "GLUI version: 2.36" ] || fail "standard output: $(cat stdout.txt)"
echo "lagrange FIFO files: ok"
