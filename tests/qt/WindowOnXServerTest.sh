#!/usr/bin/env bash
# Starts the built program on a real X server with a window manager, as a
# user would, and checks what the screen shows: where the window sits, its
# outer size, and pixels at the layout's positions (backgrounds, pictures,
# edges of controls, text colours). Then closes the window and expects the
# program to end with 0. The program is started with options that Qt would
# read (caption, geometry, right-to-left layout); it takes no command line,
# so none of them may show.
#
#   tests/qt/WindowOnXServerTest.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT

geometry=$("$root/scripts/with-x-server.sh" "$root/scripts/window-shot.sh" "$program" "$shot" \
  -qwindowtitle Autre -qwindowgeometry 200x100+10+10 -reverse)
read -r _ cx cy cw ch < <(grep '^client' <<<"$geometry")
read -r _ fx fy fw fh < <(grep '^frame' <<<"$geometry")

# shellcheck source=tests/qt/ScreenChecks.sh
source "$root/tests/qt/ScreenChecks.sh"

# The colour at client coordinates (x, y) as "r,g,b".
pixel() {
  local x=$((cx + $1)) y=$((cy + $2))
  convert "$shot" -format "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" info:
}
# The colours found in a client rectangle, as a count.
colour_count() {
  convert "$shot" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage -unique-colors -format "%w" info:
}

aqua=0,255,255
light=128,255,255
black=0,0,0

expect "outer size" "${fw}x${fh}" "423x157"
expect "centred on 1024 x 768" "$fx,$fy" "300,305"

expect "background top left" "$(pixel 5 5)" "$aqua"
expect "background below the buttons" "$(pixel $((cw - 10)) $((ch - 8)))" "$aqua"
expect "Image1 top-left pixel is the picture's light colour" "$(pixel 136 19)" "$light"
expect "Image1 row 5 column 6 light" "$(pixel 142 24)" "$light"
expect "Image1 row 5 column 7 black" "$(pixel 143 24)" "$black"
expect "Image1 last shown pixel (15, 21)" "$(pixel 151 40)" "$light"
expect "right of Image1: columns 16 and 17 cut off" "$(pixel 152 25)" "$aqua"
expect "below Image1: row 22 cut off" "$(pixel 140 41)" "$aqua"
expect "Image2 top-left pixel" "$(pixel 282 86)" "$light"
expect "Image2 row 5 column 7 black" "$(pixel 289 91)" "$black"
expect "Memo1 inside is window-coloured" "$(pixel 40 30)" "255,255,255"
expect "Memo2 inside is window-coloured" "$(pixel 40 97)" "255,255,255"
expect "left of Memo1" "$(pixel 13 30)" "$aqua"
[[ $(pixel 14 30) != "$aqua" ]] && echo "PASS: Memo1 edge at x = 14" || fail "Memo1 has no edge at x = 14"
[[ $(pixel 131 30) != "$aqua" ]] && echo "PASS: Memo1 edge at x = 131" || fail "Memo1 has no edge at x = 131"
expect "right of Memo1" "$(pixel 132 30)" "$aqua"
expect "left of Button1" "$(pixel 310 30)" "$aqua"
[[ $(pixel 356 20) != "$aqua" ]] && echo "PASS: Button1 face" || fail "Button1 does not show at (356, 20)"
expect "right of Button1" "$(pixel 402 30)" "$aqua"
expect "below Button2" "$(pixel 356 111)" "$aqua"
expect "Label2 \"=\" in window text (black)" "$(darkest 157 20 13 24)" 0
expect "Label4 \"F\" in black" "$(darkest 139 86 13 24)" 0
expect "Label5 \"?\" in black" "$(darkest 265 19 13 24)" 0
expect "Label7 \"F\" in black" "$(darkest 286 19 13 24)" 0
expect "between Label5 and Label7 only background" "$(colour_count 279 19 7 24)" 1
expect "  ... and it is aqua" "$(pixel 282 30)" "$aqua"
expect "between the rows only background" "$(colour_count 14 50 390 30)" 1

finish_checks
