#!/usr/bin/env bash
# Installs the Debian packages a task needs; only missing ones, so it is safe to
# run again.
#   scripts/setup.sh run      what building and running the program need
#   scripts/setup.sh package  that, and the tools that make the Debian package
#   scripts/setup.sh test     that, and the test, benchmark and checking tools
set -euo pipefail

task=${1:-run}

run_packages=(
  build-essential cmake pkg-config  # compiler, build system
  libsdl2-dev                       # the window, keyboard, mouse and sound
  libpng-dev zlib1g-dev             # the icons painted at build time, the tests reading PNGs; the font
  libstb-dev                        # the PNG writer's zlib compressor (header-only)
  libgif-dev                        # the animated GIFs the batch outputs write
  console-setup-linux               # the 8 x 8 console font the program's font is made from
  libeigen3-dev                     # the string's own frequencies (header-only)
)
package_packages=(
  dpkg-dev file                     # CPack's Debian generator: dpkg-shlibdeps finds the Depends
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev      # unit tests and benchmarks
  xvfb xdotool imagemagick x11-utils libx11-dev   # window tests under a virtual display
  evilwm                                          # a window manager for the fullscreen test
  clang libclang-rt-14-dev                        # the clang build and the sanitizers' runtime
  lintian desktop-file-utils appstream man-db     # checks of the package and its files
)

case "$task" in
  run) wanted=("${run_packages[@]}"); why="to build and run VENTARIS" ;;
  package) wanted=("${run_packages[@]}" "${package_packages[@]}"); why="to build the VENTARIS Debian package" ;;
  test) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"); why="to build and test VENTARIS" ;;
  *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]} (needed $why)"
install="apt-get update -q && apt-get install -y -q --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  env DEBIAN_FRONTEND=noninteractive sh -c "$install"
elif command -v sudo >/dev/null 2>&1; then
  # One sudo call, so one password prompt.
  sudo env DEBIAN_FRONTEND=noninteractive sh -c "$install"
else
  echo "setup: installing needs root and sudo is not available; as root, run:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
