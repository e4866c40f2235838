#!/usr/bin/env bash
# The built program where no display can be reached: one line on stderr that
# names what was tried, nothing on stdout, exit code 1, for each way a
# display can be missing or unreachable.
#
#   tests/qt/program/ProgramWithoutDisplayTest.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# shellcheck source=tests/qt/ScreenChecks.sh
source "$root/tests/qt/ScreenChecks.sh"

# An X display number with no server: the first without a socket or a lock.
free_display=96
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
  free_display=$((free_display + 1))
done

lead="Valcorin needs a graphical display:"
# what is set | the line expected
cases=(
  "|$lead no DISPLAY or WAYLAND_DISPLAY is set."
  "DISPLAY=:$free_display|$lead none could be reached with DISPLAY=:$free_display."
  "QT_QPA_PLATFORM=xcb|$lead none could be reached with QT_QPA_PLATFORM=xcb."
  "WAYLAND_DISPLAY=no-such-socket|$lead none could be reached with WAYLAND_DISPLAY=no-such-socket."
)
for row in "${cases[@]}"; do
  IFS='|' read -r variables line <<<"$row"
  name="${variables:-nothing set}"
  status=0
  # shellcheck disable=SC2086  # the variables are words on purpose
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" $variables \
    timeout 20 "$program" >"$work/out" 2>"$work/err" || status=$?
  expect "$name: exit code" "$status" 1
  expect "$name: what it says" "$(cat "$work/err")" "$line"
  expect "$name: nothing on stdout" "$(wc -c <"$work/out")" 0
done

finish_checks
