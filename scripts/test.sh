#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and script tests
# (debug build, CTest), the browser build's tests in headless Chromium, the same unit and
# script tests under the address and undefined-behaviour sanitizers, then each libFuzzer
# target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# Per test, so a hang fails soon and names the test (the presets say the same). The
# sanitizers make the whole-game scripts several times slower, so they get longer.
timeout=30
asan_timeout=120
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs" --timeout "$timeout" | tee -a "$log"

EQ_JOBS="$jobs" scripts/test-web.sh | tee -a "$log"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout "$asan_timeout" | tee -a "$log"

scripts/fuzz.sh "${EQ_FUZZ_SECONDS:-15}"

# One closing line for the whole run (ctest and the browser tests stop the script above on
# any failure).
passed=$(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | awk '{s += $8} END {print s + 0}')
web=$(grep -E '^# pass [0-9]+$' "$log" | awk '{s += $3} END {print s + 0}')
skipped=$(grep -E '^# skip(ped)? [0-9]+$' "$log" | awk '{s += $3} END {print s + 0}')
echo "test.sh: $((passed + web)) passed, 0 failed, $skipped skipped"
