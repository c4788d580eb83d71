# What is drawn appears in the window stretched to 4:3, letterboxed when the
# window's shape differs; closing the window ends the program with exit code 0.
source "$(dirname "$0")/common.bash"
start_xvfb
start_probe
shot="$outputDir/screen_and_close.png"

check_picture() {
  sleep 0.5
  import -window root "$shot"
  local p
  read -r px py < <(screen_point 150 75)
  p=$(pixel_at "$shot" "$px" "$py"); [ "$p" = "srgb(255,255,85)" ] || fail "$1: yellow block shows $p"
  read -r px py < <(screen_point 550 320)
  p=$(pixel_at "$shot" "$px" "$py"); [ "$p" = "srgb(255,85,85)" ] || fail "$1: light red block shows $p"
  read -r px py < <(screen_point 300 200)
  p=$(pixel_at "$shot" "$px" "$py"); [ "$p" = "srgb(0,0,170)" ] || fail "$1: background shows $p"
}

[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 960 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 1280x960"
check_picture "1280 x 960"

# A wide window: black bars left and right of the 4:3 picture.
xdotool windowsize --sync "$windowId" 1400 700
eval "$(xdotool getwindowgeometry --shell "$windowId")"
check_picture "1400 x 700"
p=$(pixel_at "$shot" $((X + 20)) $((Y + HEIGHT / 2)))
[ "$p" = "srgb(0,0,0)" ] || fail "letterbox bar shows $p"

"$buildDir/close_window" "$windowId"
wait_probe_exit 10
[ "$probeExit" -eq 0 ] || fail "closing the window gave exit code $probeExit"
echo "picture shown, letterboxed, window closed with exit code 0"
