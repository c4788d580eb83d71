#!/usr/bin/env bash
# Runs every benchmark program of the optimised build, then the scripts that
# measure the real window's CPU share under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" --benchmark_min_time=0.2
done
for s in bench/*.sh; do
  [ -f "$s" ] || continue
  case "$s" in *fuzz_campaign.sh) continue ;; esac  # long campaign: run by hand
  echo "== $s"
  bash "$s" build/ventaris
done
