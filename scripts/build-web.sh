#!/usr/bin/env bash
# Builds the web site: the core and the shared rules compiled to WebAssembly
# with Debian's emscripten, and the page around them, into one folder that
# any static web server can serve. Prints that folder.
#   scripts/build-web.sh            build-wasm32-emscripten/web/site
#   scripts/build-web.sh DIR        the same, then copied into DIR
# The build tree is the one scripts/cross-test.sh wasm32-emscripten uses.
# Installs what it needs when some of it is missing, as scripts/run.sh does
# (through sudo unless run as root); only the folder goes to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --web >&2

build=build-wasm32-emscripten
# Debian's emscripten finds its JavaScript parser (acorn) here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-emscripten.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALCORIN_BUILD_WINDOW=ON -DVALCORIN_BUILD_CONVERTER=OFF \
    -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_SANITIZED_CORE_TESTS=OFF \
    >/dev/null
fi
cmake --build "$build" --target web_site --parallel "$(nproc)" >&2
site=$build/web/site
if (($# > 0)); then
  mkdir -p "$1"
  cp -R "$site"/. "$1"/
  site=$1
fi
echo "$site"
