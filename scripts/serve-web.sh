#!/usr/bin/env bash
# Builds the browser app and serves build/web/ on this machine only.
# Usage: scripts/serve-web.sh [PORT]   (default 8014)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8014}"
scripts/build-web.sh
echo "serve-web: open http://127.0.0.1:$port/ (on a phone, serve it from a machine it can reach); Ctrl+C stops"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
