#!/usr/bin/env bash
# A user clicks three points into lagrange_interpolation and ticks
# "Lagrange interpolation": the curve shows, passing through the points.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/user_lib.sh"
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

start_program "$binary" "<P&Q mod.> Lagrange interpolation"
curve_color="0 204 230"  # (0, 0.8, 0.9019608)
clicks=("100 300" "260 120" "450 330")
for at in "${clicks[@]}"; do click 1 $at; done
screenshot unticked.png
[ "$(count_color unticked.png 0 0 540 470 $curve_color)" -eq 0 ] || fail "a curve before the tick"

click 1 580 96  # the "Lagrange interpolation" checkbox
screenshot ticked.png
total=$(count_color ticked.png 0 0 540 470 $curve_color)
[ "$total" -ge 300 ] || fail "only $total curve pixels"
for at in "${clicks[@]}"; do
  read -r x y <<<"$at"
  near=$(count_color ticked.png $((x - 6)) $((y - 6)) 13 13 $curve_color)
  [ "$near" -ge 2 ] || fail "the curve misses the point at $at"
done
echo "lagrange curve: ok ($total curve pixels)"
