#!/usr/bin/env bash
# Share of one core that a program uses while it waits for a key in its real
# window under Xvfb, from the user and system times in /proc/<pid>/stat over
# about five seconds. Goal: at most 2 %.
# Usage: idle_cpu.sh <program> [seconds] [program arguments ...]
set -euo pipefail

program=${1:?program}
seconds=${2:-5}
shift $(($# >= 2 ? 2 : 1))

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: missing $tool, skipped"; exit 0; }
done
[ -x "$program" ] || { echo "idle_cpu: no program $program, skipped"; exit 0; }

xvfbPid=""
programPid=""
cleanup() {
  if [ -n "$programPid" ]; then kill "$programPid" 2>/dev/null || true; fi
  if [ -n "$xvfbPid" ]; then kill "$xvfbPid" 2>/dev/null || true; wait "$xvfbPid" 2>/dev/null || true; fi
}
trap cleanup EXIT

for n in 90 91 92 93 94 95 96 97 98 99; do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfbPid=$!
  for _ in $(seq 50); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then export DISPLAY=":$n"; break; fi
  kill "$xvfbPid" 2>/dev/null || true
  xvfbPid=""
done
[ -n "$xvfbPid" ] || { echo "idle_cpu: no free X display in :90 .. :99"; exit 1; }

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
echo "idle CPU share of $(basename "$program") waiting for a key: $share % of one core (goal <= 2 %)"
