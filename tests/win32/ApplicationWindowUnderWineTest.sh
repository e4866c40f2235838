#!/usr/bin/env bash
# The Windows program's window tree under Wine on Xvfb with openbox, read
# through the Win32 API by the probe, and how it starts and ends:
#   - run as OTHER.EXE: the application window, a shown top-level window of
#     zero size titled "Other" and the one taskbar entry, owns the main window "Valcorin (Dastrelon)" (no taskbar entry)
#     and both boxes, captioned "Other";
#   - minimising the main window, from the window manager or its minimise
#     box, minimises the application and hides the main window; restoring
#     the application shows it again with the focus where it was; Close from
#     the taskbar button's menu ends the program with exit code 0;
#   - `start /max`: the main window shows maximised;
#   - started minimised (SW_SHOWMINNOACTIVE, from the probe as a shortcut
#     starts it): only the minimised application shows; the first restore
#     shows the main window and activates it once, making "." the decimal
#     separator (the test runs in a German locale, "," and "."), while a
#     later restore does not; a logoff (WM_QUERYENDSESSION, WM_ENDSESSION)
#     is agreed to and ends the program with exit code 0.
#
#   scripts/with-x-server.sh tests/win32/ApplicationWindowUnderWineTest.sh \
#     Valcorin.exe WindowProbe.exe
#
# WINEPREFIX names the prefix the tests share. Needs DISPLAY, xdotool and
# xwininfo.
set -euo pipefail

program=$(realpath "$1")
probe_exe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
# shellcheck source=tests/win32/WineWindowSteps.sh
source "$here/WineWindowSteps.sh"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

work=$(mktemp -d)
pid=
trap 'stop_wine_programs; rm -rf "$work"' EXIT

# expect_tree WHEN LINE...: the program's windows are these.
expect_tree() {
  local when=$1 shown expected
  shift
  expected=$(printf '%s\n' "$@")
  shown=$(probe tree)
  [[ $shown == "$expected" ]] || fail "$when, the windows are:"$'\n'"$shown"$'\n'"expected:"$'\n'"$expected"
}
tree_is() { [[ $(probe tree) == "$(printf '%s\n' "$@")" ]]; }
# expect_box CAPTION ICON TEXT: the open box and its owner; closed with Return.
expect_box() {
  wait_until 10 box_open || { fail "no message box opened (expected \"$3\")"; return; }
  local shown expected
  shown=$(probe box)
  expected=$(printf '%s\n%s\n%s' "$1" "$2" "$3")
  [[ $shown == "$expected" ]] || fail "the box shows \"${shown//$'\n'/ | }\", expected \"${expected//$'\n'/ | }\""
  [[ $(probe box-owner) == TApplication ]] || fail "the box \"$3\" is owned by $(probe box-owner), not the application window"
  [[ $(probe enabled) == disabled ]] || fail "the main window takes input while the box \"$3\" is open"
  xdotool key Return
  wait_until 10 box_closed || fail "Return did not close the box"
  [[ $(probe enabled) == enabled ]] || fail "the main window stays disabled after the box \"$3\""
}
# expect_exit WHAT: the program has ended, with exit code 0.
expect_exit() {
  local status=0
  if ! wait_until 15 eval '! kill -0 "$pid" 2>/dev/null'; then
    fail "$1 did not end the program"
    return
  fi
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "$1 ended the program with $status, expected 0"
  "$wineserver" -w 2>/dev/null || true
}

"$here/../../scripts/run-under-wine.sh" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed

# --- The program named OTHER.EXE.
cp "$program" "$work/OTHER.EXE"
cd "$work"
"$wine" "$work/OTHER.EXE" >"$work/log" 2>&1 &
pid=$!
find_window "$work/log"
wait_until 10 is_active || fail "the window did not become active"
application='TApplication "Other" owner=none shown normal 0x0 taskbar=yes'
expect_tree "at start" "$application" \
  'TForm1 "Valcorin (Dastrelon)" owner=TApplication shown normal 423x157 taskbar=no'
expect_focus Memo1 "at start"

# Both boxes are the application's and bear its title.
xdotool type --delay 30 abc
xdotool key Return
expect_box Other icon "'abc' n'est pas une valeur en virgule flottante correcte."
expect_focus Memo1 "after the error box"
xdotool key BackSpace BackSpace BackSpace
xdotool type --delay 30 200000
xdotool key Return
expect_box Other "no icon" "Houla ! Tu es trop riche pour moi !"
expect_focus Memo1 "after the plain box"

