#!/usr/bin/env bash
# The long random-input campaign: at least 1,000,000 input events through the
# whole program in the sanitized build, spread over the machine's cores.
# Usage: bench/fuzz_campaign.sh [EVENTS_TOTAL] [EVENTS_PER_SEED]
# Needs the sanitized build (make test builds it: build/asan/tests/fuzz_driver).
# FUZZ_JOBS sets the number of jobs (default: one per core).
# A seed whose run ends the driver (a hang, a sanitizer report) is reported and
# the job goes on with the next seed. At the end: the failures, the share of
# the random events the program read, and the share of runs that reached each
# setting (Verlet, each far end, extreme masses and time steps, long Go runs...).
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${FUZZ_DRIVER:-build/asan/tests/fuzz_driver}
[ -x "$driver" ] || { echo "build the sanitized tree first (make test)"; exit 1; }
total=${1:-1000000}
per_seed=${2:-400}
seeds=$(( (total + per_seed - 1) / per_seed ))
jobs=${FUZZ_JOBS:-$(nproc)}
per_job=$(( (seeds + jobs - 1) / jobs ))
out=build/fuzz-output
mkdir -p "$out"
rm -f "$out"/job-*.log

# One job: its seeds in turn; when the driver dies in a run, once more from the
# seed after it. Each driver process writes its own log.
run_job() {
  local job=$1 first=$2 count=$3 part=0 log last
  while [ "$count" -gt 0 ]; do
    log="$out/job-$job-$part.log"
    "$driver" "$first" "$count" "$per_seed" "$out" > "$log" 2>&1 || true
    grep -q '^runs ' "$log" && return 0
    last=$(grep '^seed ' "$log" | tail -n 1 | cut -d' ' -f2)
    [ -n "$last" ] || return 1
    echo "DIED seed $last (input in $out/fuzz-seed-$last.txt)" >> "$log"
    count=$(( count - (last - first + 1) ))
    first=$(( last + 1 ))
    part=$(( part + 1 ))
  done
}

start=$(date +%s)
pids=()
for j in $(seq 0 $((jobs - 1))); do
  run_job "$j" $(( 100000 + j * per_job )) "$per_job" &
  pids+=($!)
done
# A driver that died before its first seed ends its job with a failure: it is
# counted, and the summary below is still printed.
jobsFailed=0
for p in "${pids[@]}"; do wait "$p" || jobsFailed=$((jobsFailed + 1)); done
end=$(date +%s)

logs=("$out"/job-*.log)
grep -h "^FAIL\|^DIED\|HANG\|ERROR: AddressSanitizer\|runtime error" "${logs[@]}" || true
# The coverage of every driver that finished (a driver that died takes its
# runs' coverage with it).
awk '
  /^read / { read += $2; random += $4 }
  /^reached / {
    name = $0; sub(/^[^:]*: /, "", name)
    if (!(name in count)) order[++names] = name
    count[name] += $2; runs[name] += $4
  }
  END {
    if (random > 0) printf "events read: %d of %d random events (%.1f %%)\n", read, random, 100 * read / random
    for (i = 1; i <= names; i++) {
      n = order[i]
      printf "  %-28s %6d of %6d runs (%5.1f %%)\n", n ":", count[n], runs[n], runs[n] ? 100 * count[n] / runs[n] : 0
    }
  }' "${logs[@]}"
events=$(awk '/^runs/ {gsub(",", "", $4); s += $4} END {print s + 0}' "${logs[@]}")
failed=$(cat "${logs[@]}" | grep -c "^FAIL\|^DIED" || true)
status=0
[ "$failed" -eq 0 ] && [ "$jobsFailed" -eq 0 ] || status=1
echo "jobs $jobs ($jobsFailed failed), events $events, wall $((end - start)) s, failures $failed, status $status"
exit $status
