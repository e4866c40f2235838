#!/usr/bin/env bash
# Drives the Windows window under Wine on a real X server with a window
# manager, with real key presses and mouse clicks, and reads what it shows
# through the Win32 API from a probe in the same Wine prefix: the layout at
# 96 dpi against the table, a few pixels of a screenshot, the scroll bars,
# both rows converting, Ctrl+Enter and Alt+Enter, Tab order, the keyboard's
# context-menu request (Shift+F10 alone), the error box and the refusal box,
# double-click, F1 and the context menu asking the shell for Valcorin.txt, a
# settings change switching both separators, and the end with exit code 0.
#
#   scripts/with-x-server.sh tests/win32/WindowUnderWineTest.sh \
#     Valcorin.exe WindowProbe.exe HelpStub.exe
#
# WINEPREFIX names the prefix the tests share. For the duration of the test
# the prefix's ".txt" files open with HelpStub.exe (put back at the end).
# Every Wine program of the test runs in a German locale, whose decimal and
# grouping symbols are "," and "." (Wine takes the locale from LANG and
# LC_ALL). Needs DISPLAY, xdotool, xwininfo and ImageMagick.
set -euo pipefail

program=$(realpath "$1")
probe_exe=$(realpath "$2")
stub_exe=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
# shellcheck source=tests/win32/WineWindowSteps.sh
source "$here/WineWindowSteps.sh"
run_under_wine="$here/../../scripts/run-under-wine.sh"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

work=$(mktemp -d)
mkdir "$work/run"
pid=
saved_txt=
reg_value() { # KEY NAME|/ve: the value's data, or nothing
  { "$wine" reg query "$1" $2 2>/dev/null || true; } | tr -d '\r' |
    awk -F'REG_SZ' 'NF > 1 { sub(/^[ \t]+/, "", $2); print $2 }'
}
restore() {
  if [[ -n $saved_txt ]]; then
    "$wine" reg add 'HKCR\.txt' /ve /d "$saved_txt" /f >/dev/null 2>&1 || true
  else
    "$wine" reg delete 'HKCR\.txt' /f >/dev/null 2>&1 || true
  fi
  "$wine" reg delete 'HKCR\ValcorinHelpStub' /f >/dev/null 2>&1 || true
}
finish() {
  stop_wine_programs
  restore
  "$wineserver" -w 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# expect_box CAPTION ICON TEXT KEY: the open box, closed with KEY.
expect_box() {
  wait_until 10 box_open || { fail "no message box opened (expected \"$3\")"; return; }
  local shown expected
  shown=$(probe box)
  expected=$(printf '%s\n%s\n%s' "$1" "$2" "$3")
  [[ $shown == "$expected" ]] || fail "the box shows \"${shown//$'\n'/ | }\", expected \"${expected//$'\n'/ | }\""
  xdotool key "$4"
  wait_until 10 box_closed || fail "$4 did not close the box"
}

# The prefix opens text files with the stub from now on (made once, before
# the program starts, so that no other Wine program is running meanwhile).
# The locale says "," and "." from the start: the window's first activation
# must still make "." the decimal separator.
"$run_under_wine" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed
saved_txt=$(reg_value 'HKCR\.txt' /ve)
"$wine" reg add 'HKCR\ValcorinHelpStub\shell\open\command' /ve /d "\"$(windows_path "$stub_exe")\" \"%1\"" /f >/dev/null
"$wine" reg add 'HKCR\.txt' /ve /d ValcorinHelpStub /f >/dev/null

# The program starts in a directory holding its help text.
echo help >"$work/run/Valcorin.txt"
cd "$work/run"
VALCORIN_HELP_LOG=$(windows_path "$work/opened") "$wine" "$program" >"$work/log" 2>&1 &
pid=$!

find_window "$work/log"
wait_until 10 is_active || fail "the window did not become active"

# Layout at 96 dpi, read through the Win32 API.
probe layout || fail "the layout differs from the table (above)"
expect_text Label5 "?"
expect_focus Memo1 "at start"

# A few pixels of the client area: the aqua background, the picture's paler
# box and the first black pixel of its euro sign (row 5, column 7).
import -window root "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[pixel:p{$((cx + $1)),$((cy + $2))}]" info:; }
for check in "200 60 srgb(0,255,255) background" "136 19 srgb(128,255,255) picture" \
             "143 24 srgb(0,0,0) euro-sign" "151 40 srgb(128,255,255) picture-corner"; do
  read -r x y colour what <<<"$check"
  shown=$(pixel "$x" "$y")
  [[ $shown == "$colour" ]] || fail "pixel ($x, $y) of the $what is $shown, expected $colour"
