#!/usr/bin/env bash
# A user clicks four points into ferguson_spline, ticks "Ferguson spline"
# and chooses "clamped" for the first point: the curve shows in its colour
# and the first handle stands at P_0 + P_1 - P_2. Escape does not end the
# program.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> Ferguson spline"
[ "$(cat stdout.txt)" = "GLUI version: 2.36" ] || fail "start-up line: $(cat stdout.txt)"

curve_color="255 25 51"    # (1, 0.1, 0.2)
handle_color="255 0 255"   # (1, 0, 1)
point_color="227 120 28"   # (0.89, 0.47, 0.109)
# The program starts in "specify": the clicks add the points.
clicks=("150 350" "250 150" "350 250" "480 130")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot points.png
for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel points.png $at) $point_color || fail "no point at $at: $(pixel points.png $at)"
done
[ "$(count_color points.png 0 0 560 480 $curve_color)" -eq 0 ] || fail "curve before it was ticked"

click 1 582 113   # "Ferguson spline" in DISPLAY
screenshot curve.png
[ "$(count_color curve.png 0 0 560 480 $curve_color)" -ge 300 ] || fail "no curve"
[ "$(count_color curve.png 0 0 560 480 $handle_color)" -eq 0 ] || fail "a handle under natural ends"

click 1 582 334   # "clamped" under "first point"
screenshot clamped.png
# The handle point (size 5) at P_0 + P_1 - P_2 = (50, 250), its line from P_0.
[ "$(count_color clamped.png 47 247 7 7 $handle_color)" -ge 20 ] ||
  fail "no handle at (50, 250): $(count_color clamped.png 47 247 7 7 $handle_color)"
[ "$(count_color clamped.png 95 295 11 11 $handle_color)" -ge 3 ] || fail "no handle line"
[ "$(count_color clamped.png 0 0 560 480 $curve_color)" -ge 300 ] || fail "curve gone"
region="560x480+$WIN_X+$WIN_Y"
changed=$(compare -metric AE "curve.png[$region]" "clamped.png[$region]" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "the clamped end did not change the drawing"

xdotool key --window "$WINDOW" Escape
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Escape ended the program"
echo "ferguson handle: ok"
