# Without a display the program writes "Graphics Error: " and the reason, and
# ends with exit code 1: a program that could not open its window has failed
# (the key it waits for comes from standard input). The probe, which opens the
# window the same way, reports the same line.
source "$(dirname "$0")/common.bash"
program=${1:?release binary}
[ -x "$probe" ] || fail "probe program $probe not built"
out="$outputDir/no_display.out"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$probe" >"$out" 2>&1 </dev/null || code=$?
cat "$out"
grep -q '^Graphics Error: .\+' "$out" || fail "no 'Graphics Error: ' line with a reason from the probe"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" >"$out" 2>&1 </dev/null || code=$?
cat "$out"
[ "$code" -eq 1 ] || fail "exit code $code instead of 1"
grep -q 'Graphics Error: .\+' "$out" || fail "no 'Graphics Error: ' line with a reason from the program"
echo "graphics error reported, exit code 1"
