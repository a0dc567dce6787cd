#!/usr/bin/env bash
# Builds the engine and the renderer as a WebAssembly module with Debian's
# emscripten into build/wasm, and from it and the page's sources
# (web/page/) the one self-contained page velmora.html in the folder given,
# build/web by default. Works offline: Debian ships emscripten's system
# libraries prebuilt (a frozen cache under /usr/share/emscripten), so
# nothing is built or fetched on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/web}"
# Debian's emscripten finds its JavaScript parser (acorn) only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/wasm -j"$(nproc)"
mkdir -p "$out"
python3 web/page/bundle.py --module build/wasm/velmora-web.js --wasm build/wasm/velmora-web.wasm --out "$out/velmora.html"
