#!/usr/bin/env bash
# Share of one core that a program uses while it waits for a key in its real
# window under Xvfb, from the user and system times in /proc/<pid>/stat over
# about five seconds. Goal: at most 1.5 %.
# Usage: idle_cpu.sh <program> [seconds] [program arguments ...]
set -euo pipefail

program=${1:?program}
seconds=${2:-5}
shift $(($# >= 2 ? 2 : 1))

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: missing $tool, skipped"; exit 0; }
done
[ -x "$program" ] || { echo "idle_cpu: no program $program, skipped"; exit 0; }

source "$(dirname "$0")/../scripts/virtual-display.bash"
programPid=""
# A private folder for the setup the program keeps (see program_cpu.sh).
export XDG_CONFIG_HOME=$(mktemp -d)
cleanup() {
  if [ -n "$programPid" ]; then kill "$programPid" 2>/dev/null || true; fi
  stop_virtual_display
  rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT
start_virtual_display || { echo "idle_cpu: no virtual display"; exit 1; }

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$program" "$@" >/dev/null 2>&1 </dev/null &
programPid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^VENTARIS$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "idle_cpu: no window appeared"; exit 1; }
sleep 1  # let start-up finish

# Fields 14 and 15 of /proc/<pid>/stat, counted after the command name's
# closing parenthesis (the name itself may hold spaces).
cpu_ticks() { sed 's/.*) //' "/proc/$programPid/stat" | awk '{ print $12 + $13 }'; }
ticks=$(getconf CLK_TCK)
t0=$(date +%s.%N); c0=$(cpu_ticks)
sleep "$seconds"
t1=$(date +%s.%N); c1=$(cpu_ticks)
share=$(awk -v c="$((c1 - c0))" -v k="$ticks" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", 100 * c / k / (b - a) }')
echo "idle CPU share of $(basename "$program") waiting for a key: $share % of one core (goal <= 1.5 %)"
