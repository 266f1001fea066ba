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
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> Ferguson spline"
for at in "150 350" "250 150" "350 250" "480 130"; do click 1 $at; done
click 1 582 113  # "Ferguson spline"
click 1 600 509  # opens "FILE"
[ ! -e kep.cdl ] || fail "kep.cdl before the export"
click 1 735 528  # "export CADL"
[ -s kep.cdl ] || fail "no kep.cdl"

polylines=$(grep -c '^POLYLINE ' kep.cdl || true)
[ "$polylines" -eq 1 ] || fail "$polylines polylines, expected one for the curve"
grep -q '^POLYLINE 148, PLNDAT' kep.cdl || fail "the curve's polyline: $(grep '^POLYLINE' kep.cdl)"
grep -q 'ARRAY PLNDAT\[444\]' kep.cdl || fail "the curve's array: $(grep -o 'ARRAY PLNDAT[^=]*' kep.cdl)"
crosses=$(grep -c '^line ' kep.cdl || true)
[ "$crosses" -eq 12 ] || fail "$crosses line records, expected three per point"
[ "$(grep -c . kep.cdl)" -gt 26 ] || fail "no header and trailer"
echo "ferguson export: ok"
