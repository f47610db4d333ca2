#!/usr/bin/env bash
# Installs what is missing, builds a release build and opens the app in a window.
# Extra arguments go to the app (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/escape-quartet "$@"
