# Shared steps of the user-level tests: start a real program on the X
# server of scripts/with-xvfb.sh, send it real input with xdotool, and read
# the screen back with ImageMagick.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The longest wait for one effect, in seconds: a loaded machine may take
# many seconds for a frame, and a wait ends as soon as its effect shows.
USER_TEST_TIMEOUT=${USER_TEST_TIMEOUT:-60}

# The colour of a ticked checkbox's mark and a chosen radio button's dot.
MARK_COLOR="66 150 250"

# start_program BINARY TITLE: starts the program in the current directory,
# waits for its window and sets WINDOW, WIN_X, WIN_Y, PROGRAM_PID.
start_program() {
  local binary=$1 title=$2
  "$binary" >stdout.txt 2>stderr.txt &
  PROGRAM_PID=$!
  WINDOW=$(timeout "$USER_TEST_TIMEOUT" xdotool search --sync --name "^${title}\$" | head -n 1) ||
    fail "no window titled '$title'"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  WIN_X=$X
  WIN_Y=$Y
  # The panels are drawn: every program shows at least a radio group's dot.
  wait_for_screen started.png has_color 8 0 0 "$WIDTH" "$HEIGHT" $MARK_COLOR ||
    fail "the panels of '$title' were never drawn"
}

# stop_program: ends the started program, if one was started.
stop_program() {
  [ -n "${PROGRAM_PID:-}" ] || return 0
  kill "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
}

# enter_scratch_folder: makes a new empty folder the current directory, for
# the program's files and the screenshots. When the test ends, however it
# ends, the program is stopped, the screenshots kept (see keep_screenshots)
# and the folder removed.
enter_scratch_folder() {
  SCRATCH=$(mktemp -d)
  trap 'keep_screenshots; stop_program; rm -rf "$SCRATCH"' EXIT
  cd "$SCRATCH" || fail "cannot enter $SCRATCH"
}

# click BUTTON X Y: a real click at window pixel (X, Y). The pause after it
# proves nothing: a test waits for the click's effect (see wait_for_screen).
click() {
  send_click "$@"
  sleep 0.3
}

