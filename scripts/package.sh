#!/usr/bin/env bash
# Builds the Debian package valcorin_<version>_<arch>.deb from a clean tree:
# a fresh Release build in build-package/ with Debian's hardening flags, the
# program and its desktop files only, then CPack, then lintian on the result.
# The package lands in the repository's root. Install it with
#   sudo apt install ./valcorin_<version>_<arch>.deb
# Needs the build dependencies (scripts/install-deps.sh) and dpkg-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-package
rm -rf "$build"
(source scripts/build-flags.sh &&
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF >/dev/null)
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(find "$build" -maxdepth 1 -name '*.deb' | head -n 1)
cp "$deb" .
echo "Built $(basename "$deb")"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-info "$(basename "$deb")"
fi
