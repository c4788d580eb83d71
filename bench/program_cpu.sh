#!/usr/bin/env bash
# The real window's share of one core, measured under Xvfb from /proc/<pid>/stat:
# during Go (goal at most 10 %) and while the main menu waits (goal at most 2 %).
# Usage: program_cpu.sh <ventaris binary> [seconds per measurement]
set -euo pipefail

program=${1:-build/ventaris}
seconds=${2:-5}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

source "$(dirname "$0")/../scripts/virtual-display.bash"
programPid=""
cleanup() {
  [ -n "$programPid" ] && kill "$programPid" 2>/dev/null || true
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display 1280x1024x24 || exit 1

SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
programPid=$!
wait_for_window "$programPid" || exit 1

ticks=$(getconf CLK_TCK)
# User plus system time of the program, in clock ticks (fields 14 and 15; the
# command name in field 2 is bracketed and holds no spaces here).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$programPid/stat"; }

# Percentage of one core over the given seconds.
measure() {
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(cpu_ticks)
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(cpu_ticks)
  awk -v c="$((c1 - c0))" -v k="$ticks" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", 100 * c / k / (b - a) }'
}

sleep 1
xdotool key g       # Graphs on the introduction
sleep 0.5
xdotool key Return  # accept the options: Go runs
sleep 1
go=$(measure)
xdotool key Escape
sleep 0.5
xdotool key r       # Return: the main menu waits
sleep 1
idle=$(measure)
xdotool key q

echo "window CPU share during Go:            $go % of one core (goal <= 10 %)"
echo "window CPU share, main menu waiting:   $idle % of one core (goal <= 2 %)"
for _ in $(seq 50); do kill -0 "$programPid" 2>/dev/null || break; sleep 0.1; done
