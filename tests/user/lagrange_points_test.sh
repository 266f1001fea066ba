#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation, then right-clicks:
# the points show in the point colour where they were clicked, the panel
# switches to "no manipulation", and a further click adds nothing.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
[ "$(cat stdout.txt)" = "GLUI version: 2.36" ] || fail "start-up line: $(cat stdout.txt)"
[ "$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')" = "800x600" ] ||
  fail "window size"

point_color="227 120 28"  # (0.89, 0.47, 0.109)
clicks=("120 150" "260 300" "400 180")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot before.png
click 3 300 250
screenshot after.png
click 1 200 350
sleep 0.5
screenshot later.png

for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel later.png $at) $point_color || fail "no point at $at: $(pixel later.png $at)"
done
[ "$(count_color later.png 190 340 21 21 $point_color)" -eq 0 ] ||
  fail "a click in \"no manipulation\" added a point"
[ "$(count_color before.png 0 0 500 420 $point_color)" -ge 45 ] || fail "points too small"
# The right click changed the panel (the radio group now shows
# "no manipulation"); the drawing area itself did not change.
region="300x600+$((WIN_X + 500))+$WIN_Y"
panel_diff=$(compare -metric AE "before.png[$region]" "after.png[$region]" null: 2>&1 || true)
[ "${panel_diff%% *}" != 0 ] || fail "the panel did not change on the right click"
echo "lagrange points: ok"
