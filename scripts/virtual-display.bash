# A private virtual X display (Xvfb) for the window tests and the window
# measurements. Source this file, then:
#   start_virtual_display [SCREEN]  starts Xvfb on the first free display of
#                                   :80 .. :99 (SCREEN defaults to 1600x1200x24)
#                                   and exports DISPLAY; fails if none starts
#   stop_virtual_display            stops it; call it from the caller's EXIT trap
#   wait_for_window PID             waits up to 10 s for the visible window of
#                                   process PID, sets window and focuses it
virtualDisplayPid=""

start_virtual_display() {
  local screen=${1:-1600x1200x24} n i
  for n in $(seq 80 99); do
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    # -noreset: a server that resets when its last client leaves (the readiness
    # check) can refuse the connection that comes right after.
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
    virtualDisplayPid=$!
    for i in $(seq 1 50); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$virtualDisplayPid" 2>/dev/null || break  # another run took it
      sleep 0.1
    done
    kill "$virtualDisplayPid" 2>/dev/null || true
    virtualDisplayPid=""
  done
  echo "no free X display in :80 .. :99" >&2
  return 1
}

stop_virtual_display() {
  if [ -n "$virtualDisplayPid" ]; then
    kill "$virtualDisplayPid" 2>/dev/null || true
    wait "$virtualDisplayPid" 2>/dev/null || true  # Xvfb removes its lock file as it ends
    virtualDisplayPid=""
  fi
}

wait_for_window() {
  local pid=$1 i
  window=""
  for i in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "no window appeared on $DISPLAY (virtual display $(kill -0 "$virtualDisplayPid" 2>/dev/null && echo running || echo gone))" >&2
    return 1
  fi
  xdotool windowfocus --sync "$window" || true
}
