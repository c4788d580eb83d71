# Shared by the window test scripts: a private virtual X display, the probe
# program, waiting for its output, and clean-up that always stops both.
# Arguments of every script: release binary, output folder, build folder.
set -euo pipefail

outputDir=${2:?output folder}
buildDir=${3:?build folder}
probe="$buildDir/window_probe"
mkdir -p "$outputDir"
# The probe may be built with the sanitizers; SDL and X keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER
# The program keeps its last setup under $XDG_CONFIG_HOME: each script's runs
# start without one, and never touch the user's own.
export XDG_CONFIG_HOME="$outputDir/config-$(basename "$0" .sh)"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-display.bash"
probePid=""

wmPid=""

cleanup() {
  if [ -n "$probePid" ] && kill -0 "$probePid" 2>/dev/null; then kill "$probePid" 2>/dev/null || true; fi
  if [ -n "$wmPid" ]; then kill "$wmPid" 2>/dev/null || true; fi
  stop_virtual_display
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the virtual display, of the given screen size (WIDTHxHEIGHTxDEPTH) if any.
start_xvfb() {
  start_virtual_display "$@" || fail "no virtual display"
}

# A small window manager on the virtual display, for what only a window
# manager does (fullscreen); Xvfb has only its built-in fixed font.
start_window_manager() {
  command -v evilwm >/dev/null || fail "no window manager (evilwm) installed"
  evilwm -fn fixed >"$outputDir/$(basename "$0" .sh).wm.log" 2>&1 &
  wmPid=$!
  sleep 0.5
  kill -0 "$wmPid" 2>/dev/null || fail "the window manager did not start: $(cat "$outputDir/$(basename "$0" .sh).wm.log")"
}

# Starts the probe with the given arguments, its output in $probeOut, and
# waits until it has opened its window.
start_probe() {
  [ -x "$probe" ] || fail "probe program $probe not built"
  probeOut="$outputDir/$(basename "$0" .sh).out"
  "$probe" "$@" >"$probeOut" 2>&1 </dev/null &
  probePid=$!
  wait_for_line "^ready" 20
  windowId=$(xdotool search --name '^VENTARIS$' | head -1)
  [ -n "$windowId" ] || fail "no window named VENTARIS"
  eval "$(xdotool getwindowgeometry --shell "$windowId")"  # X, Y, WIDTH, HEIGHT
}

# Waits up to $2 seconds for a line of the probe's output matching $1.
wait_for_line() {
  local i
  for i in $(seq 1 $(($2 * 10))); do
    grep -q -- "$1" "$probeOut" 2>/dev/null && return 0
    kill -0 "$probePid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$probeOut" >&2 || true
  fail "the probe never wrote a line matching '$1'"
}

# Waits for the probe to end; its exit code in $probeExit.
wait_probe_exit() {
  local i
  for i in $(seq 1 $(($1 * 10))); do
    kill -0 "$probePid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$probePid" 2>/dev/null && fail "the probe is still running after $1 s"
  probeExit=0
  wait "$probePid" || probeExit=$?
  probePid=""
}

# Screen position of the centre of page pixel (px, py): the page is stretched
# to a 4:3 picture (640 x 480 logical units) centred in the window.
screen_point() {
  local px=$1 py=$2
  awk -v px="$px" -v py="$py" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 640; if (h / 480 < s) s = h / 480
    ox = (w - 640 * s) / 2; oy = (h - 480 * s) / 2
    printf "%d %d\n", x + ox + (px + 0.5) * s, y + oy + (py + 0.5) * 480 / 350 * s
  }'
}

# The colour of a screen pixel in a screenshot, as srgb(r,g,b).
pixel_at() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info:
}
