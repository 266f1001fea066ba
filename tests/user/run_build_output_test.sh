#!/usr/bin/env bash
# run.sh's build steps print nothing when there is nothing to build, show a
# real build's progress and a failure's messages on standard error, and
# never write to standard output (which keeps only the program's version
# line). Checked with small fakes and with ninja on a one-file project.
set -euo pipefail
run_sh=$1
# shellcheck source=/dev/null
source "$run_sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
prints() { printf '%s\n' "$@"; }
fails_with() { printf '%s\n' "$@"; return 3; }

# check NAME EXPECTED_STATUS EXPECTED_STDERR COMMAND...
check() {
  local name=$1 expected_status=$2 expected_err=$3 status=0
  shift 3
  "$@" >out.txt 2>err.txt || status=$?
  [ "$status" -eq "$expected_status" ] || fail "$name: status $status"
  [ ! -s out.txt ] || fail "$name: wrote to standard output: $(cat out.txt)"
  [ "$(cat err.txt)" = "$expected_err" ] || fail "$name: printed '$(cat err.txt)'"
}

check "nothing to build" 0 "" \
  build_quietly prints "[0/2] Re-checking globbed directories..." "ninja: no work to do."
check "a real build" 0 $'[1/2] Building CXX object a.o\n[2/2] Linking CXX executable bin/a' \
  build_quietly prints "[0/3] Re-checking globbed directories..." \
  "[1/2] Building CXX object a.o" "[2/2] Linking CXX executable bin/a"
failure=$'[1/2] Building CXX object a.o\nFAILED: a.o\na.cpp:1:1: error: expected declaration\nninja: build stopped: subcommand failed.'
check "a failed build" 3 "$failure" build_quietly fails_with "$failure"
check "configured" 0 "" configure_quietly prints "-- Configuring done" "-- Generating done"
check "configure failed" 3 $'CMake Error: no preset\n-- Configuring incomplete' \
  configure_quietly fails_with "CMake Error: no preset" "-- Configuring incomplete"

# Ninja itself (run in its build folder, as cmake --build runs it): the
# first build shows its step, the second prints nothing.
mkdir project
cat >project/build.ninja <<'NINJA'
rule copy
  command = cp $in $out
build copied: copy in.txt
NINJA
echo text >project/in.txt
cd project
build_quietly ninja >out.txt 2>err.txt || fail "ninja build failed: $(cat err.txt)"
[ ! -s out.txt ] || fail "ninja's first build wrote to standard output"
grep -q 'copy\|cp in.txt' err.txt || fail "the real build showed nothing: $(cat err.txt)"
check "ninja with nothing to do" 0 "" build_quietly ninja
rm in.txt
status=0
build_quietly ninja >out.txt 2>err.txt || status=$?
[ "$status" -ne 0 ] || fail "a failed ninja build returned 0"
grep -q "in.txt" err.txt || fail "ninja's failure was not shown: $(cat err.txt)"
echo "run build output: ok"