# send_click BUTTON X Y: a real click at window pixel (X, Y), no pause.
send_click() {
  xdotool mousemove --sync $((WIN_X + $2)) $((WIN_Y + $3)) click "$1"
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
# ImageMagick counts them itself: the largest channel difference from the
# colour, thresholded between 2 and 3 (of 255), so a poll stays cheap.
count_color() {
  convert "$1" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -depth 8 \
    \( +clone -fill "rgb($6,$7,$8)" -colorize 100 \) -compose difference -composite \
    -separate -evaluate-sequence max -threshold 0.98% -negate \
    -format '%[fx:round(mean * w * h)]\n' info:
}

# --- Waiting for an effect ----------------------------------------------------
# A test never sleeps for a fixed time: it polls for the effect it checks,
# and gives up only after USER_TEST_TIMEOUT seconds.

# wait_until COMMAND...: runs COMMAND until it succeeds; returns 1 if it
# still fails after USER_TEST_TIMEOUT seconds.
wait_until() {
  local deadline=$((SECONDS + USER_TEST_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# wait_for_screen FILE PREDICATE ARGS...: takes screenshots into FILE until
# `PREDICATE FILE ARGS...` holds; FILE then holds the screenshot that shows it.
wait_for_screen() {
  local file=$1
  shift
  wait_until screen_shows "$file" "$@"
}
screen_shows() {
  local file=$1 predicate=$2
  shift 2
  screenshot "$file" && "$predicate" "$file" "$@"
}

# Predicates on a screenshot, for wait_for_screen.
# has_pixel FILE X Y R G B: window pixel (X, Y) has about that colour.
has_pixel() {
  local seen
  seen=$(pixel "$1" "$2" "$3")
  # shellcheck disable=SC2086
  [ "$(wc -w <<<"$seen")" -eq 3 ] && near $seen "$4" "$5" "$6"
}
# click_points FILE "R G B" "X Y"...: clicks at each window position in turn
# and waits until a point of that colour shows there (screenshots in FILE).
click_points() {
  local file=$1 color=$2 at
  shift 2
  for at in "$@"; do
    # shellcheck disable=SC2086
    send_click 1 $at
    # shellcheck disable=SC2086
    wait_for_screen "$file" has_pixel $at $color || fail "no point at $at"
  done
}
# has_color FILE MIN X Y W H R G B: at least MIN pixels of that colour in the box.
has_color() {
  local min=$2 file=$1
  shift 2
  [ "$(count_color "$file" "$@")" -ge "$min" ]
}
# lacks_color FILE X Y W H R G B: no pixel of that colour in the box.
lacks_color() { [ "$(count_color "$@")" -eq 0 ]; }
# changed_pixels FILE OTHER X Y W H: how many pixels of the box differ
# between the two screenshots (nothing if they cannot be compared).
changed_pixels() {
  local region="$5x$6+$((WIN_X + $3))+$((WIN_Y + $4))" changed
  changed=$(compare -metric AE "$1[$region]" "$2[$region]" null: 2>&1 || true)
  changed=${changed%% *}
  # Large counts come as 1.2e+06.
  [[ $changed =~ ^[0-9.e+]+$ ]] && awk -v n="$changed" 'BEGIN { printf "%d\n", n }'
}
# differs_from FILE OTHER X Y W H: the box differs between the two screenshots.
differs_from() {
  local n
  n=$(changed_pixels "$@") && [ "$n" -gt 0 ]
}
# matches FILE OTHER X Y W H: the box is the same in the two screenshots.
matches() {
  local n
  n=$(changed_pixels "$@") && [ "$n" -eq 0 ]
}
# marked FILE X Y: a checkbox or radio button at window pixel (X, Y) shows
# its mark (a hovered control changes its frame, not its mark).
marked() { has_color "$1" 8 $(($2 - 8)) $(($3 - 8)) 17 17 $MARK_COLOR; }
unmarked() { lacks_color "$1" $(($2 - 8)) $(($3 - 8)) 17 17 $MARK_COLOR; }

# lagrange_file_rollout_open FILE: lagrange_interpolation's FILE rollout
# is open: its "export CADL" button shows where the closed panel shows its
# background.
lagrange_file_rollout_open() { has_pixel "$1" 695 357 35 69 109; }

# wait_for_mark FILE X Y / wait_for_no_mark FILE X Y: the control at (X, Y)
# shows / no longer shows its mark.
wait_for_mark() { wait_for_screen "$1" marked "$2" "$3"; }
wait_for_no_mark() { wait_for_screen "$1" unmarked "$2" "$3"; }

# --- Waiting for a file -------------------------------------------------------

# wait_for_file_complete FILE [PREDICATE ARGS...]: FILE is a non-empty
# regular file and `PREDICATE FILE ARGS...` holds (without a predicate: its
# size stays the same across two polls).
wait_for_file_complete() {
  local file=$1
  shift
  [ $# -gt 0 ] || set -- size_is_steady
  wait_until file_is_complete "$file" "$@"
}
file_is_complete() {
  local file=$1 predicate=$2
  shift 2
  [ -f "$file" ] && [ -s "$file" ] && "$predicate" "$file" "$@"
}
size_is_steady() {
  local before
  before=$(stat -c %s "$1") && sleep 0.2 && [ "$(stat -c %s "$1")" = "$before" ]
}

# Complete-file predicates of the programs' two files.
# cadl_complete FILE: the CADL file ends with its trailer.
cadl_complete() { [ "$(tail -n 1 "$1")" = "REDRAW -1" ] && [ -z "$(tail -c 1 "$1")" ]; }
# point_file_complete FILE: the count on the first line and as many point
# lines after it, the last one ended.
point_file_complete() {
  local count
  count=$(head -n 1 "$1")
  [[ $count =~ ^[0-9]+$ ]] && [ "$(wc -l <"$1")" -eq $((count + 1)) ] &&
    [ -z "$(tail -c 1 "$1")" ]
}

# file_stamp FILE: identifies one writing of FILE (inode, change and
# modification times), so a test can wait for the next one.
file_stamp() { stat -c '%i %z %y' "$1" 2>/dev/null || echo none; }

# wait_for_file_rewritten FILE STAMP [PREDICATE ARGS...]: FILE has been
# written since file_stamp gave STAMP, and is complete.
wait_for_file_rewritten() {
  local file=$1 stamp=$2
  shift 2
  [ $# -gt 0 ] || set -- size_is_steady
  wait_until file_rewritten "$file" "$stamp" "$@"
}
file_rewritten() {
  local file=$1 stamp=$2
  shift 2
  [ "$(file_stamp "$file")" != "$stamp" ] && file_is_complete "$file" "$@"
}

# holds FILE TEXT: FILE holds exactly TEXT (and a line end).
holds() { [ "$(cat "$1")" = "$2" ]; }
# has_line FILE LINE: one of FILE's lines is exactly LINE.
has_line() { grep -qxF "$2" "$1"; }

# keep_screenshots: with KEEP_SCREENSHOTS=DIR set, copies the test's
# screenshots (the current directory's PNGs) to DIR/<test name>/, for
# looking at them.
keep_screenshots() {
  [ -n "${KEEP_SCREENSHOTS:-}" ] || return 0
  local dir
  dir="$KEEP_SCREENSHOTS/$(basename "$0" .sh)"
  mkdir -p "$dir" && cp ./*.png "$dir"/ 2>/dev/null || true
}

# --- The program's life -------------------------------------------------------

# program_running: the started program has not ended.
program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }
program_ended() { ! program_running; }

# press_keys_in_drawing_area X Y KEY...: real key presses (XTEST) with the
# pointer at window pixel (X, Y) of the drawing area, whose window then has
# the keyboard (the X server without a window manager gives the keys to the
# window under the pointer).
press_keys_in_drawing_area() {
  xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2))
  shift 2
  xdotool key "$@"
}

# keys_keep_program X Y CHECKBOX_X CHECKBOX_Y KEY...: the keys, pressed with
# the pointer at (X, Y) in the drawing area, leave the program running. The
# program reads the keys before the click that then flips the checkbox at
# (CHECKBOX_X, CHECKBOX_Y), so once the flip shows, a key that quits would
# have quit.
keys_keep_program() {
  local x=$1 y=$2 cx=$3 cy=$4 flipped=marked
  shift 4
  screenshot keys_before.png
  ! marked keys_before.png "$cx" "$cy" || flipped=unmarked
  press_keys_in_drawing_area "$x" "$y" "$@"
  send_click 1 "$cx" "$cy"
  wait_for_screen keys_after.png "$flipped" "$cx" "$cy" && program_running
}

# key_ends_program X Y KEY: the key, pressed with the pointer at (X, Y) in
# the drawing area, ends the program.
key_ends_program() {
  press_keys_in_drawing_area "$1" "$2" "$3"
  wait_until program_ended
}
