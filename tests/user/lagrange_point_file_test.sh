#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation, saves them from
# the FILE rollout, deletes them all, and loads them back: the points show
# again and a second save writes the same file.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
point_color="227 120 28"
click_points points.png "$point_color" "100 300" "260 120" "450 330"
send_click 1 600 340  # opens "FILE"
# "Reset view" and "Quit" move down below the rollout's buttons.
wait_for_screen file_open.png differs_from points.png 560 350 240 70 || fail "FILE did not open"
send_click 1 620 357  # "save points"
wait_for_file_complete Bezier_curve point_file_complete || fail "no complete Bezier_curve: $(ls -l)"
[ "$(head -n 1 Bezier_curve)" = 3 ] || fail "saved: $(cat Bezier_curve)"
cp Bezier_curve first_save
saved=$(file_stamp Bezier_curve)

send_click 1 582 254  # "delete" mode
wait_for_mark delete_mode.png 582 254 || fail "\"delete\" is not shown chosen"
send_click 1 600 323  # opens "delete", which moves "FILE" down by three rows
wait_for_screen delete_open.png differs_from delete_mode.png 560 335 240 90 ||
  fail "the \"delete\" rollout did not open"
send_click 1 600 357  # "all"
emptied() { marked "$1" 592 357 && lacks_color "$1" 0 0 540 470 $point_color; }
wait_for_screen emptied.png emptied || fail "points left after \"all\""

send_click 1 620 425  # "load points"
wait_for_screen loaded.png has_color 60 0 0 540 470 $point_color || fail "no points after the load"
send_click 1 620 408  # "save points" again
wait_for_file_rewritten Bezier_curve "$saved" point_file_complete || fail "the second save wrote nothing"
cmp -s Bezier_curve first_save || fail "the second save differs: $(cat Bezier_curve)"
echo "lagrange point file: ok"