# Minimised by the window manager (the way openbox minimises reaches the
# program as the minimise box's command): the application minimises, the
# main window hides; restored from the taskbar, it shows again with the
# focus back in Memo2.
xdotool key Tab
expect_focus Memo2 "after Tab"
minimised=('TApplication "Other" owner=none shown minimised - taskbar=yes'
           'TForm1 "Valcorin (Dastrelon)" owner=TApplication hidden normal 423x157 taskbar=no')
restored=("$application"
          'TForm1 "Valcorin (Dastrelon)" owner=TApplication shown normal 423x157 taskbar=no')
xdotool windowminimize "$window"
wait_until 10 tree_is "${minimised[@]}" || expect_tree "minimised by the window manager" "${minimised[@]}"
probe syscommand TApplication restore
wait_until 10 tree_is "${restored[@]}" || expect_tree "restored from the taskbar" "${restored[@]}"
find_window "$work/log"
# The focus is back in the control that had it. Whether openbox also gives
# the window the keyboard is left to it here: the probe posts the taskbar's
# command from another process, which, unlike a click on a real taskbar,
# gives the program no right to the foreground, and openbox's focus
# stealing prevention sometimes keeps it elsewhere. The restores below are
# followed by typing and do wait for it.
wait_until 10 focus_is Memo2 || expect_focus Memo2 "after the restore"
# The minimise box minimises the application the same way.
probe syscommand TForm1 minimize
wait_until 10 tree_is "${minimised[@]}" || expect_tree "minimised by the minimise box" "${minimised[@]}"
probe syscommand TApplication restore
wait_until 10 tree_is "${restored[@]}" || expect_tree "restored again" "${restored[@]}"
expect_focus Memo2 "after the second restore"

# Close from the taskbar button's menu.
probe syscommand TApplication close
expect_exit "Close from the taskbar"

# --- Started maximised.
"$wine" start /wait /max "$(windows_path "$program")" >"$work/log" 2>&1 &
pid=$!
find_window "$work/log"
wait_until 10 is_active || fail "the maximised window did not become active"
tree=$(probe tree)
[[ $(sed -n 1p <<<"$tree") == 'TApplication "Valcorin" owner=none shown normal 0x0 taskbar=yes' ]] ||
  fail "started with start /max, the application window is: $(sed -n 1p <<<"$tree")"
[[ $(sed -n 2p <<<"$tree") == 'TForm1 "Valcorin (Dastrelon)" owner=TApplication shown maximised '* ]] ||
  fail "start /max did not show the main window maximised: $(sed -n 2p <<<"$tree")"
expect_focus Memo1 "started maximised"
close_window "$window" "$pid" 15 || true
expect_exit "Alt+F4 on the maximised window"

# --- Started minimised, as a shortcut set to "Minimised" starts it
# (SW_SHOWMINNOACTIVE; Wine's `start /min` asks for SW_SHOWMINIMIZED,
# which shows the window normally): nothing shows but the minimised
# application; the first restore shows the window and activates it.
"$wine" "$probe_exe" launch 7 "$(windows_path "$program")" >"$work/log" 2>&1 &
pid=$!
started_minimised=('TApplication "Valcorin" owner=none shown minimised - taskbar=yes'
                   'TForm1 "Valcorin (Dastrelon)" owner=TApplication hidden normal 423x157 taskbar=no')
wait_until 30 tree_is "${started_minimised[@]}" || expect_tree "started minimised" "${started_minimised[@]}"
probe syscommand TApplication restore
find_window "$work/log"
wait_until 10 is_active || fail "the first restore did not activate the window"
wait_until 10 focus_is Memo1 || expect_focus Memo1 "at the first restore"
# The first activation made "." the decimal separator.
xdotool type --delay 30 100
xdotool key Return
expect_text Label5 "655.96"
# A settings change brings the locale's "," back, and restoring the program
# later does not activate the window anew.
probe settings
probe syscommand TForm1 minimize
app_minimised() { [[ $(probe tree | sed -n 1p) == *" minimised "* ]]; }
wait_until 10 app_minimised || fail "the program did not minimise"
probe syscommand TApplication restore
find_window "$work/log"
wait_until 10 is_active || fail "the second restore did not activate the window"
# Keys typed before the focus is back in the window would be lost.
wait_until 10 focus_is Memo1 || expect_focus Memo1 "at the second restore"
xdotool key Tab
expect_focus Memo2 "Tab after the second restore"
xdotool type --delay 30 1234,5
xdotool key Return
expect_text Label6 "188,20"

# A logoff: the program agrees to it and ends with exit code 0.
agreed=$(probe end-session)
[[ $agreed == agreed ]] || fail "the program answered the end of the session with \"$agreed\""
expect_exit "the end of the session"

report
