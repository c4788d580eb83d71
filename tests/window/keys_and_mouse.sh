# Keys typed into the window arrive as PC keyboard codes; clicks arrive with
# their position in page pixels, press and release each seen.
source "$(dirname "$0")/common.bash"
start_xvfb
start_probe
xdotool windowfocus --sync "$windowId" 2>/dev/null || true
xdotool type --delay 30 'aZ1 ~'
xdotool key --delay 30 Return Escape BackSpace Tab shift+Tab Up Down Left Right Home End Prior Next \
  Insert Delete F1 F10 ctrl+a ctrl+z alt+x
read -r cx cy < <(screen_point 150 75)
xdotool mousemove "$cx" "$cy" click 1
read -r cx cy < <(screen_point 639 349)
xdotool mousemove "$cx" "$cy" mousedown 3
xdotool mousemove $((X + WIDTH + 50)) $((Y + HEIGHT + 50)) mouseup 3
# The probe ends on the key it sees first; let it take the release before.
sleep 0.3
xdotool type --delay 30 'q'
wait_probe_exit 10
[ "$probeExit" -eq 0 ] || fail "exit code $probeExit"

expected=$(cat <<'LINES'
ready mouse
key 97
key 90
key 49
key 32
key 126
key 13
key 27
key 8
key 9
key 0
key 15
key 0
key 72
key 0
key 80
key 0
key 75
key 0
key 77
key 0
key 71
key 0
key 79
key 0
key 73
key 0
key 81
key 0
key 82
key 0
key 83
key 0
key 59
key 0
key 68
key 1
key 26
press 150 75
release 150 75
press 639 349
release 639 349
LINES
)
if ! diff <(echo "$expected") "$probeOut"; then fail "keys or clicks differ (expected < > got)"; fi
echo "keys and clicks as expected"
