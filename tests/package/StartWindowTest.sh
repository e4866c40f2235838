#!/usr/bin/env bash
# Starts the installed window as its Start-menu shortcut does, waits for its
# window, checks the folder it runs in and what F1 asks the shell to open,
# closes it with Alt+F4 and expects exit code 0.
#
#   WINEPREFIX=... scripts/with-x-server.sh \
#     tests/package/StartWindowTest.sh WORKING_FOLDER TARGET UNIX_FOLDER [HELP_REQUEST]
#
# WORKING_FOLDER and TARGET are the shortcut's fields (Windows paths),
# UNIX_FOLDER the working folder as this machine sees it. With HELP_REQUEST,
# F1 is pressed in the window, and the file HELP_REQUEST must then name the
# help text in WORKING_FOLDER: the caller has made the shell's handler of
# .txt files write there the file it is asked to open. Wine's start
# /wait starts TARGET in WORKING_FOLDER, waits for it and ends with its exit
# code (opening the .lnk itself through start does not wait under Wine).
# Needs DISPLAY, a window manager (Alt+F4 is its close key) and xdotool.
# Whatever is still running at the end is stopped by its process id.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
wine_run=$here/../../scripts/run-under-wine.sh
title='Valcorin (Dastrelon)'
title_pattern='^Valcorin \(Dastrelon\)$'
starter=
window_pid=
finish() {
  [[ -n $window_pid ]] && kill "$window_pid" 2>/dev/null || true
  if [[ -n $starter ]] && kill -0 "$starter" 2>/dev/null; then kill "$starter" 2>/dev/null || true; fi
  [[ -n $starter ]] && wait "$starter" 2>/dev/null || true
}
trap finish EXIT

failures=0
"$wine_run" start /wait /d "$1" "$2" &
starter=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "$title_pattern" 2>/dev/null | head -n 1 || true)
if [[ -z $window ]]; then
  echo "FAIL: no window \"$title\" within 60 s of starting $2"
  exit 1
fi
echo "PASS: the installed Valcorin.exe shows its window \"$title\""
# Wine gives its windows the Unix process id of their program, and keeps
# the process's Unix folder in step with its current folder.
window_pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
folder=$(readlink "/proc/$window_pid/cwd" 2>/dev/null || true)
if [[ $folder == "$(readlink -f "$3")" ]]; then
  echo "PASS: it runs in $1, where F1 finds Valcorin.txt"
else
  echo "FAIL: it runs in \"$folder\", not in the installed folder $3"
  failures=$((failures + 1))
fi

if [[ -n ${4:-} ]]; then
  rm -f "$4"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers F1
  for _ in $(seq 100); do
    [[ -s $4 ]] && break
    sleep 0.1
  done
  request=$(tr -d '\r' <"$4" 2>/dev/null | sed 's/ *$//' || true)
  if [[ $request == "$1\Valcorin.txt" ]]; then
    echo "PASS: F1 asks the shell to open $request"
  else
    echo "FAIL: F1 asked the shell to open \"$request\", not \"$1\\Valcorin.txt\""
    failures=$((failures + 1))
  fi
fi

if ! close_window "$window" "$starter" 10; then
  echo "FAIL: the window was still running 10 s after Alt+F4"
  exit 1
fi
status=0
wait "$starter" || status=$?
starter=
window_pid=
if ((status != 0)); then
  echo "FAIL: the window ended with exit code $status after Alt+F4"
  exit 1
fi
echo "PASS: Alt+F4 closes the window and it ends with exit code 0"
((failures == 0))
