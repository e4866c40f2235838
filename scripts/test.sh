#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# ctest: the core and its tests cross-built for Windows (run under Wine), for
# aarch64 (run under qemu) and for WebAssembly (run under Node, with the web
# page in headless Chromium), then the whole native build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Hardened as the package is, so that the package the tests build from this
# tree and lint is what a release ships, but for the optimisation level.
(source scripts/build-flags.sh && cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DVALCORIN_BUILD_BENCHMARKS=ON -DVALCORIN_BUILD_FUZZER=ON >/dev/null)
cmake --build build --parallel "$(nproc)"

scripts/cross-test.sh x86_64-w64-mingw32
scripts/cross-test.sh aarch64-linux-gnu
scripts/cross-test.sh wasm32-emscripten

# Last, so that its summary closes the output.
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
