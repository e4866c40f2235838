#!/usr/bin/env bash
# Runs a command on a fresh X server with a window manager, as a desktop
# session would show the program, and returns the command's exit code.
#
#   scripts/with-x-server.sh COMMAND [ARG...]
#
# Starts Xvfb on a free display (it picks the number itself), starts openbox
# on it, runs COMMAND with DISPLAY set, then stops openbox and Xvfb by their
# process ids. The screen is 1024 × 768 at 24 bits unless VALCORIN_X_SCREEN
# says otherwise (for example 800x600x24). VALCORIN_X_DPI gives the screen a
# physical density (Xvfb -dpi), and VALCORIN_X_XFT_DPI sets the Xft.dpi
# resource, the density a desktop gives its applications.
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 2
  fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
  if [[ -n $wm_pid ]]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT

# Xvfb writes the display number it chose once it accepts connections.
dpi=()
[[ -n ${VALCORIN_X_DPI:-} ]] && dpi=(-dpi "$VALCORIN_X_DPI")
Xvfb -displayfd 3 "${dpi[@]}" -screen 0 "${VALCORIN_X_SCREEN:-1024x768x24}" -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "$0: Xvfb did not start" >&2; exit 2; }
  sleep 0.05
done
[[ -s $work/display ]] || { echo "$0: Xvfb did not report its display" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The window manager is ready once it has announced itself on the root
# window. A server that has only just reported its display now and then
# turns away the first client: openbox is given three tries.
start_wm() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || { wait "$wm_pid" 2>/dev/null || true; wm_pid=; return 1; }
    sleep 0.05
  done
}
for attempt in 1 2 3; do
  start_wm && break
  if ((attempt == 3)); then
    cat "$work/openbox.log" >&2
    echo "$0: openbox did not start" >&2
    exit 2
  fi
  sleep 0.2
done

# Set while the window manager holds its connection: the server keeps its
# resources until its last client leaves.
if [[ -n ${VALCORIN_X_XFT_DPI:-} ]]; then
  echo "Xft.dpi: $VALCORIN_X_XFT_DPI" | xrdb -nocpp -merge
fi

status=0
"$@" || status=$?
exit "$status"