done

# Scroll bars show while the client area is smaller than the controls'
# extent (402 × 111), and enlarging the window moves no control.
expect_scrollbars() {
  local shown
  shown=$(probe scrollbars)
  [[ $shown == "$2" ]] || fail "a client area of $1 shows scroll bars: $shown, expected $2"
}
expect_scrollbars "415 x 130" none
xdotool windowsize "$window" 300 90
sleep 1
expect_scrollbars "300 x 90" both
xdotool windowsize "$window" 600 300
sleep 1
expect_scrollbars "600 x 300" none
[[ $(probe bounds Button1) == "311 18 91 25" ]] || fail "Button1 moved to $(probe bounds Button1)"

# Both rows convert by Enter, the carriage return dropped.
xdotool type --delay 30 100
xdotool key Return
sleep 0.3
expect_text Label5 "655.96"
expect_text Memo1 "100.00"
expect_focus Memo1 "after Enter"
# Ctrl+Enter converts too, then its line feed puts a line break at the
# caret, which the rewrite left at the end. (A text's trailing line breaks
# are read with a full stop after them, which $(...) keeps.)
xdotool key ctrl+Return
sleep 0.3
expect_text Label5 "655.96"
memo1_ends_with_line_break() { [[ $(probe text Memo1; echo .) == $'100.00\n\n.' ]]; }
wait_until 10 memo1_ends_with_line_break ||
  fail "Ctrl+Enter left Memo1 \"$(probe text Memo1)\", expected \"100.00\" and a line break"
xdotool key Tab
expect_focus Memo2 "Tab from Memo1"
# Alt+Enter converts as well (Windows sends it as a system key), puts no
# line break in and opens no menu: the keys that follow still reach the
# window (Tab below).
xdotool type --delay 30 100
xdotool key alt+Return
sleep 0.3
expect_text Label6 "15.24"
expect_text Memo2 "100.00"
probe menu >/dev/null && fail "Alt+Enter opened a menu"
expect_focus Memo2 "after Alt+Enter"

# Label5 keeps its right edge at 278 as it grows.
read -r left top width height <<<"$(probe bounds Label5)"
((left + width == 278)) || fail "Label5 ends at $((left + width)), expected 278"
((width > 13)) || fail "Label5 did not grow for \"655.96\" (width $width)"

# Tab order, both ways, wrapping.
xdotool key Tab
expect_focus Button1 "Tab from Memo2"
xdotool key Tab
expect_focus Button2 "Tab from Button1"
xdotool key Tab
expect_focus Memo1 "Tab from Button2"
xdotool key shift+Tab
expect_focus Button2 "Shift+Tab from Memo1"

# The keyboard's context-menu request, Shift+F10 with Shift alone: on a
# button the window's menu at the client area's top left, in a field the
# field's editing menu. With Ctrl or Alt held besides, F10 opens no menu.
menu_open() { probe menu >/dev/null; }
menu_closed() { ! menu_open; }
for keys in ctrl+shift+F10 alt+shift+F10; do
  xdotool key "$keys"
  sleep 0.5
  if menu_open; then
    fail "$keys opened a menu"
    xdotool key Escape
    wait_until 10 menu_closed || true
  fi
done
expect_focus Button2 "after Ctrl+Shift+F10 and Alt+Shift+F10"
xdotool key shift+F10
if wait_until 10 menu_open; then
  read -r ml mt _ <<<"$(probe menu)"
  ((ml == cx && mt == cy)) || fail "Shift+F10 on a button opened the menu at ($ml, $mt), not at ($cx, $cy)"
  xdotool key Escape
  wait_until 10 menu_closed || fail "Esc did not close the window's menu"
