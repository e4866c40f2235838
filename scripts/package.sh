#!/usr/bin/env bash
# Builds the Debian package valcorin_<version>_<arch>.deb from a clean tree:
# a fresh Release build in build-package/ with Debian's hardening flags, the
# program and its desktop files only, then CPack, then lintian on the result.
# The package lands in the repository's root. Install it with
#   sudo apt install ./valcorin_<version>_<arch>.deb
# Installs what it needs when some of it is missing, as scripts/run.sh does
# (through sudo unless run as root).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package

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
lintian --fail-on error,warning --display-info "$(basename "$deb")"
