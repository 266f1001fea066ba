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
enter_scratch_folder

point_color="227 120 28"
mkfifo Bezier_curve kep.cdl.tmp
start_program "$binary" "<P&Q mod.> Lagrange interpolation"
click 1 600 340  # opens "FILE"
wait_for_screen rollout.png lagrange_file_rollout_open || fail "the FILE rollout does not open"
click 1 620 374  # "load points"
wait_until has_line stderr.txt "Bezier_curve: not loaded: cannot open (not a regular file)" ||
  fail "no refusal of the load: $(cat stderr.txt)"

click 1 260 120  # a point, in "specify"
wait_for_screen shown.png has_color 20 0 0 540 470 $point_color ||
  fail "the program does not respond after the load"
click 1 450 330
wait_for_screen shown.png has_color 40 0 0 540 470 $point_color ||
  fail "the second point does not show"

click 1 620 357  # "save points"
wait_until has_line stderr.txt "Bezier_curve: not saved: cannot open (not a regular file)" ||
  fail "no refusal of the save: $(cat stderr.txt)"
[ -p Bezier_curve ] || fail "Bezier_curve is no FIFO any more"

click 1 738 357  # "export CADL"
wait_for_file_complete kep.cdl cadl_complete || fail "no complete kep.cdl"
[ "$(grep -c '^line ' kep.cdl)" -eq 6 ] || fail "not the two points' crosses: $(grep -c '^line ' kep.cdl)"
[ -p kep.cdl.tmp ] || fail "kep.cdl.tmp is no FIFO any more"
[ "$(wc -l <stderr.txt)" -eq 2 ] || fail "more than the two lines: $(cat stderr.txt)"
[ "$(cat stdout.txt)" = "GLUI version: 2.36" ] || fail "standard output: $(cat stdout.txt)"
echo "lagrange FIFO files: ok"
