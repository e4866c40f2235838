#!/usr/bin/env bash
# Builds the Debian package from the built tree with CPack, the same way a
# release does, into a folder of its own, and leaves exactly one .deb there.
#
#   tests/package/BuildPackage.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

build=$1
output=$2
rm -rf "$output"
mkdir -p "$output"
if ! log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" 2>&1); then
  printf '%s\n' "$log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
printf '%s\n' "$log" | tail -n 3
debs=("$output"/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  echo "FAIL: expected one .deb in $output"
  exit 1
fi
echo "PASS: built $(basename "${debs[0]}")"
