#!/usr/bin/env bash
# A user chooses "reposition" in lagrange_interpolation, presses on empty
# space (the pick stays pending, so every frame is a selection pass) and
# then ticks "axes": the window stays live and the axes appear.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

# shot_until NAME BOX_X BOX_Y BOX_W BOX_H R G B MIN: takes screenshots into
# NAME until the box holds at least MIN pixels of the colour; fails after
# 30 s. Prints the last count.
shot_until() {
  local name=$1 n=0
  shift
  for _ in $(seq 150); do
    screenshot "$name"
    n=$(count_color "$name" "$@")
    [ "$n" -ge "${8}" ] && { echo "$n"; return 0; }
    sleep 0.2
  done
  echo "$n"
  return 1
}

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
red="255 0 0"
green="0 255 0"
radio_on="66 150 250"   # the filled dot of a chosen radio button
# The start cube fits the view: the x axis runs from the drawing's centre
# (280, 244) about 141 pixels to the right, the y axis as far up.
x_axis_box="300 241 100 7"
y_axis_box="277 120 7 100"

click 1 582 219   # "reposition"
shot_until chosen.png 577 214 11 11 $radio_on 10 >/dev/null || fail "\"reposition\" not chosen"
screenshot before.png
# shellcheck disable=SC2086
[ "$(count_color before.png $x_axis_box $red)" -eq 0 ] || fail "axes before the tick"

click 1 150 380   # empty space: nothing is picked, the pick stays pending
click 1 581 62    # "axes"
# shellcheck disable=SC2086
count=$(shot_until ticked.png $x_axis_box $red 50) || fail "no x axis after the tick ($count red pixels)"
# shellcheck disable=SC2086
[ "$(count_color ticked.png $y_axis_box $green)" -ge 50 ] || fail "no y axis"
echo "lagrange pending pick: ok ($count red pixels)"
