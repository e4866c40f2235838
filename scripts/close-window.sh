# shellcheck shell=bash
# Sourced by the scripts that start a window and close it again as a user
# would: the window's own tests, the Windows window's and the installer's
# tests, the screenshot and the start-up benchmark.

# close_window WINDOW PID SECONDS: activates the X window WINDOW, presses
# Alt+F4 and waits up to SECONDS for process PID to end. Returns 0 once it
# has ended, 1 when it still runs; the caller reaps it and reads its status.
close_window() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+F4
  local tenths
  for ((tenths = $3 * 10; tenths > 0; tenths--)); do
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$2" 2>/dev/null
}
