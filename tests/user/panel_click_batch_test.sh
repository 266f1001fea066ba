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
work=$(mktemp -d)
# KEEP_SCREENSHOTS=DIR keeps the screenshots for looking at them.
keep() { [ -z "${KEEP_SCREENSHOTS:-}" ] || cp "$work"/*.png "$KEEP_SCREENSHOTS"/ 2>/dev/null || true; }
trap 'keep; stop_program; rm -rf "$work"' EXIT
cd "$work"

x_axis="255 0 0"
point_color="227 120 28"  # (0.89, 0.47, 0.109)
axes_box="581 63"
points_box="581 80"

# wait_for_count NAME.png COLOR OP N: takes screenshots until the drawing
# holds (-ge or -eq) N pixels of COLOR (at most 30 s); the last is NAME.png.
wait_for_count() {
  local n
  for _ in $(seq 150); do
    screenshot "$1"
    # shellcheck disable=SC2086
    n=$(count_color "$1" 0 0 560 488 $2)
    [ "$n" "$3" "$4" ] && return 0
    sleep 0.2
  done
  fail "$1: $n pixels of $2, expected $3 $4"
}

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
click 1 260 300
wait_for_count point.png "$point_color" -ge 20
[ "$(count_color point.png 0 0 560 488 $x_axis)" -eq 0 ] || fail "axes before the clicks"

read -r x y <<<"$axes_box"
xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + y)) click --repeat 3 --delay 5 1
wait_for_count three.png "$x_axis" -ge 100

xdotool click --repeat 4 --delay 5 1
read -r x y <<<"$points_box"
xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + y)) click 1
wait_for_count seven.png "$point_color" -eq 0
[ "$(count_color seven.png 0 0 560 488 $x_axis)" -ge 100 ] ||
  fail "the axes went: four quick clicks did not count as four"
echo "panel click batch: ok"
