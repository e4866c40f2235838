#!/usr/bin/env bash
# The measuring part of scripts/bench-windows-start.sh, which says what is
# measured and how; run on its X server, in the prefix WINEPREFIX names.
#
#   bench/windows/MeasureWindowStart.sh ROUNDS VALCORIN_EXE REFERENCE_EXE
set -euo pipefail

rounds=$1
programs=("$2" "$3")
names=(Valcorin.exe ReferenceWindow.exe)
titles=('Valcorin (Dastrelon)' 'Reference window')
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
wine_run=$here/../../scripts/run-under-wine.sh
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# As scripts/run-under-wine.sh runs programs, without its lock and shell.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

work=$(mktemp -d)
spy_pid=
program_pid=
resident_pid=
finish() {
  if [[ -n $resident_pid ]]; then kill "$resident_pid" 2>/dev/null || true; fi
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -n $spy_pid ]]; then kill "$spy_pid" 2>/dev/null || true; wait "$spy_pid" 2>/dev/null || true; fi
  # The session this script kept running, in the benchmark's own prefix.
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# The window manager's list of the windows it manages, reported at each
# change as one line: "_NET_CLIENT_LIST(WINDOW): window id # 0x..., 0x...".
mkfifo "$work/clients"
stdbuf -oL xprop -spy -root _NET_CLIENT_LIST >"$work/clients" &
spy_pid=$!
exec 7<"$work/clients"
client_ids() { grep -o '0x[0-9a-f]*' <<<"$1" | sort || true; }
read -r -t 10 -u 7 line || { echo "xprop -spy reported nothing" >&2; exit 1; }
known=$(client_ids "$line")

title_of() { { xprop -id "$1" WM_NAME 2>/dev/null || true; } | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'; }

# Waits for the window manager to take in a window titled $1 that it did
# not manage before; sets window to its id and shown to the time it learnt
# of it. Other windows the program shows first (Valcorin's application
# window, of no size, which Wine gives the window manager as a 1 x 1
# window) are passed over.
wait_for_new_window() {
  local line ids added
  window=
  while read -r -t 60 -u 7 line; do
    shown=$EPOCHREALTIME
    ids=$(client_ids "$line")
    added=$(comm -13 <(echo "$known") <(echo "$ids"))
    known=$ids
    for window in $added; do
      [[ $(title_of "$window") == "$1" ]] && return 0
    done
    window=
  done
  return 1
}

# Starts program $1 (an index), waits for its window and prints the index,
# the start in milliseconds, the peak and anonymous resident sets in KiB;
# then closes it. Run in this shell, not in a subshell: it keeps the list of
# known windows up to date.
measure() {
  local start pid
  # What the last program left to do (its exit, the server's clean-up, the
  # screen's repaint) is done before the clock starts.
  sleep 0.3
  start=$EPOCHREALTIME
  "$wine" "${programs[$1]}" &
  program_pid=$!
  if ! wait_for_new_window "${titles[$1]}"; then
    echo "${names[$1]} showed no window \"${titles[$1]}\" within 60 s" >&2
    exit 1
  fi
  sleep 0.5
  pid=$(xprop -id "$window" _NET_WM_PID | grep -o '[0-9]*$')
  awk -v program="$1" -v start="$start" -v shown="$shown" '
    /^VmHWM:/ { peak = $2 } /^RssAnon:/ { anon = $2 }
    END { printf "%d %.1f %d %d\n", program, (shown - start) * 1000, peak, anon }' "/proc/$pid/status"

  close_window "$window" "$program_pid" 5 || kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# The session kept for the whole run, and one start of each to warm it.
# (The prefix is made on first use; a server still running then would
# not take the persistence.)
"$wine_run" cmd /c exit >/dev/null 2>&1 || true
"$wineserver" -w
"$wineserver" -p
# One window stays open all along, as the shell's do on Windows, so that no
# measured program is the session's only one.
"$wine" "${programs[1]}" &
resident_pid=$!
wait_for_new_window "${titles[1]}" || { echo "the resident window did not show" >&2; exit 1; }
for index in 0 1; do measure "$index" >/dev/null; done

results=$work/results
for ((round = 0; round < rounds; round++)); do
  order=(0 1)
  ((round % 2 == 1)) && order=(1 0)
  for index in "${order[@]}"; do
    measure "$index" >>"$results"
  done
done

# Medians, and Valcorin's ratio to the reference.
awk -v rounds="$rounds" -v valcorin="${names[0]}" -v reference="${names[1]}" '
  function median(values, count,   sorted, i, j, swap) {
    for (i = 1; i <= count; i++) sorted[i] = values[i]
    for (i = 2; i <= count; i++)
      for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
        swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
      }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
  }
  { n[$1]++; start[$1, n[$1]] = $2; peak[$1, n[$1]] = $3; anon[$1, n[$1]] = $4 }
  END {
    for (p = 0; p <= 1; p++) {
      for (i = 1; i <= n[p]; i++) { s[i] = start[p, i]; k[i] = peak[p, i]; a[i] = anon[p, i] }
      ms[p] = median(s, n[p]); mk[p] = median(k, n[p]); ma[p] = median(a, n[p])
      lo = s[1]; hi = s[1]
      for (i = 2; i <= n[p]; i++) { if (s[i] < lo) lo = s[i]; if (s[i] > hi) hi = s[i] }
      fastest[p] = lo; slowest[p] = hi
    }
    printf "%d interleaved rounds; medians, and the fastest and slowest start\n", rounds
    printf "%-21s %11s %9s %9s %14s %14s\n", "", "start (ms)", "fastest", "slowest", "peak RSS (MiB)", "anonymous (MiB)"
    for (p = 0; p <= 1; p++)
      printf "%-21s %11.0f %9.0f %9.0f %14.1f %14.1f\n", p ? reference : valcorin, ms[p], fastest[p], slowest[p], mk[p] / 1024, ma[p] / 1024
    printf "%-21s %11.2f %9.2f %9s %14.2f %14.2f\n", "ratio (goal <= 1.25)", ms[0] / ms[1], fastest[0] / fastest[1], "", mk[0] / mk[1], ma[0] / ma[1]
  }' "$results"
echo "Each start in the order run (ms):"
awk -v valcorin="${names[0]}" -v reference="${names[1]}" '
  { printf "  %-20s %7.1f\n", $1 == 0 ? valcorin : reference, $2 }' "$results" | paste - -
