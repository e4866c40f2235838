#!/usr/bin/env bash
# Builds the Windows installer Valcorin-<version>-win64.exe from a clean tree:
# a fresh Release cross build in build-windows-package/ with MinGW-w64 (the
# window and valcorin-convert, linked statically), then CPack's NSIS
# generator, which makes a 64-bit installer with makensis. The installer
# lands in the repository's root. On Windows:
#   Valcorin-<version>-win64.exe        install (asks where, offers the licence)
#   Valcorin-<version>-win64.exe /S     install silently into Program Files\Valcorin
# Installs what it needs when some of it is missing (the cross compiler and
# nsis, through scripts/install-deps.sh --windows; through sudo unless run
# as root). docs/windows-installer.md says what it installs and how it is
# tested.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --windows

build=build-windows-package
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALCORIN_BUILD_WINDOW=ON -DVALCORIN_BUILD_CONVERTER=ON \
  -DVALCORIN_BUILD_INSTALLER=ON -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF \
  -DVALCORIN_SANITIZED_CORE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G NSIS >/dev/null)
installer=$(find "$build" -maxdepth 1 -name 'Valcorin-*-win64.exe' | head -n 1)
cp "$installer" .
echo "Built $(basename "$installer")"
