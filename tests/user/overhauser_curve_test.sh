#!/usr/bin/env bash
# A user clicks four points into overhauser_spline and ticks "Overhauser
# spline", then "Bessel parabola": the red curve shows through the points,
# then the parabolas in their two colours. q ends the program.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Overhauser spline"
curve_color="255 0 0"
even_color="0 255 128"  # (0, 1, 0.5)
odd_color="0 204 255"   # (0, 0.8, 1)
point_color="227 120 28"
clicks=("120 400" "260 180" "420 330" "600 150")
click_points unticked.png "$point_color" "${clicks[@]}"
[ "$(count_color unticked.png 0 0 740 660 $curve_color)" -eq 0 ] || fail "a curve before the tick"

send_click 1 781 96  # "Overhauser spline"
wait_for_screen curve.png has_color 400 0 0 740 660 $curve_color ||
  fail "only $(count_color curve.png 0 0 740 660 $curve_color) curve pixels"
total=$(count_color curve.png 0 0 740 660 $curve_color)
[ "$total" -ge 400 ] || fail "only $total curve pixels"
for at in "${clicks[@]}"; do
  read -r x y <<<"$at"
  near=$(count_color curve.png $((x - 6)) $((y - 6)) 13 13 $curve_color)
  [ "$near" -ge 2 ] || fail "the curve misses the point at $at"
done
[ "$(count_color curve.png 0 0 740 660 $even_color)" -eq 0 ] || fail "parabolas before their tick"

send_click 1 781 113  # "Bessel parabola"
wait_for_screen parabolas.png has_color 150 0 0 740 660 $even_color ||
  fail "only $(count_color parabolas.png 0 0 740 660 $even_color) pixels of the first parabola"
even=$(count_color parabolas.png 0 0 740 660 $even_color)
odd=$(count_color parabolas.png 0 0 740 660 $odd_color)
[ "$even" -ge 150 ] || fail "only $even pixels of the first parabola"
[ "$odd" -ge 150 ] || fail "only $odd pixels of the second parabola"
key_ends_program 700 600 q || fail "q did not end the program"
echo "overhauser curve: ok ($total curve, $even + $odd parabola pixels)"
