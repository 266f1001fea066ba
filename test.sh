#!/usr/bin/env bash
# Installs what is missing, builds (debug) and runs every test on an X
# server of its own, then builds the numeric tests with the programs' own
# release flags (preset release-numeric) and runs them too, so the suite
# sees the bits that ship. Extra arguments go to both ctest runs (for
# example -R panel, or -L numeric for the numeric tests alone).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
cmake --preset release-numeric >/dev/null
cmake --build --preset release-numeric
status=0
scripts/with-xvfb.sh ctest --preset debug -j "$(nproc)" "$@" || status=$?
echo "== the numeric tests, built as the programs ship"
scripts/with-xvfb.sh ctest --preset release-numeric -j "$(nproc)" "$@" || status=$?
exit $status
