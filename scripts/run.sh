#!/usr/bin/env bash
# Installs what is missing, builds Valcorin and starts its window in data/,
# beside its help text.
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
# A new build folder gets only the program: the tests, benchmarks and fuzzer
# need more packages. One configured before (by scripts/test.sh, say) keeps
# its options, tests included; only the window is built here.
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target Valcorin
# F1 opens Valcorin.txt from the folder the window was started in, as the
# desktop entry starts the installed window in /usr/share/valcorin; here the
# help text is data/Valcorin.txt.
program=$(realpath "$build/qt/program/Valcorin")
echo "Starting Valcorin in data/, where F1 finds its help text Valcorin.txt"
cd data
exec "$program"
