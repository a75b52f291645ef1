#!/usr/bin/env bash
# Builds the web version into build/web/ (the <movra-pond> element, the core in
# WebAssembly, its page and embed.html) and packs the element for npm into
# build/npm/. Arguments go to CMake, such as -DMOVRA_MAKER=... for the about panel.
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's optimiser needs Node.js modules from Debian's own folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Made afresh, so that no file left from an earlier build is served or kept.
rm -rf build/wasm/frontends/web/site
emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" \
    -DMOVRA_WITH_QT=OFF -DMOVRA_TESTS=OFF -DMOVRA_BENCH=OFF >/dev/null
cmake --build build/wasm
rm -rf build/web
cp -r build/wasm/frontends/web/site build/web
# The whole site, every file the service worker keeps on a first visit: at
# most 104 KiB as stored (the element carries the help and the logo, the logo
# in base64, a third larger than its file), and what a compressing server
# sends (gzip -9, file by file) beside it.
limit=$((104 * 1024)) bytes=0 sent=0
for file in build/web/*.*; do
    bytes=$((bytes + $(stat -c %s "$file")))
    sent=$((sent + $(gzip -9c "$file" | wc -c)))
done
echo "Built build/web/: $bytes bytes, $sent compressed"
((bytes <= limit)) || { echo "build-web.sh: the site is $bytes bytes, above $limit" >&2; exit 1; }
# The compiled form, as stored: at most 56 KiB.
wasm=$(stat -c %s build/web/movra.wasm)
echo "movra.wasm: $wasm bytes"
((wasm <= 56 * 1024)) || { echo "build-web.sh: movra.wasm is $wasm bytes, above 56 KiB" >&2; exit 1; }
# The element's own files, compressed, at most 48 KiB.
element=$(($(gzip -9c build/web/movra-pond.js | wc -c) + $(gzip -9c build/web/movra.wasm | wc -c)))
echo "The element: $element bytes compressed"
((element <= 48 * 1024)) || { echo "build-web.sh: the element is $element bytes compressed, above 48 KiB" >&2; exit 1; }
rm -rf build/npm
mkdir -p build/npm
npm pack --silent --pack-destination build/npm build/wasm/frontends/web/npm >/dev/null
echo "Packed build/npm/$(cd build/npm && ls)"
