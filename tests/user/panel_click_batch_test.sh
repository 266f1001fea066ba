#!/usr/bin/env bash
# A user clicks the "axes" checkbox of lagrange_interpolation several times
# in quick succession (xdotool sends each batch at once): every click
# counts. Three clicks show the axes; four more leave them shown, which a
# single click on "data points" after the batch confirms (the points go,
# the axes stay).
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

x_axis="255 0 0"
point_color="227 120 28"  # (0.89, 0.47, 0.109)
axes_box="581 63"
points_box="581 80"

drawing="0 0 560 488"

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
click 1 260 300
# shellcheck disable=SC2086
wait_for_screen point.png has_color 20 $drawing $point_color ||
  fail "no point: $(count_color point.png $drawing $point_color) point pixels"
# shellcheck disable=SC2086
lacks_color point.png $drawing $x_axis || fail "axes before the clicks"

read -r x y <<<"$axes_box"
xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + y)) click --repeat 3 --delay 5 1
# shellcheck disable=SC2086
wait_for_screen three.png has_color 100 $drawing $x_axis ||
  fail "no axes after three clicks: $(count_color three.png $drawing $x_axis) axis pixels"

xdotool click --repeat 4 --delay 5 1
# shellcheck disable=SC2086
send_click 1 $points_box
# shellcheck disable=SC2086
wait_for_screen seven.png lacks_color $drawing $point_color ||
  fail "the points stay after \"data points\": $(count_color seven.png $drawing $point_color) pixels"
# shellcheck disable=SC2086
has_color seven.png 100 $drawing $x_axis ||
  fail "the axes went: four quick clicks did not count as four"
echo "panel click batch: ok"
