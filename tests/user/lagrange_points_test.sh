#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation, then right-clicks:
# the points show in the point colour where they were clicked, the panel
# switches to "no manipulation", and a further click adds nothing.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
wait_until holds stdout.txt "GLUI version: 2.36" || fail "start-up line: $(cat stdout.txt)"
[ "$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')" = "800x600" ] ||
  fail "window size"

point_color="227 120 28"  # (0.89, 0.47, 0.109)
axis_color="255 0 0"
clicks=("120 150" "260 300" "400 180")
click_points before.png "$point_color" "${clicks[@]}"
send_click 3 300 250
wait_for_mark after.png 582 270 || fail "the right click did not choose \"no manipulation\""
send_click 1 200 350
# The click reached the program before the tick of "axes" did, so once the
# axes show, any point that click added shows too.
send_click 1 582 62  # "axes"
wait_for_screen later.png has_color 20 0 0 540 470 $axis_color || fail "no axes"

for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel later.png $at) $point_color || fail "no point at $at: $(pixel later.png $at)"
done
[ "$(count_color later.png 190 340 21 21 $point_color)" -eq 0 ] ||
  fail "a click in \"no manipulation\" added a point"
[ "$(count_color before.png 0 0 500 420 $point_color)" -ge 45 ] || fail "points too small"
# The right click changed the panel (the radio group now shows
# "no manipulation"); the drawing area itself did not change.
differs_from before.png after.png 500 0 300 600 || fail "the panel did not change on the right click"
differs_from before.png after.png 0 0 500 420 && fail "the right click changed the drawing"

# Escape ends this program (the Ferguson programs' test relies on the same
# way of sending keys).
key_ends_program 450 400 Escape || fail "Escape did not end the program"
echo "lagrange points: ok"
