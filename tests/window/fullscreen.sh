# Alt+Enter toggles the window between fullscreen and its window size: the
# picture stays 4:3 (with black bars on a wide display), clicks map to the
# same page pixels, and the program sees no key for it.
source "$(dirname "$0")/common.bash"
start_xvfb 1920x1080x24
start_window_manager
start_probe
shot="$outputDir/fullscreen.png"

# Waits up to five seconds for the window to take the given size.
wait_for_size() {
  local i
  for i in $(seq 1 50); do
    eval "$(xdotool getwindowgeometry --shell "$windowId")"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: the window is ${WIDTH}x${HEIGHT}, expected ${1}x${2}"
}

# The yellow and the light red block where the 4:3 picture puts them, and a
# click on each mapped back to its page pixel.
clicks=0
check_picture_and_clicks() {
  sleep 0.5
  import -window root "$shot"
  local p px py
  read -r px py < <(screen_point 150 75)
  p=$(pixel_at "$shot" "$px" "$py"); [ "$p" = "srgb(255,255,85)" ] || fail "$1: yellow block shows $p"
  read -r px py < <(screen_point 550 320)
  p=$(pixel_at "$shot" "$px" "$py"); [ "$p" = "srgb(255,85,85)" ] || fail "$1: light red block shows $p"
  for point in "150 75" "550 320"; do
    read -r px py < <(screen_point $point)
    xdotool mousemove "$px" "$py" click 1
    clicks=$((clicks + 1))
    local i
    for i in $(seq 1 30); do
      [ "$(grep -c '^release' "$probeOut")" -ge "$clicks" ] && break
      sleep 0.1
    done
    [ "$(grep '^release' "$probeOut" | sed -n "${clicks}p")" = "release $point" ] ||
      fail "$1: a click on page pixel $point arrived as '$(grep '^release' "$probeOut" | sed -n "${clicks}p")'"
  done
}

xdotool windowfocus --sync "$windowId" 2>/dev/null || true
check_picture_and_clicks "window"
xdotool key alt+Return
wait_for_size 1920 1080 "fullscreen"
check_picture_and_clicks "fullscreen"
# The display is wider than 4:3: bars beside the picture.
p=$(pixel_at "$shot" 100 540); [ "$p" = "srgb(0,0,0)" ] || fail "fullscreen: the bar left of the picture shows $p"
p=$(pixel_at "$shot" 1820 540); [ "$p" = "srgb(0,0,0)" ] || fail "fullscreen: the bar right of the picture shows $p"
xdotool key alt+Return
wait_for_size 1280 960 "back from fullscreen"
check_picture_and_clicks "back from fullscreen"
sleep 0.3
xdotool key q
wait_probe_exit 10
[ "$probeExit" -eq 0 ] || fail "exit code $probeExit"
if grep -q '^key' "$probeOut"; then fail "the program saw keys for Alt+Enter: $(grep '^key' "$probeOut" | tr '\n' ' ')"; fi
echo "Alt+Enter: fullscreen and back, 4:3 picture, clicks mapped, no key seen"
