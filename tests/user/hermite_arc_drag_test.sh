#!/usr/bin/env bash
# A user drags the tip of hermite_arc's start tangent with the mouse: the
# yellow tip lands at the release. Ticking "Bezier arc" draws the magenta
# Bezier form, and unticking "Hermite arc" leaves it alone on the arc.
# q ends the program.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Hermite arc"
arc_color="0 204 230"  # (0, 0.8, 0.9019608)
tip_color="255 255 0"
bezier_color="255 0 255"
wait_for_screen start.png has_color 9 196 80 11 11 $tip_color || fail "no tip at its start place"
arc_before=$(count_color start.png 0 0 540 470 $arc_color)
[ "$arc_before" -ge 200 ] || fail "only $arc_before arc pixels at start"

# Press on the tip (-1, 3), drag it, release: the start mode is "reposition".
# The program takes the events in the order they were sent, so the press
# picks the tip before the motion moves it.
xdotool mousemove --sync $((WIN_X + 201)) $((WIN_Y + 85)) mousedown 1
xdotool mousemove --sync $((WIN_X + 250)) $((WIN_Y + 70))
xdotool mousemove --sync $((WIN_X + 300)) $((WIN_Y + 60))
xdotool mouseup 1
wait_for_screen dragged.png has_color 9 295 55 11 11 $tip_color || fail "the tip is not at the release"
[ "$(count_color dragged.png 196 80 11 11 $tip_color)" -eq 0 ] || fail "the tip stayed where it was"
arc_after=$(count_color dragged.png 0 0 540 470 $arc_color)
[ "$arc_after" -ge 120 ] || fail "only $arc_after arc pixels after the drag"

send_click 1 581 96  # "Bezier arc"
wait_for_screen bezier_too.png has_color 120 0 0 540 470 $bezier_color ||
  fail "only $(count_color bezier_too.png 0 0 540 470 $bezier_color) Bezier pixels"
send_click 1 581 79  # "Hermite arc", unticked
# The checkbox shows its new state before the drawing follows: the wait
# takes both.
arc_gone() { unmarked "$1" 581 79 && lacks_color "$1" 0 0 540 470 $arc_color; }
wait_for_screen bezier.png arc_gone || fail "the Hermite arc is still drawn"
bezier=$(count_color bezier.png 0 0 540 470 $bezier_color)
[ "$bezier" -ge 120 ] || fail "only $bezier Bezier pixels"
key_ends_program 500 450 q || fail "q did not end the program"
echo "hermite arc drag: ok ($arc_after arc, $bezier Bezier pixels)"
