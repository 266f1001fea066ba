#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation, saves them from
# the FILE rollout, deletes them all, and loads them back: the points show
# again and a second save writes the same file.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
point_color="227 120 28"
for at in "100 300" "260 120" "450 330"; do click 1 $at; done
click 1 600 340  # opens "FILE"
click 1 620 357  # "save points"
[ "$(head -n 1 Bezier_curve)" = 3 ] || fail "saved: $(cat Bezier_curve)"
cp Bezier_curve first_save

click 1 582 254  # "delete" mode
click 1 600 323  # opens "delete", which moves "FILE" down by three rows
click 1 600 357  # "all"
screenshot emptied.png
[ "$(count_color emptied.png 0 0 540 470 $point_color)" -eq 0 ] || fail "points left after \"all\""

click 1 620 425  # "load points"
screenshot loaded.png
[ "$(count_color loaded.png 0 0 540 470 $point_color)" -ge 60 ] || fail "no points after the load"
click 1 620 408  # "save points" again
cmp -s Bezier_curve first_save || fail "the second save differs: $(cat Bezier_curve)"
echo "lagrange point file: ok"
