#!/usr/bin/env bash
# The program in a real window under Xvfb, driven by xdotool through the
# introduction, the toolkit banner (F1), the options screen (a click on a
# field), Graphs, Escape, Return and Quit. Checks the
# exit code and, on screenshots, pixels of the menu bar, the message bar and the
# cartoon's frame.
# Usage: program_flow.sh <ventaris binary> <output folder> <build folder>
set -euo pipefail

program=$1
out=${2:-/tmp}/program_flow
mkdir -p "$out"

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

source "$(dirname "$0")/../../scripts/virtual-display.bash"
# A private folder for the setup the program keeps: the run starts without one.
export XDG_CONFIG_HOME="$out/config"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"
programPid=""
cleanup() {
  [ -n "$programPid" ] && kill "$programPid" 2>/dev/null || true
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display 1280x1024x24 || exit 1

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$program" >"$out/program.log" 2>&1 &
programPid=$!

wait_for_window "$programPid" || { cat "$out/program.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT

# The 640 x 350 page fills a 4:3 area (640 x 480 logical units) centred in the
# window; a page pixel maps to the centre of its stretched cell.
read -r scale offsetX offsetY < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = w / 640; if (h / 480 < s) s = h / 480
  printf "%f %f %f\n", s, (w - 640 * s) / 2, (h - 480 * s) / 2 }')

# Window position of the centre of page pixel (x, y).
window_point() {
  awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$offsetX" -v oy="$offsetY" -v X="$X" -v Y="$Y" \
    'BEGIN { printf "%d %d\n", X + ox + (x + 0.5) * s, Y + oy + (y + 0.5) * s * 480 / 350 }'
}

# A click of the left button at page pixel (x, y).
click_at() {
  local wx wy
  read -r wx wy < <(window_point "$1" "$2")
  xdotool mousemove "$wx" "$wy" click 1
}

shot=0
# Colour (RRGGBB) at page pixel (x, y) on a fresh screenshot.
pixel_at() {
  local file="$out/shot-$shot.png"
  import -window root "$file"
  local wx wy
  wx=$(awk -v x="$1" -v s="$scale" -v o="$offsetX" -v X="$X" 'BEGIN { printf "%d", X + o + (x + 0.5) * s }')
  wy=$(awk -v y="$2" -v s="$scale" -v o="$offsetY" -v Y="$Y" 'BEGIN { printf "%d", Y + o + (y + 0.5) * s * 480 / 350 }')
  convert "$file" -format "%[hex:p{$wx,$wy}]" info: | cut -c1-6
}

# Waits up to ten seconds until every "x y RRGGBB" triple holds on one screenshot.
expect_pixels() {
  local what=$1; shift
  local tries=0 ok got
  while :; do
    shot=$((shot + 1))
    ok=1
    local triples=("$@")
    for ((i = 0; i < ${#triples[@]}; i += 3)); do
      got=$(pixel_at "${triples[i]}" "${triples[i + 1]}")
      if [ "$got" != "${triples[i + 2]}" ]; then
        ok=0
        detail="($what) pixel ${triples[i]},${triples[i + 1]}: expected ${triples[i + 2]}, got $got"
        break
      fi
    done
    [ $ok -eq 1 ] && { echo "ok: $what (shot-$shot.png)"; return 0; }
    tries=$((tries + 1))
    [ $tries -ge 20 ] && { echo "FAIL: $detail (shot-$shot.png)"; exit 1; }
    sleep 0.5
  done
}

white=FFFFFF; blue=0000AA; grey=AAAAAA

# Introduction under the main menu: New data highlighted, Graphs plain.
expect_pixels "introduction" 5 12 $white 95 12 $blue 630 340 $blue
# F1 in a menu: the toolkit's banner in a message bar across the top strip,
# until a key brings the menu back.
xdotool key F1
expect_pixels "banner" 5 12 $blue 630 12 $blue
xdotool key space
expect_pixels "menu after the banner" 5 12 $white 95 12 $blue
xdotool key g
# Options screen: the message bar and the InputPort.
expect_pixels "options screen" 400 12 $blue 630 340 $blue 5 12 $blue
# A click on the plot type's field (text column 41, row 6) puts the cursor
# there; 1 chooses the energy graph.
click_at 326 140
sleep 0.3
xdotool type 1
xdotool key Return
# Go with the energy graph: the message bar, the frame just outside the
# cartoon, and the energy graph's right edge (where the time graphs leave black).
expect_pixels "animation" 400 12 $blue 608 260 $grey 607 100 $grey
sleep 1
xdotool key Escape
# The animation menu with Go highlighted, over the final frame.
expect_pixels "animation menu" 5 12 $white 95 12 $blue 608 260 $grey
# A click on Return (the sixth box, centred at x 490) instead of its letter.
click_at 490 12
# The main menu with Graphs highlighted, the graphs still on screen.
expect_pixels "main menu over the graphs" 95 12 $white 5 12 $blue 608 260 $grey
xdotool key q

code=""
for _ in $(seq 100); do
  if ! kill -0 "$programPid" 2>/dev/null; then break; fi
  sleep 0.1
done
kill -0 "$programPid" 2>/dev/null && { echo "FAIL: the program did not end after Quit"; exit 1; }
if wait "$programPid"; then code=0; else code=$?; fi
programPid=""
[ "$code" = 0 ] || { echo "FAIL: exit code $code"; cat "$out/program.log"; exit 1; }
echo "ok: exit code 0"
