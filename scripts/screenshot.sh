#!/usr/bin/env bash
# Makes the README's picture of the window: the built program on a fresh
# 1024 × 768 X server with openbox, cropped to the window and its frame.
#
#   scripts/screenshot.sh [PROGRAM [PNG]]    default build/qt/program/Valcorin, docs/screenshot.png
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/qt/program/Valcorin}
output=${2:-docs/screenshot.png}
if [[ ! -x $program ]]; then
  echo "$0: $program is not built yet: scripts/run.sh or scripts/test.sh builds it" >&2
  exit 1
fi

shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
geometry=$(scripts/with-x-server.sh scripts/window-shot.sh "$program" "$shot")
read -r _ x y width height < <(grep '^frame' <<<"$geometry")
mkdir -p "$(dirname "$output")"
convert "$shot" -crop "${width}x${height}+${x}+${y}" +repage -strip "$output"
echo "$output: ${width} x ${height}"
