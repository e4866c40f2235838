#!/usr/bin/env bash
# Counts how often the program wakes up while the user leaves it alone, with
# the caret in an entry field: the voluntary context switches of all its
# threads (each one a sleep that ended), and the CPU time it used.
#
#   scripts/idle-wakeups.sh [PROGRAM]       default build/qt/program/Valcorin
#
# On a fresh Xvfb with openbox (scripts/with-x-server.sh) it starts the
# program, clicks into the euros field and measures two spans: the first
# 8 s, while the caret blinks, and 30 s starting 2 s after the caret's
# 10-second time-out, while it shows steadily. Then the same with the focus
# on a button, where no caret blinks at all. Prints one line a span.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/qt/program/Valcorin}")
if [[ ! -x $program ]]; then
  echo "$0: $program is not built yet: scripts/run.sh or scripts/test.sh builds it" >&2
  exit 1
fi

if [[ -z ${VALCORIN_IDLE_INNER:-} ]]; then
  echo "Machine: $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC'); load: $(cut -d' ' -f1-3 /proc/loadavg)"
  exec env VALCORIN_IDLE_INNER=1 scripts/with-x-server.sh "$0" "$program"
fi

ticks=$(getconf CLK_TCK)
# All threads' voluntary context switches, and the process's CPU time in ticks.
switches() { cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
cpu_ticks() { awk '{ print $14 + $15 }' /proc/"$pid"/stat; }
threads() { ls /proc/"$pid"/task | wc -l; }
# measure SECONDS LABEL
measure() {
  local s0 c0 s1 c1
  s0=$(switches); c0=$(cpu_ticks)
  sleep "$1"
  s1=$(switches); c1=$(cpu_ticks)
  printf '%-44s %3d s: %4d wake-ups (%5.2f/s), %4d ms CPU, %d threads\n' "$2" "$1" $((s1 - s0)) \
    "$(awk -v n=$((s1 - s0)) -v t="$1" 'BEGIN { print n / t }')" $(((c1 - c0) * 1000 / ticks)) "$(threads)"
}

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1)
sleep 1

# The caret in the euros field, put there by a click.
xdotool mousemove --window "$window" 60 30 click 1
xdotool mousemove 1000 700  # the pointer leaves the window and stays still
measure 8 "caret in a field, blinking"
sleep 4
measure 30 "caret in a field, after the 10 s time-out"

# The focus on Button1: Tab twice from the euros field.
xdotool key Tab Tab
sleep 12
measure 30 "focus on a button"
