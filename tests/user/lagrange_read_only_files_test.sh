#!/usr/bin/env bash
# A user without root keeps a read-only "Bezier_curve" and a read-only
# "kep.cdl" in a folder of their own (which would take new files) beside
# lagrange_interpolation, clicks three points and presses "save points" and
# "export CADL" in the FILE rollout: each is refused with its one line on
# standard error, and both files keep their text and their mode. Once the
# user makes "Bezier_curve" writable, the same button saves.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

# Root may write a read-only file, so the program runs as nobody, who owns
# the folder and the files; a suite run without root runs it as itself.
if [ "$(id -u)" = 0 ]; then
  owner=65534:65534
  printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "%s"\n' \
    "$binary" >as_user
else
  owner=$(id -u):$(id -g)
  printf '#!/bin/sh\nexec "%s"\n' "$binary" >as_user
fi
chmod 755 as_user
old_points=$'1\n9.000000 8.000000 7.000000 1.000000'
old_drawing=$'SET VIEW,1\nAUTO -1\nREDRAW -1'
printf '%s\n' "$old_points" >Bezier_curve
printf '%s\n' "$old_drawing" >kep.cdl
chown "$owner" . Bezier_curve kep.cdl
chmod 444 Bezier_curve kep.cdl

start_program ./as_user "<P&Q mod.> Lagrange interpolation"
[ "$(ps -o user= -p "$PROGRAM_PID")" = "$(id -un "${owner%%:*}")" ] || fail "not run as the user"
point_color="227 120 28"
for at in "100 300" "260 120" "450 330"; do click 1 $at; done
wait_for_screen clicked.png has_color 60 0 0 540 470 $point_color || fail "no points clicked"

click 1 600 340  # opens "FILE"
wait_for_screen rollout.png lagrange_file_rollout_open || fail "the FILE rollout does not open"
click 1 620 357  # "save points"
wait_until has_line stderr.txt "Bezier_curve: not saved: cannot open (Permission denied)" ||
  fail "no refusal of the save: $(cat stderr.txt)"
click 1 738 357  # "export CADL"
wait_until has_line stderr.txt 'CADL export: cannot write "kep.cdl": Permission denied' ||
  fail "no refusal of the export: $(cat stderr.txt)"

[ "$(cat Bezier_curve)" = "$old_points" ] || fail "Bezier_curve changed: $(cat Bezier_curve)"
[ "$(cat kep.cdl)" = "$old_drawing" ] || fail "kep.cdl changed"
[ "$(stat -c %a Bezier_curve) $(stat -c %a kep.cdl)" = "444 444" ] || fail "modes changed"
# The screenshots are the test's own.
[ "$(ls | grep -v '\.png$')" = "$(printf '%s\n' Bezier_curve as_user kep.cdl stderr.txt stdout.txt)" ] ||
  fail "the folder holds more: $(ls)"
[ "$(wc -l <stderr.txt)" -eq 2 ] || fail "more than the two lines: $(cat stderr.txt)"

chmod 644 Bezier_curve
writable=$(file_stamp Bezier_curve)
click 1 620 357  # "save points" again
wait_for_file_rewritten Bezier_curve "$writable" point_file_complete ||
  fail "the writable file was not saved: $(cat Bezier_curve)"
[ "$(head -n 1 Bezier_curve)" = 3 ] || fail "not the three points saved: $(cat Bezier_curve)"
[ "$(stat -c %a Bezier_curve)" = 644 ] || fail "the saved file's mode: $(stat -c %a Bezier_curve)"
[ "$(cat stdout.txt)" = "GLUI version: 2.36" ] || fail "standard output: $(cat stdout.txt)"
echo "lagrange read-only files: ok"
