#!/usr/bin/env bash
# The Windows window at 120 dots per inch under Wine: the window font grows
# to 14 pixels, "0" in it measures 16, and every control scales by 16 ÷ 13
# while the window keeps its outer size, so both scroll bars show. The
# expected bounds are those the Qt window takes at 120 dpi.
#
#   scripts/with-x-server.sh tests/win32/WindowScalingUnderWineTest.sh \
#     Valcorin.exe WindowProbe.exe
#
# WINEPREFIX names the prefix the tests share; its density (LogPixels) is
# set for the test and removed again at the end.
set -euo pipefail

program=$(realpath "$1")
probe_exe=$(realpath "$2")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
export WINEDEBUG=-all
desktop='HKCU\Control Panel\Desktop'

pid=
failures=0
finish() {
  # The test runs alone in the prefix: every program there is its own.
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    "$wineserver" -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  "$wine" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
  "$wineserver" -w 2>/dev/null || true
}
trap finish EXIT
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
probe() { "$wine" "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }

"$here/../../scripts/run-under-wine.sh" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed
"$wine" reg add "$desktop" /v LogPixels /t REG_DWORD /d 120 /f >/dev/null
"$wine" "$program" >/dev/null 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1) || true
[[ -n $window ]] || { echo "FAIL: no window titled \"Valcorin (Dastrelon)\" appeared"; exit 1; }
sleep 1

expected=(
  "Button1 383 22 112 31"
  "Memo2   17 102 145 35"
  "Image1  167 23 20  27"
)
for row in "${expected[@]}"; do
  read -r control bounds <<<"$row"
  bounds=$(tr -s ' ' <<<"$bounds")
  shown=$(probe bounds "$control")
  [[ $shown == "$bounds" ]] || fail "$control at 120 dpi: $shown, expected $bounds"
done
read -r left _ width _ <<<"$(probe bounds Label5)"
((left + width == 342)) || fail "Label5 at 120 dpi ends at $((left + width)), expected 342"
[[ $(probe scrollbars) == both ]] || fail "at 120 dpi the window shows scroll bars: $(probe scrollbars), expected both"

status=0
close_window "$window" "$pid" 15 || fail "the program did not end after Alt+F4"
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the program ended with $status, expected 0"
((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "every check passed"
