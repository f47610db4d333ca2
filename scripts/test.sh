#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and script tests
# (debug build, CTest), the same tests under the address and undefined-behaviour
# sanitizers, then each libFuzzer target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

scripts/fuzz.sh "${EQ_FUZZ_SECONDS:-15}"
