#!/usr/bin/env bash
# Runs every benchmark program of the optimised build, then the scripts that
# measure the real window's CPU share under Xvfb, then (when the browser
# edition is built) the browser's main-thread cost beside the window's.
set -euo pipefail
cd "$(dirname "$0")/.."
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" --benchmark_min_time=0.2
done
desktop=$(mktemp)
trap 'rm -f "$desktop"' EXIT
for s in bench/*.sh; do
  [ -f "$s" ] || continue
  case "$s" in *fuzz_campaign.sh) continue ;; esac  # long campaign: run by hand
  echo "== $s"
  if [ "$s" = bench/program_cpu.sh ]; then
    bash "$s" build/ventaris | tee "$desktop"
  else
    bash "$s" build/ventaris
  fi
done
if [ -f build/web/site/index.html ] && [ -d tests/web/node_modules ]; then
  echo "== scripts/measure-web-cost.sh"
  ./scripts/measure-web-cost.sh "$desktop"
else
  echo "== scripts/measure-web-cost.sh skipped: no browser edition (make web)"
fi
