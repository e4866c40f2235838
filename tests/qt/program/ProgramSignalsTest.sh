#!/usr/bin/env bash
# The built program and the signals that ask it to end: SIGTERM, SIGHUP and
# SIGINT end it as closing its window does, with exit code 0, unless it was
# started with that signal ignored (nohup ignores SIGHUP, a shell's
# background job SIGINT): then the signal stays ignored and the program goes
# on.
#
#   scripts/with-x-server.sh tests/qt/program/ProgramSignalsTest.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../../.." && pwd)
log=$(mktemp)
pid=
finish() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -f "$log"
}
trap finish EXIT

# shellcheck source=tests/qt/ScreenChecks.sh
source "$root/tests/qt/ScreenChecks.sh"

running() { kill -0 "$pid" 2>/dev/null; }
# ends_within TENTHS: whether the program has ended within that time.
ends_within() {
  for ((i = 0; i < $1; i++)); do
    running || return 0
    sleep 0.1
  done
  return 1
}

# started how | signal sent | what follows
cases=(
  "plainly       TERM ends"
  "plainly       HUP  ends"
  "plainly       INT  ends"
  "under-nohup   HUP  runs"
  "under-nohup   TERM ends"
  "ignoring-INT  INT  runs"
)
for row in "${cases[@]}"; do
  read -r how signal outcome <<<"$row"
  # A background job of this shell starts with SIGINT ignored: every signal
  # is set back to its default first, then ignored as the row says.
  case $how in
    plainly) env --default-signal "$program" >"$log" 2>&1 & ;;
    under-nohup) env --default-signal nohup "$program" >"$log" 2>&1 & ;;
    ignoring-INT) env --default-signal --ignore-signal=INT "$program" >"$log" 2>&1 & ;;
  esac
  pid=$!
  if ! timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Valcorin \(Dastrelon\)$' >/dev/null; then
    fail "$how: no window appeared"
    continue
  fi
  kill -"$signal" "$pid"
  if [[ $outcome == ends ]]; then
    if ends_within 100; then
      status=0
      wait "$pid" || status=$?
      expect "$how, SIG$signal: ends with exit code 0" "$status" 0
    else
      fail "$how, SIG$signal: still running 10 s later"
    fi
  else
    if ends_within 10; then
      fail "$how, SIG$signal: the program ended"
    else
      pass "$how, SIG$signal: the program goes on"
    fi
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  pid=
done

finish_checks
