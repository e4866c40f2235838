#!/usr/bin/env bash
# Starts the program on the current X display, waits for its window, saves
# a PNG of the whole screen, closes the window the way a user does (Alt+F4
# to the window manager) and checks that the program then ends with 0.
#
#   scripts/window-shot.sh PROGRAM SCREEN_PNG [ARG...]
#
# ARGs go to the program.
# Prints the window's geometry in root coordinates, one line each:
#   client X Y WIDTH HEIGHT      the client area
#   frame X Y WIDTH HEIGHT       the window with its frame
# Needs DISPLAY and a running window manager (scripts/with-x-server.sh).
set -euo pipefail
# shellcheck source=scripts/close-window.sh
source "$(dirname "$0")/close-window.sh"

program=$1
shot=$2
shift 2
title="Valcorin (Dastrelon)"

log=$(mktemp)
"$program" "$@" >"$log" 2>&1 &
pid=$!
finish() {
  if kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -f "$log"
}
trap finish EXIT

window=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title//[()]/.}\$" | head -n 1) || true
if [[ -z $window ]]; then
  cat "$log" >&2
  echo "$0: no window titled \"$title\" appeared" >&2
  exit 1
fi

# The window settles once its frame is known and its client area fitted to
# it: wait until two readings a moment apart agree.
geometry() {
  local info extents
  info=$(xwininfo -id "$window")
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $extents ]] || extents=0,0,0,0
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  IFS=, read -r left right top bottom <<<"$extents"
  echo "client $x $y $w $h"
  echo "frame $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
previous=
for _ in $(seq 40); do
  sleep 0.1
  current=$(geometry)
  [[ $current == "$previous" && $current != *"frame"*" 0 0"* ]] && break
  previous=$current
done
sleep 0.3
import -window root "$shot"
geometry

if ! close_window "$window" "$pid" 5; then
  echo "$0: the program did not end after its window was closed" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
if ((status != 0)); then
  cat "$log" >&2
  echo "$0: the program ended with $status, not 0" >&2
  exit 1
fi
