#!/usr/bin/env bash
# A user clicks four points into nurbs_curve, saves them from the FILE
# rollout, deletes them all and loads them back: the points show again and
# a second save writes the same file, multiplicities included.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> NURBS curve"
point_color="227 120 28"
for at in "100 300" "260 120" "450 330" "300 380"; do click 1 $at; done
click 1 600 523  # opens "FILE"
click 1 620 540  # "save points"
[ "$(head -n 1 Bezier_curve)" = 4 ] || fail "saved: $(cat Bezier_curve)"
[ "$(awk 'NR > 1 { print NF }' Bezier_curve | sort -u)" = 5 ] || fail "no multiplicity field"
cp Bezier_curve first_save

click 1 582 402  # "delete" mode
click 1 600 506  # opens "delete"
click 1 600 540  # "all"
screenshot emptied.png
[ "$(count_color emptied.png 0 0 540 470 $point_color)" -eq 0 ] || fail "points left after \"all\""
click 1 600 506  # closes "delete": "FILE" is back where it was

click 1 620 557  # "load points"
screenshot loaded.png
[ "$(count_color loaded.png 0 0 540 470 $point_color)" -ge 80 ] || fail "no points after the load"
click 1 620 540  # "save points" again
cmp -s Bezier_curve first_save || fail "the second save differs: $(cat Bezier_curve)"
echo "nurbs point file: ok"
