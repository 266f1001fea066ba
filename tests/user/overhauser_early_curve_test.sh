#!/usr/bin/env bash
# overhauser_spline_early opens in "no manipulation": a click adds nothing
# until the user chooses "specify"; then four clicks and a tick of
# "Overhauser spline" show the red curve, and "polyline" the grey polygon.
# Upper-case Q leaves the program; Escape ends it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

# The title's guillemets are Latin-1 bytes, which the pattern skips.
start_program "$binary" ".*RW.* Overhauser spline"
point_color="227 120 28"  # (0.89, 0.47, 0.109)
curve_color="255 0 0"
polyline_color="204 204 204"
send_click 1 300 300
# The click reached the program before the choice of "specify" did, so once
# "specify" shows chosen, any point that click added shows too.
send_click 1 782 234  # "specify"
wait_for_mark refused.png 782 234 || fail "\"specify\" is not shown chosen"
[ "$(count_color refused.png 0 0 740 660 $point_color)" -eq 0 ] || fail "a point added in no manipulation"

clicks=("120 400" "260 180" "420 330" "600 150")
click_points points.png "$point_color" "${clicks[@]}"
points=$(count_color points.png 0 0 740 660 $point_color)
[ "$points" -ge 4 ] || fail "only $points data-point pixels"

send_click 1 781 113  # "Overhauser spline"
wait_for_screen curve.png has_color 400 0 0 740 660 $curve_color ||
  fail "only $(count_color curve.png 0 0 740 660 $curve_color) curve pixels"
total=$(count_color curve.png 0 0 740 660 $curve_color)
[ "$total" -ge 400 ] || fail "only $total curve pixels"
[ "$(count_color curve.png 0 0 740 660 $polyline_color)" -eq 0 ] || fail "a polyline before its tick"

send_click 1 781 96  # "polyline"
wait_for_screen polyline.png has_color 300 0 0 740 660 $polyline_color ||
  fail "only $(count_color polyline.png 0 0 740 660 $polyline_color) polyline pixels"
grey=$(count_color polyline.png 0 0 740 660 $polyline_color)
[ "$grey" -ge 300 ] || fail "only $grey polyline pixels"
keys_keep_program 700 600 782 62 Q || fail "Q ended the program"
key_ends_program 700 600 Escape || fail "Escape did not end the program"
echo "overhauser early curve: ok ($total curve, $grey polyline pixels)"
