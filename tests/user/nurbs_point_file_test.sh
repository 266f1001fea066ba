#!/usr/bin/env bash
# A user clicks four points into nurbs_curve, saves them from the FILE
# rollout, deletes them all and loads them back: the points show again and
# a second save writes the same file, multiplicities included.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> NURBS curve"
point_color="227 120 28"
click_points points.png "$point_color" "100 300" "260 120" "450 330" "300 380"
send_click 1 600 523  # opens "FILE"
# "Reset view" moves down below the rollout's buttons.
wait_for_screen file_open.png differs_from points.png 560 533 240 67 || fail "FILE did not open"
send_click 1 620 540  # "save points"
wait_for_file_complete Bezier_curve point_file_complete || fail "no complete Bezier_curve: $(ls -l)"
[ "$(head -n 1 Bezier_curve)" = 4 ] || fail "saved: $(cat Bezier_curve)"
[ "$(awk 'NR > 1 { print NF }' Bezier_curve | sort -u)" = 5 ] || fail "no multiplicity field"
cp Bezier_curve first_save
saved=$(file_stamp Bezier_curve)

send_click 1 582 402  # "delete" mode
wait_for_mark delete_mode.png 582 402 || fail "\"delete\" is not shown chosen"
send_click 1 600 506  # opens "delete"
wait_for_screen delete_open.png differs_from delete_mode.png 560 516 240 84 ||
  fail "the \"delete\" rollout did not open"
send_click 1 600 540  # "all"
emptied() { marked "$1" 592 540 && lacks_color "$1" 0 0 540 470 $point_color; }
wait_for_screen emptied.png emptied || fail "points left after \"all\""
send_click 1 600 506  # closes "delete": "FILE" is back where it was
wait_for_screen delete_closed.png matches delete_mode.png 560 516 240 84 ||
  fail "the \"delete\" rollout did not close"

send_click 1 620 557  # "load points"
wait_for_screen loaded.png has_color 80 0 0 540 470 $point_color || fail "no points after the load"
send_click 1 620 540  # "save points" again
wait_for_file_rewritten Bezier_curve "$saved" point_file_complete || fail "the second save wrote nothing"
cmp -s Bezier_curve first_save || fail "the second save differs: $(cat Bezier_curve)"
echo "nurbs point file: ok"
