#!/usr/bin/env bash
# A user clicks five control points into nurbs_curve, ticks "NURBS curve"
# and types order 4: the curve shows, starts and ends at the end points,
# and with order 4 no longer passes through the inner points. Upper-case Q
# leaves the program; Escape ends it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> NURBS curve"
curve_color="0 147 221"  # (0, 0.5764706, 0.8666667)
point_color="227 120 28" # (0.89, 0.47, 0.109)
selection_color="42 83 135"  # the selected text of a field being edited
clicks=("80 380" "180 120" "280 330" "380 100" "470 360")
click_points points.png "$point_color" "${clicks[@]}"
[ "$(count_color points.png 0 0 540 470 $point_color)" -ge 100 ] || fail "the five points are not drawn"
[ "$(count_color points.png 0 0 540 470 $curve_color)" -eq 0 ] || fail "a curve before the tick"

send_click 1 581 114  # the "NURBS curve" checkbox
wait_for_screen order2.png has_color 500 0 0 540 470 $curve_color ||
  fail "only $(count_color order2.png 0 0 540 470 $curve_color) curve pixels at order 2"
total=$(count_color order2.png 0 0 540 470 $curve_color)
[ "$total" -ge 500 ] || fail "only $total curve pixels at order 2"
read -r x y <<<"${clicks[2]}"
[ "$(count_color order2.png $((x - 6)) $((y - 6)) 13 13 $curve_color)" -ge 2 ] ||
  fail "order 2 misses the middle point"

send_click 1 744 203  # the field of "order:"
# The field takes the keys once it is being edited: its text is selected.
wait_for_screen editing.png has_color 20 710 195 70 16 $selection_color ||
  fail "the field of \"order:\" is not being edited"
xdotool type --delay 30 "4"
xdotool key Return
# Order 4 leaves the inner points.
clear_of() {
  local x y
  read -r x y <<<"$2"
  lacks_color "$1" $((x - 8)) $((y - 8)) 17 17 $curve_color
}
order4_drawn() {
  has_color "$1" 300 0 0 540 470 $curve_color && clear_of "$1" "${clicks[1]}" &&
    clear_of "$1" "${clicks[3]}"
}
wait_for_screen order4.png order4_drawn || fail "no curve of order 4 clear of the inner points"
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
keys_keep_program 500 450 581 62 Q || fail "Q ended the program"
key_ends_program 500 450 Escape || fail "Escape did not end the program"
echo "nurbs curve: ok ($total curve pixels at order 4)"
