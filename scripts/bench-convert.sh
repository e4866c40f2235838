#!/usr/bin/env bash
# valcorin-convert beside mawk's one-liner on the same 10 million typical
# amounts, measured two ways:
#   - CPU time per line, both programs held to one core (taskset -c 0), so
#     that what each line costs shows, whatever the threads;
#   - throughput with every core free, as a user runs it.
# Also its peak memory on those and on 1 GB streamed through it. Builds
# valcorin-convert in Release (build-bench/), makes the amounts file there
# once (euros amounts of 0.00 to 99,999.99 with two decimals, as many of each
# length, one in ten whole, one in ten negative), then runs each program
# three times each way, in turn, output to /dev/null, and reports the
# medians. Timings only mean something on a quiet machine: the load average
# is printed before and after.
# Then two inputs off the typical road, each beside its goal:
#   - 100,000 refused lines (`yes 200000 | head -100000`), with and without
#     `ulimit -v 80000`: the limit must cost at most 4 times the time;
#   - 5 million lines of which half leave the shortcut for typical amounts
#     (a quarter with three decimals, a quarter with an exponent) and one in
#     eight is refused, beside mawk with both cores free: 3 times its
#     throughput or more.
#   scripts/bench-convert.sh            # 10 million lines and the 1 GB check
#   scripts/bench-convert.sh --no-1gb   # without the 1 GB check
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DVALCORIN_BUILD_WINDOW=OFF -DVALCORIN_BUILD_FUZZER=OFF -DVALCORIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-bench --target valcorin-convert --parallel 2 >/dev/null
program=build-bench/convert/valcorin-convert
awk_program=$(readlink -f "$(command -v mawk)")
lines=10000000
amounts=build-bench/typical-amounts-10M.txt

generate() {  # generate <count>: typical amounts, one a line
  awk -v count="$1" 'BEGIN {
    srand(20261215)
    for (i = 0; i < count; i++) {
      cents = int(rand() * 10 ^ (1 + int(rand() * 7)))
      r = rand()
      if (r < 0.1) printf "%d\n", cents / 100
      else printf "%s%d.%02d\n", (r > 0.9 ? "-" : ""), cents / 100, cents % 100
    }
  }'
}

[[ -s $amounts ]] || generate "$lines" >"$amounts"

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Input:  $lines lines, $(du -m "$amounts" | cut -f1) MB; awk is $awk_program"

# run <label> <command...>: seconds elapsed, peak resident KB and CPU seconds
# (user + system), one line.
run() {
  local label=$1
  shift
  /usr/bin/time -a -o build-bench/times.txt -f "$label %e %M %U %S" "$@" <"$amounts" >/dev/null 2>&1
}
: >build-bench/times.txt
for _ in 1 2 3; do
  run valcorin-convert "$program" --to-francs
  run awk "$awk_program" '{printf "%.2f\n", $1*6.55957}'
  run valcorin-convert-1core taskset -c 0 "$program" --to-francs
  run awk-1core taskset -c 0 "$awk_program" '{printf "%.2f\n", $1*6.55957}'
done
echo "Load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

awk -v lines="$lines" '
  { seconds[$1] = seconds[$1] " " $2; cpu[$1] = cpu[$1] " " ($4 + $5); all[$1] = all[$1] " " $2 "/" ($4 + $5)
    if ($3 > rss[$1]) rss[$1] = $3 }
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((n + 1) / 2)]
  }
  function row(label, name) {
    printf "| %s | %.2f | %.2f M | %.2f | %.0f ns | %.1f MB |\n", label, median(seconds[name]),
      lines / median(seconds[name]) / 1e6, median(cpu[name]), median(cpu[name]) / lines * 1e9, rss[name] / 1024
  }
  END {
    printf "\n| Program | seconds | lines/s | CPU seconds | CPU per line | peak memory |\n|---|--:|--:|--:|--:|--:|\n"
    row("`valcorin-convert --to-francs`, both cores", "valcorin-convert")
    row("`awk \047{printf \"%.2f\\n\", $1*6.55957}\047`, both cores", "awk")
    row("`valcorin-convert --to-francs`, `taskset -c 0`", "valcorin-convert-1core")
    row("`awk ...`, `taskset -c 0`", "awk-1core")
    printf "\nEach run (seconds/CPU seconds):\n"
    for (name in all) printf "  %-24s %s\n", name, all[name]
    printf "\nCPU time per line, one core: %.2f of mawk\x27s (goal: 0.4 or less)\n",
      median(cpu["valcorin-convert-1core"]) / median(cpu["awk-1core"])
    printf "Throughput, both cores free: %.2f times mawk\x27s (goal: 3 or more)\n",
      median(seconds["awk"]) / median(seconds["valcorin-convert"])
  }' build-bench/times.txt

