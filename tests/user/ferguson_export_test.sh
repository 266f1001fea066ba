#!/usr/bin/env bash
# A user clicks four points into ferguson_spline, ticks "Ferguson spline"
# and presses "export CADL" in the FILE rollout: "kep.cdl" holds the header,
# a cross for each point, one polyline for the curve and the trailer. The
# three segments are strips of "subdiv =" (50) samples each; they meet at
# the points, and Mesa's feedback starts a new polyline (a line reset
# token) only at the first segment after the crosses, so the writer joins
# them: 50 + 49 + 49 points.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
enter_scratch_folder

start_program "$binary" "<P&Q mod.> Ferguson spline"
point_color="227 120 28"  # (0.89, 0.47, 0.109)
curve_color="255 25 51"   # (1, 0.1, 0.2)
click_points points.png "$point_color" "150 350" "250 150" "350 250" "480 130"
send_click 1 582 113  # "Ferguson spline"
wait_for_screen curve.png has_color 300 0 0 560 480 $curve_color || fail "no curve"
send_click 1 600 509  # opens "FILE"
# "Reset view" and "Quit" move down below the rollout's buttons.
wait_for_screen file_open.png differs_from curve.png 560 520 240 60 || fail "FILE did not open"
[ ! -e kep.cdl ] || fail "kep.cdl before the export"
send_click 1 735 528  # "export CADL"
wait_for_file_complete kep.cdl cadl_complete || fail "no complete kep.cdl: $(ls -l)"

polylines=$(grep -c '^POLYLINE ' kep.cdl || true)
[ "$polylines" -eq 1 ] || fail "$polylines polylines, expected one for the curve"
grep -q '^POLYLINE 148, PLNDAT' kep.cdl || fail "the curve's polyline: $(grep '^POLYLINE' kep.cdl)"
grep -q 'ARRAY PLNDAT\[444\]' kep.cdl || fail "the curve's array: $(grep -o 'ARRAY PLNDAT[^=]*' kep.cdl)"
crosses=$(grep -c '^line ' kep.cdl || true)
[ "$crosses" -eq 12 ] || fail "$crosses line records, expected three per point"
[ "$(grep -c . kep.cdl)" -gt 26 ] || fail "no header and trailer"
echo "ferguson export: ok"
