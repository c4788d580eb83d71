#!/usr/bin/env bash
# The setup on the real program's command line and the setup it keeps, with
# the keys of Go in the real window:
#  - a refused setup is named on standard error with exit status 2, before
#    any window opens (there is no display to open one);
#  - started with --setup, the options accepted, Go's pace raised with the
#    keypad's + and K raised by its key while Go runs: after Go the kept setup
#    holds the new K (the pace is no part of a setup); the next run starts
#    with it (accepting the options keeps it).
# Usage: setup_and_speed.sh <ventaris binary> <output folder> <build folder>
source "$(dirname "$0")/common.bash"
program=${1:?program}
out="$outputDir/setup_and_speed"
mkdir -p "$out"
kept="$XDG_CONFIG_HOME/ventaris/setup.txt"

code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --setup "n=20 speed=3" >"$out/refused.out" 2>"$out/refused.err" </dev/null || code=$?
[ "$code" -eq 2 ] || fail "a refused setup ends with $code, not 2"
grep -qx 'ventaris: speed=3: unknown key (keys: n left right amp dur dt drive freq mode k damp plot m1 c1 m2 c2 every method end off palette trace lang)' \
  "$out/refused.err" || fail "refused setup: $(cat "$out/refused.err")"
[ ! -e "$kept" ] || fail "a refused setup was kept"
echo "ok: a refused setup is named, exit status 2"

programPid=""
stop_all() {
  if [ -n "$programPid" ]; then kill "$programPid" 2>/dev/null || true; fi
  cleanup
}
trap stop_all EXIT
start_xvfb 1280x1024x24
run_program() {
  ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$program" "$@" >>"$out/program.log" 2>&1 </dev/null &
  programPid=$!
  wait_for_window "$programPid" || { cat "$out/program.log"; fail "no window"; }
  sleep 0.5
}
wait_program_end() {
  local i
  for i in $(seq 100); do
    kill -0 "$programPid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$programPid" 2>/dev/null && fail "the program did not end after Quit"
  local code=0
  wait "$programPid" || code=$?
  programPid=""
  [ "$code" -eq 0 ] || fail "exit code $code"
}
# Types keys with a pause, as a user would.
keys() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.4
  done
}

# Graphs on the introduction, the options accepted: Go runs; the keypad's +,
# K (Shift+k), Escape (kept), Return, Quit.
run_program --setup "n=20 every=10"
keys g Return KP_Add K Escape r q
wait_program_end
[ "$(cat "$kept")" = "n=20 k=1.32" ] || fail "kept setup '$(cat "$kept")', not 'n=20 k=1.32'"
echo "ok: the keypad's + and K during Go; the new K was kept"

# The next run: the options screen (before Help) accepted unchanged keeps
# what the run started with; then Quit.
run_program
keys h Return Return q
wait_program_end
[ "$(cat "$kept")" = "n=20 k=1.32" ] || fail "second run kept '$(cat "$kept")'"
grep -q 'ventaris:' "$out/program.log" && fail "the program complained: $(cat "$out/program.log")"
echo "ok: the next run started with the kept setup"
