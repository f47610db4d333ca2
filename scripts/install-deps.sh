#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the app and the tests need.
# Idempotent: installs only what is missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config   # toolchain
  libsdl2-dev                                    # window, input, audio, events
  libcairo2-dev libpango1.0-dev                  # vector drawing and text
  librsvg2-dev                                   # SVG art drawn through Cairo
  libzstd-dev                                    # rasters kept packed while off screen
  nlohmann-json3-dev                             # movie files, records, settings
  libcli11-dev                                   # command line
  libgtest-dev libgmock-dev                      # tests
  libbenchmark-dev                               # benchmarks
  fonts-dejavu-core                              # the app's fonts
  clang libclang-rt-14-dev                       # libFuzzer targets
  xvfb xauth                                     # running the window headless
  desktop-file-utils                             # checking the desktop entry of the .deb
  emscripten                                     # the browser build
  fonttools python3-brotli                       # the browser build's web fonts
  chromium nodejs                                # the browser tests (headless, over DevTools)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm may come with the machine's own node build rather than Debian's package.
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
