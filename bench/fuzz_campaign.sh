#!/usr/bin/env bash
# The long random-input campaign: at least 1,000,000 input events through the
# whole program in the sanitized build, spread over the machine's cores.
# Usage: bench/fuzz_campaign.sh [EVENTS_TOTAL] [EVENTS_PER_SEED]
# Needs the sanitized build (make test builds it: build/asan/tests/fuzz_driver).
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${FUZZ_DRIVER:-build/asan/tests/fuzz_driver}
[ -x "$driver" ] || { echo "build the sanitized tree first (make test)"; exit 1; }
total=${1:-1000000}
per_seed=${2:-400}
seeds=$(( (total + per_seed - 1) / per_seed ))
jobs=$(nproc)
per_job=$(( (seeds + jobs - 1) / jobs ))
out=build/fuzz-output
mkdir -p "$out"
start=$(date +%s)
pids=()
for j in $(seq 0 $((jobs - 1))); do
  first=$(( 100000 + j * per_job ))
  "$driver" "$first" "$per_job" "$per_seed" "$out" > "$out/job-$j.log" 2>&1 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
end=$(date +%s)
grep -h "^FAIL\|HANG\|ERROR: AddressSanitizer\|runtime error" "$out"/job-*.log || true
events=$(awk '/^runs/ {gsub(",", "", $4); s += $4} END {print s}' "$out"/job-*.log)
echo "jobs $jobs, events $events, wall $((end - start)) s, status $status"
exit $status
