#!/usr/bin/env bash
# A user clicks four points into ferguson_spline, ticks "Ferguson spline"
# and chooses "clamped" for the first point: the curve shows in its colour
# and the first handle stands at P_0 + P_1 - P_2. Neither Escape nor q nor
# Q ends the program (the barrier of the check is a tick of "axes").
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Ferguson spline"
wait_until holds stdout.txt "GLUI version: 2.36" || fail "start-up line: $(cat stdout.txt)"

curve_color="255 25 51"    # (1, 0.1, 0.2)
handle_color="255 0 255"   # (1, 0, 1)
point_color="227 120 28"   # (0.89, 0.47, 0.109)
# The program starts in "specify": the clicks add the points.
clicks=("150 350" "250 150" "350 250" "480 130")
click_points points.png "$point_color" "${clicks[@]}"
for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel points.png $at) $point_color || fail "no point at $at: $(pixel points.png $at)"
done
[ "$(count_color points.png 0 0 560 480 $curve_color)" -eq 0 ] || fail "curve before it was ticked"

send_click 1 582 113   # "Ferguson spline" in DISPLAY
wait_for_screen curve.png has_color 300 0 0 560 480 $curve_color || fail "no curve"
[ "$(count_color curve.png 0 0 560 480 $handle_color)" -eq 0 ] || fail "a handle under natural ends"

send_click 1 582 334   # "clamped" under "first point"
# The handle point (size 5) at P_0 + P_1 - P_2 = (50, 250), its line from P_0.
# The radio button shows its dot a panel frame after the drawing may have
# changed: the wait takes both.
clamped_shown() { has_color "$1" 20 47 247 7 7 $handle_color && marked "$1" 582 334; }
wait_for_screen clamped.png clamped_shown ||
  fail "no handle at (50, 250) ($(count_color clamped.png 47 247 7 7 $handle_color) pixels) or \"clamped\" not shown chosen"
[ "$(count_color clamped.png 95 295 11 11 $handle_color)" -ge 3 ] || fail "no handle line"
[ "$(count_color clamped.png 0 0 560 480 $curve_color)" -ge 300 ] || fail "curve gone"
differs_from curve.png clamped.png 0 0 560 480 || fail "the clamped end did not change the drawing"

keys_keep_program 500 450 582 62 Escape q Q || fail "a key ended the program"
echo "ferguson handle: ok"
