#!/usr/bin/env bash
# Builds the Debian package from the optimised build folder and checks it as a
# user would meet it: lintian finds no errors; the dependencies name no build or
# test tool; installed, the program answers --version, --help and a wrong
# argument; the desktop entry, the metainfo and the manual page validate, the
# copyright file gives every file its licence, and the
# three icons are there, each a tile on a transparent ground. Then the installation is removed again.
#
#   scripts/check-package.sh BUILD_DIR
#
# With VENTARIS_PACKAGE_INSTALL=system (as CI sets it), and as root, the package
# is installed with dpkg -i and removed with dpkg --purge; otherwise it is
# unpacked into a temporary root, so that a developer's machine is left alone.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}

fail() { echo "check-package: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
appId=$(sed -n 's/^VENTARIS_APP_ID:STRING=//p' "$build/CMakeCache.txt")
[ -n "$version" ] && [ -n "$appId" ] || fail "no project version or app id in $build/CMakeCache.txt"
rm -f "$build"/package/ventaris_*.deb
cmake --build "$build" --target package >/dev/null 2>&1 || cmake --build "$build" --target package
deb=$(ls "$build"/package/ventaris_"$version"_*.deb)
echo "== $deb"

lintianCode=0
lintianOut=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1) || lintianCode=$?
grep -v 'running with root privileges' <<<"$lintianOut" || true
[ "$lintianCode" -eq 0 ] || fail "lintian reports errors"
# A misspelt word in the program's text is only a note to lintian, but a pupil reads it.
! grep -q 'spelling-error' <<<"$lintianOut" || fail "lintian finds a misspelt word"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[ -n "$depends" ] || fail "no Depends"
if grep -Eq -- '-dev\b|gtest|gmock|benchmark|xvfb|xdotool|imagemagick|clang|cmake' <<<"$depends"; then
  fail "a build or test tool among the Depends"
fi

if [ "${VENTARIS_PACKAGE_INSTALL:-}" = system ] && [ "$(id -u)" -eq 0 ]; then
  root=""
  cleanup() { dpkg --purge ventaris >/dev/null || true; }
  trap cleanup EXIT
  dpkg -i "$deb"
  program=$(command -v ventaris) || fail "ventaris not on the PATH after dpkg -i"
  [ "$program" = /usr/bin/ventaris ] || fail "ventaris found at $program"
else
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"
  program="$root/usr/bin/ventaris"
fi

[ "$("$program" --version)" = "ventaris $version" ] || fail "--version does not answer 'ventaris $version'"
"$program" --help | grep -q '^Usage: ventaris' || fail "--help shows no usage"
code=0
"$program" --no-such-option >/dev/null 2>&1 || code=$?
[ "$code" -eq 2 ] || fail "an unknown argument ends with $code, not 2"

desktop-file-validate "$root/usr/share/applications/$appId.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appId.metainfo.xml"
# The licence: the copyright file in Debian's machine-readable form gives
# every file its terms (our own Expat, Eigen's MPL-2.0, the font's), each named
# licence has its paragraph, and the metainfo states the project's licence.
copyright="$root/usr/share/doc/ventaris/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable form"
for licence in Expat MPL-2.0 public-domain; do
  grep -q "^License: $licence\$" "$copyright" || fail "the copyright file has no $licence paragraph"
done
grep -q '^Files: \*$' "$copyright" && grep -q '^License: Expat and MPL-2.0 and public-domain$' "$copyright" ||
  fail "the copyright file does not give the program its terms"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$appId.metainfo.xml" ||
  fail "the metainfo names no project licence"
manWarnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/ventaris.6.gz" 2>&1 >/dev/null)
[ -z "$manWarnings" ] || fail "man warns: $manWarnings"
for size in 48 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/ventaris.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon at $icon"
  # Transparent outside the rounded tile, opaque on it (below the string).
  alphas=$(convert "$icon" -format "%[fx:p{0,0}.a] %[fx:p{$((size / 2)),$((size * 5 / 6))}.a]" info:)
  [ "$alphas" = "0 1" ] || fail "the $size px icon's corner and tile have alpha $alphas, not 0 and 1"
done
echo "package check passed: $(basename "$deb")"
