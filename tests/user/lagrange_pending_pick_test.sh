#!/usr/bin/env bash
# A user chooses "reposition" in lagrange_interpolation, presses on empty
# space (the pick stays pending, so every frame is a selection pass) and
# then ticks "axes": the window stays live and the axes appear.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
red="255 0 0"
green="0 255 0"
radio_on="66 150 250"   # the filled dot of a chosen radio button
# The start cube fits the view: the x axis runs from the drawing's centre
# (280, 244) about 141 pixels to the right, the y axis as far up.
x_axis_box="300 241 100 7"
y_axis_box="277 120 7 100"

click 1 582 219   # "reposition"
wait_for_screen chosen.png has_color 10 577 214 11 11 $radio_on || fail "\"reposition\" not chosen"
screenshot before.png
# shellcheck disable=SC2086
lacks_color before.png $x_axis_box $red || fail "axes before the tick"

click 1 150 380   # empty space: nothing is picked, the pick stays pending
click 1 581 62    # "axes"
# shellcheck disable=SC2086
wait_for_screen ticked.png has_color 50 $x_axis_box $red ||
  fail "no x axis after the tick ($(count_color ticked.png $x_axis_box $red) red pixels)"
# shellcheck disable=SC2086
count=$(count_color ticked.png $x_axis_box $red)
# shellcheck disable=SC2086
has_color ticked.png 50 $y_axis_box $green || fail "no y axis"
echo "lagrange pending pick: ok ($count red pixels)"
