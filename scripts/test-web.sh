#!/usr/bin/env bash
# Builds the browser app and runs its tests in headless Chromium (tests/web): the games'
# scripts and the launcher walk in the page, touch and mouse taps, the screens beside the
# desktop renderer's, records across reloads, a clean console. The screen comparison needs
# the desktop app: EQ_DESKTOP_APP, default build/debug/app/escape-quartet.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
export EQ_DESKTOP_APP="${EQ_DESKTOP_APP:-$PWD/build/debug/app/escape-quartet}"
cd tests/web
# The DevTools client from the lock file; it never downloads a browser of its own.
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node --test --test-reporter=tap
