#!/usr/bin/env bash
# A user picks a point of lagrange_interpolation in "set coordinates",
# types into "X:" and presses Escape: the field shows the old value again
# and nothing else happens (the dispatcher would move the point and refit
# the view). Typing and Enter then does move it and refit the view.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

point_color="227 120 28"  # (0.89, 0.47, 0.109)
drawing="0 0 560 488"
x_field="692 332 90 15"  # the text of "X:"
start_program "$binary" "<P&Q mod.> Lagrange interpolation"
clicks=("120 150" "260 300" "400 180")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot start.png
click 1 580 237   # "set coordinates"
wait_for_mark mode.png 580 237 || fail "\"set coordinates\" is not shown chosen"
click 1 630 306   # opens "set coord.": "X:" shows where "FILE" was
# shellcheck disable=SC2086
wait_for_screen open.png differs_from mode.png $x_field || fail "\"set coord.\" did not open"
click 1 260 300   # picks the second point: "# 1" and its coordinates
# shellcheck disable=SC2086
wait_for_screen picked.png differs_from open.png $x_field || fail "nothing changed in $x_field"

send_click 1 725 339  # into "X:"
xdotool type --delay 30 "9"
# shellcheck disable=SC2086
wait_for_screen typed.png differs_from picked.png $x_field || fail "nothing changed in $x_field"
xdotool key Escape
click 1 581 63    # "axes": its effect comes after Escape's
# shellcheck disable=SC2086
wait_for_screen escaped.png differs_from picked.png $drawing || fail "nothing changed in $drawing"

for at in "${clicks[@]}"; do
  # shellcheck disable=SC2086
  near $(pixel escaped.png $at) $point_color ||
    fail "after Escape the point at $at moved: the view was refitted"
done
# shellcheck disable=SC2086
matches picked.png escaped.png $x_field || fail "\"X:\" does not show its old text"
program_running || fail "Escape in the field ended the program"

# The same typing with Enter moves the point to x = 9 and refits the view.
send_click 1 725 339
xdotool type --delay 30 "9"
xdotool key Return
# shellcheck disable=SC2086
wait_for_screen entered.png differs_from escaped.png $drawing || fail "nothing changed in $drawing"
# The first point has left its place: its pixel shows another colour.
refitted() {
  local seen
  seen=$(pixel "$1" 120 150)
  # shellcheck disable=SC2086
  [ "$(wc -w <<<"$seen")" -eq 3 ] && ! near $seen $point_color
}
wait_for_screen entered.png refitted || fail "Enter did not refit the view"
echo "panel escape: ok"
