#!/usr/bin/env bash
# Installs what is missing, builds (debug) and runs every test on an X
# server of its own. Extra arguments go to ctest (for example -R panel).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
scripts/with-xvfb.sh ctest --preset debug -j "$(nproc)" "$@"
