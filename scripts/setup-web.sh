#!/usr/bin/env bash
# Installs what the browser edition and its tests need: Debian's emscripten
# (offline, no ports), Eigen's headers, the console font the program's font is
# made from, what the icon painter that runs at build time needs (the native
# tree it is built in configures SDL2, libpng and giflib),
# Debian's Chromium, node and npm when missing, and the tests' pinned npm
# packages (tests/web/package-lock.json).
# Safe to run again: only what is missing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium zlib1g-dev libeigen3-dev libstb-dev libpng-dev libsdl2-dev libgif-dev console-setup-linux
  build-essential cmake)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "${missing[@]}"
fi

# The browser driver, exactly as the lockfile pins it.
lock=tests/web/package-lock.json
stamp=tests/web/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ "$lock" -nt "$stamp" ]; then
  (cd tests/web && npm ci --no-audit --no-fund)
fi
