#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs them: five
# repetitions of each, interleaved at random so that a burst of load elsewhere
# does not fall on one routine only, medians reported, then each routine's
# time beside its C library counterpart's. Timings only mean something on a
# quiet machine: the load average is printed first. Extra arguments go to the
# benchmark program (e.g. --benchmark_filter=Parse).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DVALCORIN_BUILD_WINDOW=OFF -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target AmountBenchmarks --parallel 2

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load:   $(uptime)"
results=build-bench/AmountBenchmarks.csv
build-bench/bench/AmountBenchmarks --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=csv "$@"

# The medians of CPU time as a table: ns per call, and the ratio to the C
# library's routine for the same job.
awk -F, -f scripts/bench-table.awk "$results"
