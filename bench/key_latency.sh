#!/usr/bin/env bash
# How long a key takes from xdotool to the program's polling loop, in the real
# window under Xvfb, while the window idles as a waiting menu does (goal: at
# most 20 ms). The window probe reports the wall-clock time it read each key;
# the latency is counted from just before xdotool starts, so it includes
# xdotool's own start-up and is an upper bound.
# Usage: key_latency.sh <ventaris binary> [keys]   (the probe, built with the
# tests, is taken from the binary's folder or else from its asan/ folder)
set -euo pipefail

program=${1:-build/ventaris}
keys=${2:-20}
probe="$(dirname "$program")/window_probe"
[ -x "$probe" ] || probe="$(dirname "$program")/asan/window_probe"
[ -x "$probe" ] || { echo "key_latency: no $probe (built with the tests), skipped"; exit 0; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "key_latency: missing $tool, skipped"; exit 0; }
done

source "$(dirname "$0")/../scripts/virtual-display.bash"
probePid=""
out=$(mktemp)
cleanup() {
  [ -n "$probePid" ] && kill "$probePid" 2>/dev/null || true
  stop_virtual_display
  rm -f "$out"
}
trap cleanup EXIT
start_virtual_display || exit 1

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$probe" latency >"$out" 2>&1 </dev/null &
probePid=$!
wait_for_window "$probePid" || exit 1

worst=0
total=0
for i in $(seq "$keys"); do
  sleep 1.2  # long enough for the window's quiet wait
  before=$(date +%s%N)
  xdotool key a
  for _ in $(seq 100); do
    [ "$(grep -c '^key 97 ' "$out")" -ge "$i" ] && break
    sleep 0.01
  done
  read_at=$(grep "^key 97 " "$out" | sed -n "${i}p" | cut -d" " -f3 || true)
  [ -n "$read_at" ] || { echo "key_latency: key $i never arrived"; cat "$out"; exit 1; }
  ms=$(( (read_at - before) / 1000000 ))
  total=$((total + ms))
  [ "$ms" -gt "$worst" ] && worst=$ms
done
echo "key latency while idle, xdotool start-up included: mean $((total / keys)) ms, worst $worst ms over $keys keys (goal <= 20 ms)"
