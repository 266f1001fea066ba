#!/usr/bin/env bash
# Builds every libFuzzer target (tests/fuzz/*_fuzz.cpp) with clang, ASan and
# UBSan, runs each for SECONDS (default 60) and prints its executions.
# Usage: ./fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
seconds=${1:-60}

scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=$root/build/fuzz
status=0
summary=()
for source in tests/fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  name=${target%_fuzz}
  # New inputs go to the build's corpus; the seed corpus is only read.
  corpus=$build/corpus/$name
  mkdir -p "$corpus" "$build/artifacts"
  log=$build/$target.log
  echo "== $target: ${seconds}s"
  # A few hundred values reach every mix of tokens; longer inputs only slow
  # the search down.
  if ! (cd "$build" && "bin/$target" -max_total_time="$seconds" -max_len=1024 \
          -print_final_stats=1 \
          -artifact_prefix="$build/artifacts/$target-" \
          "$corpus" "$root/tests/fuzz/corpus/$name") >"$log" 2>&1; then
    echo "$target FAILED, see $log and $build/artifacts/" >&2
    tail -n 30 "$log" >&2
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$(printf '%-32s %12s executions in %ss' "$target" "${runs:-?}" "$seconds")")
done

echo
printf '%s\n' "${summary[@]}"
exit $status
