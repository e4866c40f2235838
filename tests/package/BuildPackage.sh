#!/usr/bin/env bash
# Builds the package from the built tree with CPack, the same way a release
# does, into a folder of its own, and leaves exactly one package there: the
# Debian package (generator DEB, the default) or the Windows installer
# (generator NSIS).
#
#   tests/package/BuildPackage.sh BUILD_DIR OUTPUT_DIR [DEB|NSIS]
set -euo pipefail

build=$1
output=$2
generator=${3:-DEB}
case $generator in
  DEB) extension=deb ;;
  NSIS) extension=exe ;;
  *) echo "FAIL: no package generator $generator"; exit 1 ;;
esac
rm -rf "$output"
mkdir -p "$output"
if ! log=$(cpack -G "$generator" --config "$build/CPackConfig.cmake" -B "$output" 2>&1); then
  printf '%s\n' "$log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
printf '%s\n' "$log" | tail -n 3
packages=("$output"/*."$extension")
if ((${#packages[@]} != 1)) || [[ ! -f ${packages[0]} ]]; then
  echo "FAIL: expected one .$extension in $output"
  exit 1
fi
echo "PASS: built $(basename "${packages[0]}")"
