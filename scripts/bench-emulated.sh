#!/usr/bin/env bash
# The benchmarks of scripts/bench.sh cross-built for aarch64 and run on this
# machine under qemu-user, with Debian's arm64 Google Benchmark
# (libbenchmark-dev:arm64):
#   scripts/bench-emulated.sh [aarch64-linux-gnu] [benchmark options]
# Builds build-bench-aarch64-linux-gnu/ in Release and prints the medians
# beside the C library's routines, as scripts/bench.sh does. The figures are
# those of the emulated program: they say how the routines compare with the
# target's own C library under the same emulation, not how fast a real
# machine is. Windows is not benchmarked: Debian has no Google Benchmark for
# MinGW.
set -euo pipefail
cd "$(dirname "$0")/.."

target=aarch64-linux-gnu
if [[ ${1:-} != -* && -n ${1:-} ]]; then
  if [[ $1 != "$target" ]]; then
    echo "usage: $0 [$target] [benchmark options]: only $target has a Google Benchmark in Debian" >&2
    exit 2
  fi
  shift
fi
build=build-bench-$target

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALCORIN_BUILD_WINDOW=OFF \
  -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target AmountBenchmarks --parallel 2

echo "Emulated $target on: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load:   $(uptime)"
results=$build/AmountBenchmarks.csv
# The emulator as the toolchain file names it.
qemu-aarch64 -L /usr/aarch64-linux-gnu "$build/bench/AmountBenchmarks" \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=csv "$@"
awk -F, -f scripts/bench-table.awk "$results"
