#!/usr/bin/env bash
# Makes the picture of the Windows window for the documentation: Valcorin.exe
# of the Windows cross build (scripts/cross-test.sh x86_64-w64-mingw32 builds
# it) under Wine on a fresh 1024 × 768 X server with openbox, cropped to the
# window and its frame (openbox's frame, not Windows' own).
#
#   scripts/screenshot-windows.sh [PNG]    default docs/windows-screenshot.png
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-x86_64-w64-mingw32
program=$PWD/$build/win32/Valcorin.exe
output=${1:-docs/windows-screenshot.png}
if [[ ! -f $program ]]; then
  echo "$0: $program is not built yet: scripts/cross-test.sh x86_64-w64-mingw32 builds it" >&2
  exit 1
fi

# scripts/screenshot.sh starts a program file: one that runs Valcorin.exe
# under Wine in the build's prefix. A Wine session shows windows only on the
# display of the program that began it: the prefix must be idle first.
export WINEPREFIX=$PWD/$build/wine-prefix
"$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
starter=$(mktemp)
trap 'rm -f "$starter"' EXIT
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$PWD/scripts/run-under-wine.sh" "$program" >"$starter"
chmod +x "$starter"
scripts/screenshot.sh "$starter" "$output"
