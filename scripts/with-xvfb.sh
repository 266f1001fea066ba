#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display
# number and reports it through -displayfd, so parallel runs never race
# for one. The server is stopped by its PID when the command ends.
# Usage: scripts/with-xvfb.sh [-s WxHxD] COMMAND [ARGS...]
set -euo pipefail

screen=1280x1024x24
if [ "${1:-}" = -s ]; then screen=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: $0 [-s WxHxD] COMMAND [ARGS...]" >&2; exit 2; }

tmp=$(mktemp -d)
fifo=$tmp/displayfd
mkfifo "$fifo"
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" \
  >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!

display=
if ! read -r -t 20 display <"$fifo" || [ -z "$display" ]; then
  echo "with-xvfb.sh: Xvfb did not report a display" >&2
  cat "$tmp/xvfb.log" >&2 || true
  exit 1
fi

export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
