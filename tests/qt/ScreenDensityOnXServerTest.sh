#!/usr/bin/env bash
# The built program on X servers of other densities, as a desktop gives them
# to applications: the Xft.dpi resource where it is set, else the screen's
# physical density. The window keeps its outer size of 423 × 157 while its
# controls grow with the window font, so the first entry field's left edge
# moves from x = 14 to 17 at 120 dpi ("0" measures 16 in the 14-pixel font)
# and to 20 at 144 dpi (19 in the 17-pixel font), and the buttons then reach
# past the client area, which shows a horizontal scroll bar.
#
#   tests/qt/ScreenDensityOnXServerTest.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT

# shellcheck source=tests/qt/ScreenChecks.sh
source "$root/tests/qt/ScreenChecks.sh"

aqua=0,255,255
pixel() {
  local x=$((cx + $1)) y=$((cy + $2))
  convert "$shot" -format "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" info:
}

# screen density, Xft.dpi (- for none), Memo1's left edge, whether a
# horizontal scroll bar shows
cases=(
  "96  -   14 no"
  "120 120 17 yes"
  "120 -   17 yes"
  "96  144 20 yes"
)
for row in "${cases[@]}"; do
  read -r dpi xft left bar <<<"$row"
  name="screen at $dpi dpi, Xft.dpi ${xft/-/unset}"
  [[ $xft == - ]] && xft=
  geometry=$(VALCORIN_X_DPI=$dpi VALCORIN_X_XFT_DPI=$xft \
    "$root/scripts/with-x-server.sh" "$root/scripts/window-shot.sh" "$program" "$shot")
  read -r _ cx cy _ ch < <(grep '^client' <<<"$geometry")
  read -r _ _ _ fw fh < <(grep '^frame' <<<"$geometry")
  expect "$name: outer size" "${fw}x${fh}" "423x157"
  # Memo1's edge, two rows below its top at any of these densities.
  middle=$((left * 2 + 10))
  expect "$name: left of Memo1 is background" "$(pixel $((left - 1)) "$middle")" "$aqua"
  [[ $(pixel "$left" "$middle") != "$aqua" ]] && pass "$name: Memo1's edge at x = $left" ||
    fail "$name: Memo1 has no edge at x = $left"
  # A scroll bar across the bottom of the client area leaves no background there.
  if [[ $(pixel 200 $((ch - 3))) != "$aqua" ]]; then shown=yes; else shown=no; fi
  expect "$name: horizontal scroll bar shows" "$shown" "$bar"
done

finish_checks
