#!/usr/bin/env bash
# Runs the browser tests with Debian 12's own Node.js (18) and Chromium, in a
# minimal bookworm root under build/bookworm (made once with debootstrap, as
# root). The work tree is seen there read-only at its own path; /proc is the
# root's own. Both are unmounted again however the tests end. Needs the
# browser edition and the sanitized parity program built first (make test-web
# builds both).
# Usage (as root): scripts/test-web-bookworm.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
root=$repo/build/bookworm
packages=(nodejs chromium cmake libasan8 libubsan1 libgif7 fonts-dejavu-core)

[ "$(id -u)" -eq 0 ] || { echo "test-web-bookworm.sh: debootstrap and chroot need root" >&2; exit 1; }
for needed in build/web/site/index.html build/asan/parity_pages tests/web/node_modules; do
  [ -e "$needed" ] || { echo "test-web-bookworm.sh: $needed is missing: run make test-web first" >&2; exit 1; }
done
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap

if [ ! -x "$root/usr/bin/node" ]; then
  mkdir -p "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

mounted=()
Unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done
}
trap Unmount EXIT
mount -t proc proc "$root/proc"
mounted+=("$root/proc")

missing=()
for p in "${packages[@]}"; do
  chroot "$root" dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  chroot "$root" apt-get update
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

mkdir -p "$root$repo"
mount --bind "$repo" "$root$repo"
mounted+=("$root$repo")
mount -o remount,bind,ro "$root$repo"

chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root TMPDIR=/tmp /bin/bash -c \
  "cd '$repo' && echo \"node \$(node --version), \$(/usr/lib/chromium/chromium --version)\" && scripts/test-web.sh build/asan/parity_pages"
