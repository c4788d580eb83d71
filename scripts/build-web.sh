#!/usr/bin/env bash
# Builds the browser edition into build/web: site/ (index.html, index.js,
# index.wasm, the web app manifest with its icons, the service worker sw.js) for
# a static web server and single/ventaris.html, one file that opens from disk.
# Usage: scripts/build-web.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
out=build/web

# The font converter and the painter of the icons (which draws with the
# program's own code) run on this machine at build time: a native tree builds both.
mkdir -p "$out/host"
cmake -S . -B "$out/host/native" -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF -DVENTARIS_BENCH=OFF \
  -DVENTARIS_WERROR=ON >/dev/null
cmake --build "$out/host/native" -j "$jobs" --target font_converter icon_painter >/dev/null

# Debian's emscripten needs Debian's node modules (acorn) when the node in use
# is another one; its JavaScript output runs without node's fetch().
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
  -DVENTARIS_TESTS=OFF -DVENTARIS_BENCH=OFF -DVENTARIS_WERROR=ON \
  -DVENTARIS_HOST_FONT_CONVERTER="$PWD/$out/host/native/platform/font_converter" \
  -DVENTARIS_HOST_ICON_PAINTER="$PWD/$out/host/native/packaging/icon_painter" >/dev/null
cmake --build "$out" -j "$jobs" --target ventaris_site ventaris_single ventaris_offline
echo "Browser edition: $out/site/index.html and $out/single/ventaris.html"
