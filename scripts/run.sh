#!/usr/bin/env bash
# Installs what is missing, builds Valcorin and starts its window.
#
# Run it as yourself: packages are installed only when some are missing,
# through sudo (it says which); the program is built in build/ of this tree,
# or, when this tree is not yours to write, in ~/.cache/valcorin/build; and
# the window runs as you. As root it does the same without sudo. The window
# needs a graphical display.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "Valcorin needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set." >&2
  exit 1
fi

scripts/install-deps.sh --run

build=build
if [[ -e $build && ! -w $build ]] || [[ ! -e $build && ! -w . ]]; then
  build=${XDG_CACHE_HOME:-$HOME/.cache}/valcorin/build
  echo "This tree is not writable for $(id -un): building in $build"
fi
# Only the program: the tests, benchmarks and fuzzer need more packages.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Valcorin
exec "$build/app/Valcorin"
