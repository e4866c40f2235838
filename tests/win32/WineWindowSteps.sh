# shellcheck shell=bash
# Sourced by the tests that drive the Windows program under Wine and read
# it through the probe (tests/win32/WindowProbe.cpp). The caller sets
# probe_exe and pid (the program's process, empty while none runs), and
# window through find_window; this sets wine and wineserver, counts
# failures, and at the end stops a program
# still running with the prefix's server (the tests run alone in the
# prefix: every program there is theirs) and waits for the prefix to be
# idle.

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
failures=0

stop_wine_programs() {
  if [[ -n ${pid:-} ]] && kill -0 "$pid" 2>/dev/null; then
    "$wineserver" -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  "$wineserver" -w 2>/dev/null || true
}

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
probe() { "$wine" "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

# find_window [LOG]: waits for the program's window to show; sets window
# (its X id) and cx, cy (where its client area starts on the screen).
# Without a window the test ends there, showing LOG if given.
find_window() {
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1) || true
  if [[ -z $window ]]; then
    [[ -z ${1:-} ]] || cat "$1" >&2
    echo "FAIL: no window titled \"Valcorin (Dastrelon)\" appeared"
    exit 1
  fi
  local info
  info=$(xwininfo -id "$window")
  cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
# click_on CONTROL [COUNT]: clicks the middle of a control of the window.
click_on() {
  local left top width height
  read -r left top width height <<<"$(probe bounds "$1")"
  xdotool mousemove "$((cx + left + width / 2))" "$((cy + top + height / 2))" click --repeat "${2:-1}" --delay 80 1
}

# end_program [WHEN]: Alt+F4 ends the program (close_window, from
# scripts/close-window.sh), with exit code 0.
end_program() {
  local status=0
  close_window "$window" "$pid" 15 || fail "the program did not end after Alt+F4${1:+ $1}"
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "the program ended with $status${1:+ $1}, expected 0"
}

# wait_until SECONDS COMMAND...: polls COMMAND until it holds or time is up
# (time, not tries: a probe takes long on a loaded machine).
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

shows() { [[ $(probe text "$1") == "$2" ]]; }
# expect_text ID TEXT: the control shows TEXT, within a few seconds.
expect_text() {
  wait_until 10 shows "$1" "$2" || fail "$1 shows \"$(probe text "$1")\", expected \"$2\""
}
# expect_focus ID [WHEN]: the control with the focus.
expect_focus() {
  local focus
  focus=$(probe focus)
  [[ $focus == "$1" ]] || fail "the focus is on $focus, expected $1${2:+ ($2)}"
}
# focus_is ID: whether the control has the focus (for wait_until).
focus_is() { [[ $(probe focus) == "$1" ]]; }
box_open() { probe box >/dev/null; }
box_closed() { ! box_open; }

# report: the test's outcome as its exit status.
report() {
  if ((failures > 0)); then
    echo "$failures check(s) failed"
    return 1
  fi
  echo "every check passed"
}
