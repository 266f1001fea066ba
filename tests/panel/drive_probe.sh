#!/usr/bin/env bash
# Acts as a user on panel_probe, on the X server of DISPLAY (run it through
# scripts/with-xvfb.sh so that no other window is on that screen): waits
# until the probe reports its layout, clicks and drags with xdotool, takes a
# screenshot, and records everything in OUT_DIR/probe.log for the test.
# Usage: drive_probe.sh PROBE OUT_DIR clicks
#        drive_probe.sh PROBE OUT_DIR batch
#        drive_probe.sh PROBE OUT_DIR ferguson WIDTH HEIGHT
#        drive_probe.sh PROBE OUT_DIR ferguson_open WIDTH HEIGHT
#        drive_probe.sh PROBE OUT_DIR widest WIDTH HEIGHT
set -uo pipefail

probe=$1 out=$2 mode=$3
shift 3
log=$out/probe.log
: >"$log"

"$probe" "$mode" "$@" >>"$log" 2>"$out/probe.err" &
probe_pid=$!

# Waits (at most about a minute: a loaded machine is slow) until the log
# has a line matching $1.
wait_for() {
  for _ in $(seq 1200); do
    grep -q -- "$1" "$log" && return 0
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  echo "driver: gave up waiting for '$1'" >>"$log"
  return 1
}

# The centre of a control from its "rect LABEL X Y W H" line.
centre() {
  awk -v l="$1" '$1 == "rect" && $2 == l { print int($3 + $5 / 2), int($4 + $6 / 2); exit }' "$log"
}

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
}

# A drag in steps of a few pixels, as a hand moves.
drag_from() {
  local x=$1 y=$2 dx=$3 dy=$4 steps=8
  xdotool mousemove "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  for i in $(seq "$steps"); do
    xdotool mousemove "$((x + dx * i / steps))" "$((y + dy * i / steps))"
    sleep 0.03
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.1
}

finish() {
  if kill -0 "$probe_pid" 2>/dev/null; then
    kill "$probe_pid"
    wait "$probe_pid" 2>/dev/null
  fi
}

wait_for '^ready 1$' || { finish; exit 1; }

if [ "$mode" = ferguson ] || [ "$mode" = widest ]; then
  import -window root "$out/shot.png"
  finish
  exit 0
fi

# Scrolls the panel down with the mouse wheel until its layout changes.
if [ "$mode" = ferguson_open ]; then
  import -window root "$out/shot.png"
  read -r px py < <(centre DISPLAY)
  xdotool mousemove "$px" "$py"
  sleep 0.1
  for _ in 1 2 3 4 5 6; do
    xdotool click 5
    sleep 0.05
  done
  wait_for '^ready 2$' || { finish; exit 1; }
  sleep 0.5  # let the scrolling settle before the last layout is read
  import -window root "$out/shot2.png"
  finish
  exit 0
fi

# Clicks on "Mark" end each step: the callbacks before its N-th line are
# the step's.
marks=0
mark() {
  read -r mx my < <(centre Mark)
  marks=$((marks + 1))
  xdotool mousemove "$mx" "$my" click 1
  for _ in $(seq 1200); do
    [ "$(grep -c '^callback 20 ' "$log")" -ge "$marks" ] && return 0
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  echo "driver: gave up waiting for mark $marks" >>"$log"
  return 1
}

# Batches of input that arrive while the drawing is busy: fast repeated
# clicks, a release with the pointer leaving at once, typing and Escape.
if [ "$mode" = batch ]; then
  read -r cx cy < <(centre axes)
  read -r ex ey < <(centre elsewhere)
  xdotool mousemove "$cx" "$cy" click --repeat 4 --delay 5 1
  mark || { finish; exit 1; }
  xdotool mousemove "$cx" "$cy" click --repeat 3 --delay 5 1
  mark || { finish; exit 1; }
  # The button is held over a frame, then released and the pointer moves
  # off the control (inside the panel, then out of it) within milliseconds.
  xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.6 mouseup 1 mousemove "$ex" "$ey"
  mark || { finish; exit 1; }
  xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.6 mouseup 1 mousemove 50 50
  mark || { finish; exit 1; }
  # Typing into "X:" (its field, left of the arrows), then Escape; then
  # typing and Enter.
  read -r fx fy < <(awk '$1 == "rect" && $2 == "X:" { print $3 + $5 - 40, int($4 + $6 / 2); exit }' "$log")
  xdotool mousemove "$fx" "$fy" click 1 type --delay 20 "9"
  xdotool key Escape
  mark || { finish; exit 1; }
  xdotool mousemove "$fx" "$fy" click 1 type --delay 20 "7"
  xdotool key Return
  mark || { finish; exit 1; }
  import -window root "$out/shot.png"
  finish
  exit 0
fi

read -r bx by < <(centre Press_me)
click_at "$bx" "$by"
wait_for '^callback 7 ' || { finish; exit 1; }

read -r rx ry < <(centre third)
click_at "$rx" "$ry"
wait_for '^callback 8 ' || { finish; exit 1; }

# Typing into the spinner's field (right part of its rectangle, left of
# the arrows): Enter applies "2.5"; "abc" is refused; "4" is applied when the
# pointer leaves the panel.
read -r sx sy < <(awk '$1 == "rect" && $2 == "value:" { print $3 + $5 - 30, int($4 + $6 / 2); exit }' "$log")
click_at "$sx" "$sy"
sleep 0.2
xdotool type --delay 30 "2.5"
xdotool key Return
wait_for 'value=2.5$' || { finish; exit 1; }
click_at "$sx" "$sy"
sleep 0.2
xdotool type --delay 30 "abc"
xdotool key Return
sleep 0.3
click_at "$sx" "$sy"
sleep 0.2
xdotool type --delay 30 "4"
sleep 0.2
xdotool mousemove 100 100
wait_for 'value=4$' || { finish; exit 1; }

# A click on the upper half of the arrows (the right end of the rectangle)
# steps the value up by the spinner's speed, 1.
read -r ax ay < <(awk '$1 == "rect" && $2 == "value:" { print $3 + $5 - 5, $4 + 3; exit }' "$log")
click_at "$ax" "$ay"
wait_for 'value=5$' || { finish; exit 1; }

# A key typed over the panel, outside any text field, goes to the program.
read -r kx ky < <(centre CHOICE)
xdotool mousemove "$kx" "$ky"
sleep 0.2
xdotool key k
wait_for '^key k' || { finish; exit 1; }

read -r tx ty < <(centre Translate_X)
drag_from "$tx" "$ty" 40 0
read -r ux uy < <(centre Translate_Y)
drag_from "$ux" "$uy" 0 -20

import -window root "$out/shot.png"

read -r qx qy < <(centre Quit)
click_at "$qx" "$qy"
for _ in $(seq 1200); do
  kill -0 "$probe_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$probe_pid" 2>/dev/null; then
  echo "driver: Quit did not end the probe" >>"$log"
  finish
  exit 1
fi
wait "$probe_pid"
echo "exit $?" >>"$log"
