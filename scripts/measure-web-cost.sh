#!/usr/bin/env bash
# What the browser edition costs the page's main thread, beside what the desktop
# window costs for the same screens: Go at 60 frames a second (plot types 2, 1, 3
# and 4, 30 and 50 masses) and each screen that waits for input. The browser's figures
# are headless Chromium's own performance metrics (the renderer's main-thread
# task time over the wall time), SECONDS each, the median of RUNS runs; the
# desktop's are the window's share of one core under Xvfb from
# bench/program_cpu.sh, measured first in the same run, or read from the report
# given (scripts/run-benchmarks.sh passes the one it has just made).
# Goals: Go within 5 %, any waiting screen within 2 %; Go at 50 masses with the
# CPU throttled 6 times (a slow school laptop) at 60 pictures a second.
# Run after `make web` and `make release`; not a test: a shared machine's figures
# move from run to run.
# Usage: scripts/measure-web-cost.sh [DESKTOP_REPORT]   (WEB_COST_SECONDS=10 WEB_COST_RUNS=3)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${WEB_COST_SECONDS:-10}
runs=${WEB_COST_RUNS:-3}
[ -f build/web/site/index.html ] || { echo "measure-web-cost: no browser edition, run make web first"; exit 1; }

report=${1:-}
if [ -z "$report" ]; then
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if [ -x build/ventaris ]; then
    echo "== the desktop window (bench/program_cpu.sh, $seconds s each)"
    bash bench/program_cpu.sh build/ventaris "$seconds" | tee "$report" || echo "measure-web-cost: no desktop figures"
  else
    echo "measure-web-cost: no build/ventaris (make release): no desktop figures"
  fi
fi
echo "== the browser"
node bench/web/cost.js "$seconds" "$runs" "$report"