# measure <label> <command...>: appends "<label> <elapsed seconds> <CPU
# seconds>" for one run to build-bench/off-road.txt, elapsed to the
# millisecond (the refused lines take a few hundredths of a second),
# standard input as the caller set it, output to /dev/null.
measure() {
  local label=$1 start end
  shift
  start=$(date +%s%N)
  /usr/bin/time -o build-bench/cpu.txt -f "%U %S" "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo "$label $(((end - start) / 1000000))e-3 $(tail -1 build-bench/cpu.txt | awk '{ print $1 + $2 }')" \
    >>build-bench/off-road.txt
}
: >build-bench/off-road.txt

refused=build-bench/refused-100k.txt
# Made by awk: \`yes | head\` ends yes by SIGPIPE, which pipefail takes as a
# failure.
[[ -s $refused ]] || awk 'BEGIN { for (i = 0; i < 100000; i++) print 200000 }' >"$refused"
echo
echo "Load before the refused lines: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in 1 2 3 4 5; do
  measure refused "$program" --to-francs <"$refused"
  measure refused-80000 bash -c 'ulimit -v 80000 && exec "$0" --to-francs' "$program" <"$refused"
done

mix=build-bench/mix-5M.txt
[[ -s $mix ]] || awk 'BEGIN {
  srand(20261217)
  for (i = 0; i < 5000000; i++) {
    r = rand(); cents = int(rand() * 10 ^ (1 + int(rand() * 7)))
    if (r < 0.125) printf "%d.%02d\n", 152450 + int(rand() * 1000000), cents % 100
    else if (r < 0.375) printf "%d.%03d\n", cents / 100, int(rand() * 1000)
    else if (r < 0.625) printf "%d.%de%d\n", cents / 1000, cents % 10, int(rand() * 3)
    else printf "%d.%02d\n", cents / 100, cents % 100
  }
}' >"$mix"
echo "Load before the mix: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in 1 2 3; do
  measure mix "$program" --to-francs <"$mix"
  measure mix-awk "$awk_program" '{printf "%.2f\n", $1*6.55957}' <"$mix"
done
echo "Load after the mix: $(cut -d' ' -f1-3 /proc/loadavg)"

awk '
  { seconds[$1] = seconds[$1] " " $2; cpu[$1] = cpu[$1] " " $3; all[$1] = all[$1] " " ($2 + 0) "/" $3 }
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((n + 1) / 2)]
  }
  END {
    printf "\nEach run (seconds/CPU seconds):\n"
    for (name in all) printf "  %-14s %s\n", name, all[name]
    printf "100,000 refused lines: %.3f s (%.2f CPU s) under ulimit -v 80000 against %.3f s (%.2f CPU s) without, %.2f times as long (goal: 4 or less)\n",
      median(seconds["refused-80000"]), median(cpu["refused-80000"]), median(seconds["refused"]),
      median(cpu["refused"]), median(seconds["refused-80000"]) / median(seconds["refused"])
    printf "Mix of 5 million lines, both cores free: %.2f s (%.2f CPU s) against mawk\047s %.2f s (%.2f CPU s): %.2f times its throughput (goal: 3 or more)\n",
      median(seconds["mix"]), median(cpu["mix"]), median(seconds["mix-awk"]), median(cpu["mix-awk"]),
      median(seconds["mix-awk"]) / median(seconds["mix"])
  }' build-bench/off-road.txt

if [[ ${1:-} != --no-1gb ]]; then
  # About 1 GB of amounts made on the fly, never stored: memory must not grow.
  # The generator is cut off mid-line (SIGPIPE), so the pipeline's status is
  # no verdict here; the line count and the memory are.
  { generate 110000000 | head -c 1000000000 |
    /usr/bin/time -f "%e %M" -o build-bench/1gb.txt "$program" --to-francs 2>/dev/null |
    wc -l >build-bench/1gb-lines.txt; } || true
  awk -v lines="$(cat build-bench/1gb-lines.txt)" '{
    printf "1 GB streamed: %d lines in %.1f s (the generator is the slower), peak memory %.1f MB\n", lines, $1, $2 / 1024
  }' build-bench/1gb.txt
fi