else
  fail "Shift+F10 on a button opened no menu"
fi
expect_focus Button2 "after the window's menu"
xdotool key Tab
expect_focus Memo1 "Tab from Button2, after the menu"
xdotool key shift+F10
if wait_until 10 menu_open; then
  xdotool key Escape
  wait_until 10 menu_closed || fail "Esc did not close the field's menu"
else
  fail "Shift+F10 in a field opened no menu"
fi
xdotool key shift+Tab
expect_focus Button2 "Shift+Tab from Memo1, after its menu"
xdotool key Tab

# Double-click empties the row and resets its result; the other row stays.
click_on Memo1 2
sleep 0.3
expect_text Memo1 ""
expect_text Label5 "?"
expect_text Label6 "15.24"

# An unreadable amount: the error box with its stop icon; the field keeps it.
xdotool type --delay 30 abc
xdotool key Return
expect_box Valcorin icon "'abc' n'est pas une valeur en virgule flottante correcte." Return
expect_text Memo1 "abc"
expect_focus Memo1 "after the error box"

# A refused amount: the plain box, no icon; then the entry is rewritten.
click_on Memo1 2
sleep 0.3
xdotool type --delay 30 200000
xdotool key Return
expect_box Valcorin "no icon" "Houla ! Tu es trop riche pour moi !" Escape
# The first activation made "." the decimal separator; the grouping one is
# still the locale's ".".
expect_text Memo1 "200.000.00"
expect_text Label5 "?"

# The button converts too: the grouped entry is no amount now, and after
# the error box the focus is back on the button.
click_on Button1
expect_box Valcorin icon "'200.000.00' n'est pas une valeur en virgule flottante correcte." Return
expect_focus Button1 "after the button's box"

# F1 from any control, and "Aide" in the context menu, ask the shell to
# open Valcorin.txt from the current directory; Shift+F1 does not.
opened_count() { if [[ -f $work/opened ]]; then wc -l <"$work/opened"; else echo 0; fi; }
opened_at_least() { (($(opened_count) >= $1)); }
# The viewer that the shell started may keep the foreground for a moment
# after it has written; a click on the background (where a click does
# nothing else) brings the window back, as a user would.
back_to_window() {
  sleep 0.5
  xdotool mousemove "$((cx + 220))" "$((cy + 60))" click 1
  wait_until 10 is_active || fail "the window did not come back after the help request"
  sleep 0.3
}
xdotool key shift+F1
xdotool key F1
wait_until 10 opened_at_least 1 || fail "F1 did not ask the shell for the help text"
tr -d '\r' <"$work/opened" | grep -qi '\\run\\Valcorin.txt$' || fail "F1 asked for \"$(cat "$work/opened")\""
sleep 0.5
(($(opened_count) == 1)) || fail "Shift+F1 asked for the help text too"
back_to_window
xdotool mousemove "$((cx + 220))" "$((cy + 60))" click 3
if wait_until 10 menu_open; then
  read -r ml mt mw mh <<<"$(probe menu)"
  ((ml == cx + 220 && mt == cy + 60)) || fail "the menu opened at ($ml, $mt), not at the pointer"
  # The menu takes the mouse once its tracking loop runs, a moment after it
  # shows.
  sleep 0.5
  xdotool mousemove "$((ml + mw / 2))" "$((mt + mh / 2))"
  sleep 0.2
  xdotool click 1
  wait_until 10 opened_at_least 2 || fail "the context menu's Aide did not ask for the help text"
else
  fail "a right-click on the background opened no menu"
fi
back_to_window

# A settings change: both separators now follow the locale ("," and "."),
# and keep it.
probe settings
click_on Memo2 2
sleep 0.3
xdotool type --delay 30 1234,5
xdotool key Return
sleep 0.3
expect_text Label6 "188,20"
expect_text Memo2 "1.234,50"

# Closing the window ends the program with exit code 0.
end_program
report
