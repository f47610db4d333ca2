#!/usr/bin/env bash
# Builds the browser app into build/web/: index.html, the wasm module and its loader, the
# movies packed into escape-quartet.data, and the fonts. One folder of static files that
# any web server can serve (scripts/serve-web.sh serves it here). With --bench it also
# builds the busy-screen benchmark page.
# Uses Debian's emscripten and its prebuilt system libraries; nothing is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >/dev/null
# Debian's emscripten keeps its JavaScript helpers with Debian's node modules; name them
# for whichever node runs it.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Only the system libraries that came with the package: emcc may build or fetch nothing.
export EM_FROZEN_CACHE=1
jobs="${EQ_JOBS:-$(nproc)}"

emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# --bench: the busy-screen benchmark page too (build/web-build/web, for tests/web/measure.mjs).
targets=(all)
if [[ "${1:-}" == --bench ]]; then targets+=(escape-quartet-bench); fi
cmake --build build/web-build -j "$jobs" --target "${targets[@]}"

out=build/web
rm -rf "$out"
mkdir -p "$out/fonts"
cp web/index.html web/shell.js "$out/"
cp build/web-build/web/escape-quartet.js build/web-build/web/escape-quartet.wasm \
   build/web-build/web/escape-quartet.data "$out/"
cp packaging/escape-quartet.svg "$out/icon.svg"

# The DejaVu faces the art names, cut to the characters the movies use (and all of
# Latin-1, punctuation and digits for text the code writes), as web fonts.
extra=$(python3 - <<'PY'
import glob
chars = set()
for f in glob.glob('assets/movies/**/*', recursive=True):
    if f.endswith(('.json', '.svg')):
        chars.update(c for c in open(f, encoding='utf-8').read() if ord(c) > 0xff)
print(','.join('U+%04X' % ord(c) for c in sorted(chars)))
PY
)
for face in DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold; do
  pyftsubset "/usr/share/fonts/truetype/dejavu/$face.ttf" --flavor=woff2 --layout-features='*' --drop-tables+=FFTM \
    --unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-205E,U+20AC${extra:+,$extra}" \
    --output-file="$out/fonts/$face.woff2"
done
echo "build-web: $out is ready ($(du -sh "$out" | cut -f1), $(tar -C "$out" -cf - . | gzip -9 | wc -c) bytes gzipped)"
