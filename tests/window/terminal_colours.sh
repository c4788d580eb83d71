# The program started from a terminal and from a file: the input screens set the
# terminal's colours, and after Quit the terminal's attributes are reset, so the
# shell does not stay coloured; with standard output in a file no escape
# sequence is written at all. The terminal is the pseudo terminal of script(1).
source "$(dirname "$0")/common.bash"
program=${1:?program}
command -v script >/dev/null || fail "script (util-linux) is missing"
start_xvfb

programPid=""
stop_program() {
  if [ -n "$programPid" ] && kill -0 "$programPid" 2>/dev/null; then kill "$programPid" 2>/dev/null || true; fi
}
trap 'stop_program; cleanup' EXIT

# Runs the program with its output going to $1 (through "terminal": a pseudo
# terminal whose typescript is $2; "file": the file $2), chooses Help on the
# introduction, accepts the options screen, leaves the help, chooses Quit and
# waits for the end.
run_to_quit() {
  local how=$1 output=$2 window="" i
  if [ "$how" = terminal ]; then
    SDL_AUDIODRIVER=dummy script -q -e -c "$program" "$output" </dev/null >/dev/null 2>&1 &
  else
    SDL_AUDIODRIVER=dummy "$program" >"$output" 2>/dev/null </dev/null &
  fi
  programPid=$!
  for i in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^VENTARIS$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$how: no window appeared"
  xdotool windowfocus --sync "$window" || true
  sleep 0.3
  xdotool key h  # Help: the options screen comes first
  sleep 0.5
  xdotool key Return  # the options screen accepted
  sleep 0.3
  xdotool key Return  # the help left
  sleep 0.3
  xdotool key q
  for i in $(seq 100); do
    kill -0 "$programPid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$programPid" 2>/dev/null && fail "$how: the program did not end after Quit"
  local code=0
  wait "$programPid" || code=$?
  programPid=""
  [ "$code" -eq 0 ] || fail "$how: exit code $code"
}

typescript="$outputDir/terminal_colours.typescript"
run_to_quit terminal "$typescript"
grep -q $'\e\\[34m' "$typescript" || fail "the options screen set no colour on the terminal"
# script(1) frames the output with lines of its own; the last sequence the
# program wrote must be the reset.
lastSequence=$(grep -ao $'\e\\[[0-9;]*m' "$typescript" | tail -n 1 | tr -d '\n' | od -An -c | tr -d ' \n')
[ "$lastSequence" = '033[0m' ] || fail "the terminal's attributes were not reset last (last sequence $lastSequence)"

logFile="$outputDir/terminal_colours.log"
run_to_quit file "$logFile"
if grep -q $'\e' "$logFile"; then fail "escape sequences written into a file"; fi
echo "colours set and reset on a terminal, none written into a file"
