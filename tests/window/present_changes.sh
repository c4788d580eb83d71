# The window presents only what changed on the page, and never leaves a stale
# pixel: after a run of animation frames with page flips, a step drawn on the
# shown page, a new screen and resizes (to a window whose scale is not a whole
# number, and with bars above and below), and a change of palette (which changes
# no page), a screenshot of the window equals the full stretch of the visual
# page in the palette in use, pixel for pixel.
source "$(dirname "$0")/common.bash"
start_xvfb
expected="$outputDir/present_changes_expected.ppm"
start_probe frames "$expected"
xdotool windowfocus --sync "$windowId" 2>/dev/null || true
lines=1

# Sends a key to the probe and waits for its answer.
ask() {
  xdotool key "$1"
  lines=$((lines + 1))
  local i
  for i in $(seq 1 100); do
    [ "$(wc -l <"$probeOut")" -ge "$lines" ] && break
    sleep 0.1
  done
  [ "$(sed -n "${lines}p" "$probeOut")" = "$2" ] || fail "after key $1 the probe said '$(sed -n "${lines}p" "$probeOut")', expected '$2'"
}

# The screenshot against the probe's full stretch of its visual page.
compare_window() {
  ask w wrote
  sleep 0.3  # the window presents within a frame or two
  local shot="$outputDir/present_changes_$1.png" differ
  import -window "$windowId" "$shot"
  differ=$(compare -metric AE "$shot" "$expected" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "$1: $differ window pixels differ from the full stretch ($shot, $expected)"
  echo "ok: $1"
}

ask g "done g"
compare_window frames
ask s "done s"
compare_window step
ask c "done c"
compare_window screen
ask g "done g"
compare_window frames_after_screen
xdotool windowsize --sync "$windowId" 1000 700
ask g "done g"
compare_window resized_1000x700
xdotool windowsize --sync "$windowId" 700 900
ask s "done s"
compare_window resized_700x900
ask g "done g"
compare_window frames_700x900
ask p "done p"
compare_window projector_palette
ask g "done g"
compare_window projector_frames
ask p "done p"
compare_window standard_again
xdotool key q
wait_probe_exit 10
[ "$probeExit" -eq 0 ] || fail "exit code $probeExit"
echo "the window shows the full stretch after frames, a step, a new screen, resizes and palettes"
