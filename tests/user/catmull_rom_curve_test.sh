#!/usr/bin/env bash
# A user clicks three points into catmull_rom_spline and ticks
# "Catmull-Rom spline": the curve shows through the points; "tangent" adds
# the grey tangent lines. Escape ends the program.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Catmull_Rom spline"
curve_color="255 64 51"  # (1, 0.25, 0.2)
tangent_color="204 204 204"
point_color="227 120 28"
clicks=("150 420" "330 160" "560 360")
click_points unticked.png "$point_color" "${clicks[@]}"
[ "$(count_color unticked.png 0 0 740 660 $curve_color)" -eq 0 ] || fail "a curve before the tick"

send_click 1 781 113  # "Catmull-Rom spline"
wait_for_screen curve.png has_color 300 0 0 740 660 $curve_color ||
  fail "only $(count_color curve.png 0 0 740 660 $curve_color) curve pixels"
total=$(count_color curve.png 0 0 740 660 $curve_color)
[ "$total" -ge 300 ] || fail "only $total curve pixels"
for at in "${clicks[@]}"; do
  read -r x y <<<"$at"
  near=$(count_color curve.png $((x - 6)) $((y - 6)) 13 13 $curve_color)
  [ "$near" -ge 2 ] || fail "the curve misses the point at $at"
done
[ "$(count_color curve.png 0 0 740 660 $tangent_color)" -eq 0 ] || fail "tangents before their tick"

send_click 1 781 96  # "tangent"
wait_for_screen tangents.png has_color 150 0 0 740 660 $tangent_color ||
  fail "only $(count_color tangents.png 0 0 740 660 $tangent_color) tangent pixels"
grey=$(count_color tangents.png 0 0 740 660 $tangent_color)
[ "$grey" -ge 150 ] || fail "only $grey tangent pixels"
key_ends_program 700 600 Escape || fail "Escape did not end the program"
echo "catmull-rom curve: ok ($total curve, $grey tangent pixels)"
