#!/usr/bin/env bash
# The benchmarks of scripts/bench.sh for a cross target, run on this machine
# under its emulator, with the stand-in timing of bench/StandIn (Debian has no
# Google Benchmark for these targets):
#   scripts/bench-emulated.sh aarch64-linux-gnu     under qemu-user
#   scripts/bench-emulated.sh x86_64-w64-mingw32    under Wine
# Builds build-bench-<target>/ in Release and prints the medians beside the C
# library's routines, as scripts/bench.sh does. The figures are those of the
# emulated program: they say how the routines compare with the target's own
# C library under the same emulation, not how fast a real machine is.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"usage: $0 aarch64-linux-gnu|x86_64-w64-mingw32"}
shift
build=build-bench-$target

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALCORIN_BUILD_WINDOW=OFF \
  -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target AmountBenchmarks --parallel 2

# The emulators as the toolchain files name them.
case "$target" in
  aarch64-linux-gnu) emulator=(qemu-aarch64 -L /usr/aarch64-linux-gnu) ;;
  x86_64-w64-mingw32) emulator=(env "WINEPREFIX=$PWD/$build/wine-prefix" scripts/run-under-wine.sh) ;;
  *) echo "no emulator known for $target" >&2; exit 2 ;;
esac

echo "Emulated $target on: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load:   $(uptime)"
results=$build/AmountBenchmarks.csv
program=$(find "$build/bench" -maxdepth 1 -name 'AmountBenchmarks*' -type f -perm -u+x | head -1)
"${emulator[@]}" "$program" --benchmark_out="$results" "$@"
if [[ -d "$build/wine-prefix" ]]; then
  WINEPREFIX="$PWD/$build/wine-prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
fi
awk -F, -f scripts/bench-table.awk "$results"
