#!/usr/bin/env bash
# Every combination of the build's options configures, and the unusual one
# the converter is built in (its tests without the sanitized core) builds:
#   BuildOptionsTest.sh <source tree> <work folder> [<compiler launcher>]
# Configuring is cheap (about a second each); the build is of the core, the
# converter and its tests only, through the launcher (ccache) when given.
set -uo pipefail
source=$1
work=$2
launcher=${3:-}
options=(BUILD_TESTING VALCORIN_BUILD_WINDOW VALCORIN_BUILD_CONVERTER VALCORIN_BUILD_BENCHMARKS
  VALCORIN_BUILD_FUZZER VALCORIN_SANITIZED_CORE_TESTS)
failures=0
mkdir -p "$work"

# configure <folder> <-Doption=value...>: true when CMake succeeds.
configure() {
  local folder=$1
  shift
  cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${launcher:+"-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"} "$@" \
    >"$folder.log" 2>&1
}

for ((mask = 0; mask < 1 << ${#options[@]}; mask++)); do
  arguments=()
  for i in "${!options[@]}"; do
    arguments+=("-D${options[$i]}=$(((mask >> i) & 1 ? 1 : 0))")
  done
  folder=$work/combination-$mask
  rm -rf "$folder"
  if ! configure "$folder" "${arguments[@]}"; then
    echo "FAIL: ${arguments[*]} does not configure:" >&2
    grep -m 5 "Error" "$folder.log" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$folder" "$folder.log"
done

# The converter and its tests beside a core without its sanitized twin.
folder=$work/unsanitized-converter
if ! configure "$folder" -DBUILD_TESTING=ON -DVALCORIN_BUILD_WINDOW=OFF -DVALCORIN_BUILD_CONVERTER=ON \
  -DVALCORIN_BUILD_BENCHMARKS=OFF -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_SANITIZED_CORE_TESTS=OFF ||
  ! cmake --build "$folder" --parallel 2 --target valcorin-convert ConvertTests >>"$folder.log" 2>&1; then
  echo "FAIL: the converter without the sanitized core does not build:" >&2
  grep -m 5 "error" "$folder.log" >&2
  failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "all $((1 << ${#options[@]})) combinations configure; the unsanitized converter builds"
