#!/usr/bin/env bash
# The Windows window at 96, 120, 144 and 192 dots per inch under Wine. The
# program declares itself system-aware in its manifest, so it sees the
# system's density, and scales its layout once, at its creation: the window
# font grows with the density, and every control scales by the height of
# "0" in it over 13 while the window keeps its outer size. At each density
# the probe, aware of the density too, checks every control against the
# layout table scaled by that rule (it measures "0" itself). At 120 dpi a few bounds are also checked against those the
# Qt window takes there: the font 14 pixels high, "0" 16, Button1 at 383,
# 22, 112 × 31, and both scroll bars showing.
#
#   scripts/with-x-server.sh tests/win32/WindowScalingUnderWineTest.sh \
#     Valcorin.exe WindowProbe.exe
#
# WINEPREFIX names the prefix the tests share; its density (LogPixels) is
# set for the test and removed again at the end.
set -euo pipefail

program=$(realpath "$1")
probe_exe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
# shellcheck source=tests/win32/WineWindowSteps.sh
source "$here/WineWindowSteps.sh"
desktop='HKCU\Control Panel\Desktop'

pid=
trap 'stop_wine_programs; "$wine" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true; "$wineserver" -w 2>/dev/null || true' EXIT

# start_at DPI: the program started at that density; sets window.
start_at() {
  "$wine" reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  "$wine" "$program" >/dev/null 2>&1 &
  pid=$!
  find_window
  sleep 1
}

stop() {
  end_program "at $1 dpi"
  "$wineserver" -w 2>/dev/null || true
}

"$here/../../scripts/run-under-wine.sh" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed
for dpi in 96 120 144 192; do
  start_at "$dpi"
  read -r seen zero <<<"$(probe dpi)"
  [[ $seen == "$dpi" ]] || fail "the system's density reads $seen, expected $dpi"
  echo "$dpi dpi: \"0\" is $zero pixels high in the window font"
  probe scaled-layout || fail "the layout at $dpi dpi differs from the table scaled by $zero / 13 (above)"

  if ((dpi == 120)); then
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
  fi
  stop "$dpi"
done

report
