#!/usr/bin/env bash
# A user clicks five control points into nurbs_curve, ticks "NURBS curve"
# and types order 4: the curve shows, starts and ends at the end points,
# and with order 4 no longer passes through the inner points.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
# KEEP_SCREENSHOTS=DIR keeps the screenshots for looking at them.
keep() { [ -z "${KEEP_SCREENSHOTS:-}" ] || cp "$work"/*.png "$KEEP_SCREENSHOTS"/ 2>/dev/null || true; }
trap 'keep; stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> NURBS curve"
curve_color="0 147 221"  # (0, 0.5764706, 0.8666667)
point_color="227 120 28" # (0.89, 0.47, 0.109)
clicks=("80 380" "180 120" "280 330" "380 100" "470 360")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot points.png
[ "$(count_color points.png 0 0 540 470 $point_color)" -ge 100 ] || fail "the five points are not drawn"
[ "$(count_color points.png 0 0 540 470 $curve_color)" -eq 0 ] || fail "a curve before the tick"

click 1 581 114  # the "NURBS curve" checkbox
screenshot order2.png
total=$(count_color order2.png 0 0 540 470 $curve_color)
[ "$total" -ge 500 ] || fail "only $total curve pixels at order 2"
read -r x y <<<"${clicks[2]}"
[ "$(count_color order2.png $((x - 6)) $((y - 6)) 13 13 $curve_color)" -ge 2 ] ||
  fail "order 2 misses the middle point"

click 1 744 203  # the field of "order:"
xdotool type --delay 30 "4"
xdotool key Return
sleep 0.5
screenshot order4.png
total=$(count_color order4.png 0 0 540 470 $curve_color)
[ "$total" -ge 300 ] || fail "only $total curve pixels at order 4"
for end in 0 4; do
  read -r x y <<<"${clicks[$end]}"
  [ "$(count_color order4.png $((x - 6)) $((y - 6)) 13 13 $curve_color)" -ge 2 ] ||
    fail "the clamped curve misses the end point ${clicks[$end]}"
done
for inner in 1 3; do
  read -r x y <<<"${clicks[$inner]}"
  [ "$(count_color order4.png $((x - 8)) $((y - 8)) 17 17 $curve_color)" -eq 0 ] ||
    fail "order 4 still passes through ${clicks[$inner]}"
done
echo "nurbs curve: ok ($total curve pixels at order 4)"
