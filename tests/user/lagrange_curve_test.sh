#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation and ticks
# "Lagrange interpolation": the curve shows, passing through the points.
# Upper-case Q and other keys leave the program; q ends it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
curve_color="0 204 230"  # (0, 0.8, 0.9019608)
point_color="227 120 28"
clicks=("100 300" "260 120" "450 330")
click_points unticked.png "$point_color" "${clicks[@]}"
[ "$(count_color unticked.png 0 0 540 470 $curve_color)" -eq 0 ] || fail "a curve before the tick"

send_click 1 580 96  # the "Lagrange interpolation" checkbox
wait_for_screen ticked.png has_color 300 0 0 540 470 $curve_color ||
  fail "only $(count_color ticked.png 0 0 540 470 $curve_color) curve pixels"
total=$(count_color ticked.png 0 0 540 470 $curve_color)
[ "$total" -ge 300 ] || fail "only $total curve pixels"
for at in "${clicks[@]}"; do
  read -r x y <<<"$at"
  near=$(count_color ticked.png $((x - 6)) $((y - 6)) 13 13 $curve_color)
  [ "$near" -ge 2 ] || fail "the curve misses the point at $at"
done
keys_keep_program 500 450 582 62 Q x || fail "Q or x ended the program"
key_ends_program 500 450 q || fail "q did not end the program"
echo "lagrange curve: ok ($total curve pixels)"
