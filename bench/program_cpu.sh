#!/usr/bin/env bash
# The real window's share of one core, measured under Xvfb from /proc/<pid>/stat,
# and its frame rate (presents a second, counted by the preloaded
# libpresent_counter.so when it was built next to the program):
# - during Go, for plot types 2, 1, 3 and 4 and 30 and 50 masses, in the 1280 x 960
#   window and in a 2560 x 1920 one, at real time and at x20 (goals: at most 3 %
#   and 5 %, 60 frames a second at x20, where every picture shows a new state);
# - while each kind of screen waits for input: the main menu, the options and
#   data screens with their blinking cursor, the animation menu, the help
#   screen and the coordinate read-out (goal: at most 1.5 %).
# Usage: program_cpu.sh <ventaris binary> [seconds per measurement] [go|wait|all]
# SHOT_DIR=folder keeps a screenshot of every measured screen there.
set -euo pipefail

program=${1:-build/ventaris}
seconds=${2:-5}
which=${3:-all}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

source "$(dirname "$0")/../scripts/virtual-display.bash"
programPid=""
countFile=$(mktemp)
# A private folder for the setup the program keeps, so that every measurement
# starts from the program's own defaults and the user's setup stays as it is.
export XDG_CONFIG_HOME=$(mktemp -d)
cleanup() {
  [ -n "$programPid" ] && kill "$programPid" 2>/dev/null || true
  stop_virtual_display
  rm -f "$countFile"
  rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT
start_virtual_display 2600x2000x24 || exit 1

counter="$(dirname "$program")/libpresent_counter.so"
preload=""
[ -f "$counter" ] && preload=$(realpath "$counter")

ticks=$(getconf CLK_TCK)

start_program() {
  : >"$countFile"
  LD_PRELOAD="$preload" PRESENT_COUNT_FILE="$countFile" SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 </dev/null &
  programPid=$!
  wait_for_window "$programPid" || exit 1
  sleep 1.5  # let start-up finish
}

stop_program() {
  kill "$programPid" 2>/dev/null || true
  wait "$programPid" 2>/dev/null || true
  programPid=""
}

# User plus system time of the program, in clock ticks (fields 14 and 15; the
# command name in field 2 is bracketed and holds no spaces here).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$programPid/stat"; }
presents() { tr -d ' \n' <"$countFile" | sed 's/^$/0/'; }

# "<share of one core in %> <presents a second>" over the given seconds.
measure() {
  local t0 c0 p0 t1 c1 p1
  t0=$(date +%s.%N); c0=$(cpu_ticks); p0=$(presents)
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(cpu_ticks); p1=$(presents)
  awk -v c="$((c1 - c0))" -v k="$ticks" -v a="$t0" -v b="$t1" -v p="$((p1 - p0))" \
    'BEGIN { printf "%.1f %.1f\n", 100 * c / k / (b - a), p / (b - a) }'
}

report() {
  local what=$1 share rate
  read -r share rate < <(measure)
  # SHOT_DIR=folder keeps a screenshot of each measured screen.
  [ -z "${SHOT_DIR:-}" ] || import -window "$window" "$SHOT_DIR/$(echo "$what" | tr -c 'a-zA-Z0-9\n' _).png"
  if [ -n "$preload" ]; then
    printf '%-46s %5s %% of one core, %5s presents/s\n' "$what" "$share" "$rate"
  else
    printf '%-46s %5s %% of one core\n' "$what" "$share"
  fi
}

# Go from the introduction: New data, the options screen with the plot type,
# the data screen with the number of masses, and the run starts, at real time
# or sped up with the keypad's + (four presses: x20, every picture a new state).
go_run() {
  local size=$1 plot=$2 masses=$3 faster=${4:-0}
  start_program
  if [ "$size" != 1280x960 ]; then
    xdotool windowmove --sync "$window" 0 0
    xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  fi
  xdotool key n
  sleep 0.7
  xdotool type "$plot"
  xdotool key Return
  sleep 0.7
  xdotool type "$masses"
  xdotool key Return
  sleep 1.5
  local what="Go, $size, plot type $plot, N $masses"
  if [ "$faster" != 0 ]; then
    for _ in $(seq "$faster"); do xdotool key KP_Add; done
    sleep 0.5
    what="$what, pace x20"
  fi
  report "$what"
  stop_program
}

wait_runs() {
  start_program
  report "main menu (introduction) waiting"
  xdotool key n
  sleep 1
  report "options screen waiting (blinking cursor)"
  xdotool key Return
  sleep 1
  report "data screen waiting (blinking cursor)"
  xdotool key Return
  sleep 1
  xdotool key Escape
  sleep 1
  report "animation menu waiting"
  xdotool key r
  sleep 0.5
  xdotool key h
  sleep 1
  report "help screen waiting"
  xdotool key space
  sleep 0.5
  xdotool key g
  sleep 1
  xdotool key Escape
  sleep 0.5
  xdotool key v
  sleep 1
  report "coordinate read-out waiting"
  stop_program
}

if [ "$which" = all ] || [ "$which" = go ]; then
  for size in 1280x960 2560x1920; do
    for plot in 2 1 3 4; do
      for masses in 30 50; do
        go_run "$size" "$plot" "$masses"
        # At real time a step of 0.02 s stands for 1.2 pictures, and a picture
        # that shows no new step is not presented again: x20 makes every
        # picture a new one.
        go_run "$size" "$plot" "$masses" 4
      done
    done
  done
fi
[ "$which" = go ] || [ "$which" = none ] || wait_runs
