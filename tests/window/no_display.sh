# Without a display the program writes "Graphics Error: " and the reason, and
# ends with exit code 0 (the key it waits for comes from standard input).
source "$(dirname "$0")/common.bash"
[ -x "$probe" ] || fail "probe program $probe not built"
out="$outputDir/no_display.out"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$probe" >"$out" 2>&1 </dev/null || code=$?
cat "$out"
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q '^Graphics Error: .\+' "$out" || fail "no 'Graphics Error: ' line with a reason"
echo "graphics error reported, exit code 0"
