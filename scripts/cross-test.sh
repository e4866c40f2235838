#!/usr/bin/env bash
# Cross-builds the core and its GoogleTest tests for one other target and
# runs them through ctest on this machine, each program under the target's
# emulator (cmake/toolchains/<target>.cmake says which):
#   scripts/cross-test.sh aarch64-linux-gnu     qemu-user
#   scripts/cross-test.sh x86_64-w64-mingw32    Wine
#   scripts/cross-test.sh wasm32-emscripten     Node (and headless Chromium)
# The build tree is build-<target>/. The core is built, and for Windows the
# window (Win32 itself, no Qt), valcorin-convert and the installer too, for
# WebAssembly the web site (web/, then scripts/build-web.sh copies it); no
# benchmarks, no fuzzer, and no sanitized run (MinGW has no sanitizers; the
# native run checks the same sources under them).
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"usage: $0 aarch64-linux-gnu|x86_64-w64-mingw32|wasm32-emscripten"}
build=build-$target
jobs=$(nproc)
converter=OFF
[[ $target == x86_64-w64-mingw32 ]] && converter=ON
window=OFF
[[ $target == *-w64-mingw32 || $target == wasm32-emscripten ]] && window=ON
# Debian's emscripten finds its JavaScript parser (acorn) here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALCORIN_BUILD_WINDOW=$window -DVALCORIN_BUILD_CONVERTER=$converter \
  -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_SANITIZED_CORE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || status=$?

# Wine keeps a server per prefix for a few seconds after its last program;
# wait for the build's own to end so that nothing is left running.
if [[ -d "$build/wine-prefix" ]]; then
  WINEPREFIX="$PWD/$build/wine-prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
fi
exit "$status"
