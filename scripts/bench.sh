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
awk -F, '
  $1 ~ /_median"$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); ns[name] = $4 }
  function row(routine, reference, target) {
    if (!(routine in ns)) return
    if (reference in ns) {
      printf "| %-32s | %7.1f | %-20s | %7.1f | %5.2f | %-12s |\n", routine, ns[routine], reference,
             ns[reference], ns[routine] / ns[reference], target
    } else {
      printf "| %-32s | %7.1f | %-20s | %7s | %5s | %-12s |\n", routine, ns[routine], "", "", "", target
    }
  }
  END {
    printf "\n| %-32s | %7s | %-20s | %7s | %5s | %-12s |\n", "Routine", "ns/call", "C library",
           "ns/call", "ratio", "target"
    print "|----------------------------------|--------:|----------------------|--------:|------:|--------------|"
    row("ParseAmountTyped", "StrtoldTyped", "ratio <= 0.5")
    row("FormatAmountTyped", "SnprintfGroupedTyped", "ratio <= 0.5")
    row("ConversionTyped/EurosFrancs", "", "< 1000 ns")
    row("ConversionTyped/FrancsEuros", "", "< 1000 ns")
    row("ParseAmountInvalid", "StrtoldInvalid", "")
  }' "$results"
