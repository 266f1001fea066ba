# Shared steps of the user-level tests: start a real program on the X
# server of scripts/with-xvfb.sh, send it real input with xdotool, and read
# the screen back with ImageMagick.

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_program BINARY TITLE: starts the program in the current directory,
# waits for its window and sets WINDOW, WIN_X, WIN_Y, PROGRAM_PID.
start_program() {
  local binary=$1 title=$2
  "$binary" >stdout.txt 2>stderr.txt &
  PROGRAM_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --name "^${title}\$" | head -n 1) ||
    fail "no window titled '$title'"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  WIN_X=$X
  WIN_Y=$Y
  sleep 1  # a few frames, so the panels have settled
}

stop_program() {
  kill "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
}

# click BUTTON X Y: a real click at window pixel (X, Y).
click() {
  xdotool mousemove --sync $((WIN_X + $2)) $((WIN_Y + $3)) click "$1"
  sleep 0.3
}

screenshot() { import -window root "$1"; }

# pixel FILE X Y: "R G B" (0..255) of window pixel (X, Y) in a screenshot.
pixel() {
  convert "$1" -crop "1x1+$((WIN_X + $2))+$((WIN_Y + $3))" -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}

# near R G B R2 G2 B2: the two colours differ by at most 2 per channel.
near() {
  local d
  for i in 1 2 3; do
    d=$(( ${!i} - ${@:i+3:1} ))
    [ ${d#-} -le 2 ] || return 1
  done
}

# count_color FILE X Y W H R G B: pixels of that colour (within 2) in a box.
count_color() {
  convert "$1" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -depth 8 txt:- |
    awk -v r="$6" -v g="$7" -v b="$8" -F'[(),]' 'NR > 1 {
      dr = $3 - r; dg = $4 - g; db = $5 - b
      if (dr < 0) dr = -dr; if (dg < 0) dg = -dg; if (db < 0) db = -db
      if (dr <= 2 && dg <= 2 && db <= 2) n++ } END { print n + 0 }'
}
