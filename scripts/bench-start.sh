#!/usr/bin/env bash
# Measures the Linux window's start and memory beside a bare Qt widget of the
# same outer size that shows no text (bench/BareWindow.cpp), on Xvfb with
# openbox. Not a test: it prints the figures and their ratios.
#
#   scripts/bench-start.sh [--accessibility-bus] [ROUNDS]    (default 9)
#
# Both programs come from build/, configured as scripts/test.sh configures
# it (RelWithDebInfo, Debian's hardening flags, the benchmarks on); only
# they are built. Each is started from data/, as scripts/run.sh starts the
# window. The rounds start both programs one after the other, the order
# alternating from round to round (A B, B A, ...), so that load elsewhere on
# the machine falls on both alike, after one unmeasured start of each.
#
# Start: from just before the program is started to the moment the window
# manager takes its window in and adds it to the root window's
# _NET_CLIENT_LIST (an xprop -spy on that property reports the change at
# once; nothing polls). Memory: the process's resident set (VmRSS of
# /proc/PID/status) one second after its window showed. Each window is then
# closed with Alt+F4, as a user would.
#
# With --accessibility-bus the run happens in a D-Bus session of its own
# with the accessibility bus up and switched off, as on a desktop whose
# screen reader is not on: what joining that bus costs the window.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --measure ]]; then
  rounds=$2
  programs=("$3" "$4")
  names=(Valcorin BareWindow)
  # shellcheck source=scripts/close-window.sh
  source scripts/close-window.sh
  # shellcheck source=scripts/accessibility-bus.sh
  source scripts/accessibility-bus.sh
  work=$(mktemp -d)
  spy_pid=
  program_pid=
  accessibility_bus_pid=
  finish() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n $accessibility_bus_pid ]]; then
      kill "$accessibility_bus_pid" 2>/dev/null || true
      wait "$accessibility_bus_pid" 2>/dev/null || true
    fi
    if [[ -n $spy_pid ]]; then kill "$spy_pid" 2>/dev/null || true; wait "$spy_pid" 2>/dev/null || true; fi
    rm -rf "$work"
  }
  trap finish EXIT
  if [[ ${5:-} == bus ]]; then
    start_accessibility_bus /dev/null
    switch_accessibility_off
  fi
  mkfifo "$work/clients"
  stdbuf -oL xprop -spy -root _NET_CLIENT_LIST >"$work/clients" &
  spy_pid=$!
  exec 7<"$work/clients"
  read -r -t 10 -u 7 line || { echo "xprop -spy reported nothing" >&2; exit 1; }
  known=$(grep -o '0x[0-9a-f]*' <<<"$line" | sort || true)
  # measure INDEX: prints the index, the start in ms and the resident set in KiB.
  measure() {
    local start shown ids window=
    sleep 0.3
    start=$EPOCHREALTIME
    (cd data && exec "${programs[$1]}") >/dev/null 2>&1 &
    program_pid=$!
    while [[ -z $window ]] && read -r -t 60 -u 7 line; do
      shown=$EPOCHREALTIME
      ids=$(grep -o '0x[0-9a-f]*' <<<"$line" | sort || true)
      window=$(comm -13 <(echo "$known") <(echo "$ids") | head -n 1)
      known=$ids
    done
    [[ -n $window ]] || { echo "${names[$1]} showed no window within 60 s" >&2; exit 1; }
    sleep 1
    awk -v program="$1" -v start="$start" -v shown="$shown" '/^VmRSS:/ { rss = $2 }
      END { printf "%d %.1f %d\n", program, (shown - start) * 1000, rss }' "/proc/$program_pid/status"
    close_window "$window" "$program_pid" 5 || kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
  }
  for index in 0 1; do measure "$index" >/dev/null; done
  for ((round = 0; round < rounds; round++)); do
    order=(0 1)
    ((round % 2 == 1)) && order=(1 0)
    for index in "${order[@]}"; do measure "$index" >>"$work/results"; done
  done
  awk -v rounds="$rounds" '
    function median(values, count,   i, j, swap) {
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
          swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
        }
      return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    { n[$1]++; start[$1, n[$1]] = $2; rss[$1, n[$1]] = $3 }
    END {
      for (p = 0; p <= 1; p++) {
        split("", s); split("", r)
        for (i = 1; i <= n[p]; i++) { s[i] = start[p, i]; r[i] = rss[p, i] }
        ms[p] = median(s, n[p]); kb[p] = median(r, n[p])
      }
      printf "%d interleaved rounds; medians\n", rounds
      printf "%-12s %16s %22s\n", "", "to mapped window", "resident memory (MB)"
      printf "%-12s %13.0f ms %22.1f\n", "Valcorin", ms[0], kb[0] / 1000
      printf "%-12s %13.0f ms %22.1f\n", "BareWindow", ms[1], kb[1] / 1000
      printf "%-12s %16.2f %22.2f\n", "ratio", ms[0] / ms[1], kb[0] / kb[1]
    }' "$work/results"
  exit 0
fi

mode=none
if [[ ${1:-} == --accessibility-bus ]]; then
  mode=bus
  shift
fi
rounds=${1:-9}
cmake --build build --parallel 2 --target Valcorin BareWindow >/dev/null ||
  { echo "build/ has no BareWindow: configure it with -DVALCORIN_BUILD_BENCHMARKS=ON, as scripts/test.sh does" >&2; exit 1; }
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load:    $(uptime)"
echo "Build:   $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' build/CMakeCache.txt); accessibility bus: $mode"
command=(scripts/with-x-server.sh bash "$0" --measure "$rounds" "$PWD/build/qt/program/Valcorin" "$PWD/build/bench/BareWindow" "$mode")
if [[ $mode == bus ]]; then
  exec env -u AT_SPI_BUS_ADDRESS -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON dbus-run-session -- "${command[@]}"
fi
exec env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS "${command[@]}"
