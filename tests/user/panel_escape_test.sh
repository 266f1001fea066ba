#!/usr/bin/env bash
# A user picks a point of lagrange_interpolation in "set coordinates",
# types into "X:" and presses Escape: the field shows the old value again
# and nothing else happens (the dispatcher would move the point and refit
# the view). Typing and Enter then does move it and refit the view.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
# KEEP_SCREENSHOTS=DIR keeps the screenshots for looking at them.
keep() { [ -z "${KEEP_SCREENSHOTS:-}" ] || cp "$work"/*.png "$KEEP_SCREENSHOTS"/ 2>/dev/null || true; }
trap 'keep; stop_program; rm -rf "$work"' EXIT
cd "$work"

# differs A.png B.png REGION: the two screenshots differ inside REGION
# (window pixels WxH+X+Y).
differs() {
  local w=${3%%x*} rest=${3#*x}
  local h=${rest%%+*} xy=${rest#*+}
  local region="${w}x${h}+$((WIN_X + ${xy%%+*}))+$((WIN_Y + ${xy#*+}))"
  local n
  n=$(compare -metric AE "$1[$region]" "$2[$region]" null: 2>&1 || true)
  [ "${n%% *}" != 0 ]
}

# wait_for_change BEFORE.png REGION NAME.png: takes screenshots until
# REGION differs from BEFORE.png (at most 30 s); the last is NAME.png.
wait_for_change() {
  for _ in $(seq 150); do
    screenshot "$3"
    differs "$1" "$3" "$2" && return 0
    sleep 0.2
  done
  fail "nothing changed in $2"
}

point_color="227 120 28"  # (0.89, 0.47, 0.109)
drawing=560x488+0+0
x_field=90x15+692+332  # the text of "X:"
start_program "$binary" "<P&Q mod.> Lagrange interpolation"
clicks=("120 150" "260 300" "400 180")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot start.png
click 1 580 237   # "set coordinates"
click 1 630 306   # opens "set coord."
screenshot open.png
click 1 260 300   # picks the second point: "# 1" and its coordinates
wait_for_change open.png "$x_field" picked.png

xdotool mousemove --sync $((WIN_X + 725)) $((WIN_Y + 339)) click 1  # into "X:"
xdotool type --delay 30 "9"
wait_for_change picked.png "$x_field" typed.png
xdotool key Escape
click 1 581 63    # "axes": its effect comes after Escape's
wait_for_change picked.png "$drawing" escaped.png

for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel escaped.png $at) $point_color ||
    fail "after Escape the point at $at moved: the view was refitted"
done
! differs picked.png escaped.png "$x_field" || fail "\"X:\" does not show its old text"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Escape in the field ended the program"

# The same typing with Enter moves the point to x = 9 and refits the view.
xdotool mousemove --sync $((WIN_X + 725)) $((WIN_Y + 339)) click 1
xdotool type --delay 30 "9"
xdotool key Return
wait_for_change escaped.png "$drawing" entered.png
for _ in $(seq 150); do
  near $(pixel entered.png 120 150) $point_color || break
  sleep 0.2
  screenshot entered.png
done
near $(pixel entered.png 120 150) $point_color && fail "Enter did not refit the view"
echo "panel escape: ok"
