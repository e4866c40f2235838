#!/usr/bin/env bash
# Makes the picture of the Windows window: the cross-built program under
# Wine on a fresh 1024 × 768 X server with openbox, cropped to the window
# and its frame (the frame is openbox's, not Windows').
#
#   scripts/screenshot-windows.sh [PNG]    default docs/screenshot-windows.png
#
# Needs the cross build (scripts/cross-test.sh x86_64-w64-mingw32); runs in
# that build's Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-x86_64-w64-mingw32
program=$build/win32/Valcorin.exe
output=${1:-docs/screenshot-windows.png}
if [[ ! -f $program ]]; then
  echo "$0: $program is not built yet: scripts/cross-test.sh x86_64-w64-mingw32 builds it" >&2
  exit 1
fi

shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
export WINEPREFIX=$PWD/$build/wine-prefix
# A Wine session shows windows only on the display of the program that began
# it: the prefix must be idle first.
"$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
geometry=$(scripts/with-x-server.sh scripts/window-shot.sh scripts/run-under-wine.sh "$shot" "$program")
read -r _ x y width height < <(grep '^frame' <<<"$geometry")
mkdir -p "$(dirname "$output")"
convert "$shot" -crop "${width}x${height}+${x}+${y}" +repage -strip "$output"
echo "$output: ${width} x ${height}"
