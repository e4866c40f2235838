#!/usr/bin/env bash
# The plain message box, the program's own dialog, under Wine on Xvfb with
# openbox, read through the Win32 API by the probe while a refused amount
# keeps it open: a text and one "OK" button, the default one, and no icon;
# a frame with a caption and only the close box, no sizing; owned by the
# application window; the text above the button, which is centred, within
# half the screen's width; the box centred on the screen; the main window
# disabled while it is open. Each way of closing it (Return, Escape, Space,
# a click on the button, the close box, Alt+F4) closes it, the main window
# takes input again and the focus is back on the control that had it.
#
#   scripts/with-x-server.sh tests/win32/PlainMessageBoxUnderWineTest.sh \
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
pid=
trap stop_wine_programs EXIT

"$here/../../scripts/run-under-wine.sh" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed
"$wine" "$program" >/dev/null 2>&1 &
pid=$!
find_window
wait_until 10 is_active || fail "the window did not become active"

# refuse: empties the euros row (a double-click) and enters a refused
# amount; the plain box opens.
refuse() {
  click_on Memo1 2
  sleep 0.3
  xdotool type --delay 30 200000
  xdotool key Return
  wait_until 10 box_open || fail "no box opened for a refused amount"
}

refuse
[[ $(probe box) == $'Valcorin\nno icon\nHoula ! Tu es trop riche pour moi !' ]] ||
  fail "the box shows \"$(probe box | tr '\n' '|')\""
children=$(probe box-children)
[[ $children == $'Static "Houla ! Tu es trop riche pour moi !"\nButton "OK" default' ]] ||
  fail "the box holds:"$'\n'"$children"$'\n'"expected the text and one default OK button, no icon"
frame=$(probe box-frame)
[[ $frame == "caption sysmenu modalframe" ]] ||
  fail "the box's frame has \"$frame\", expected a caption, a close box and a dialog frame only"
[[ $(probe box-owner) == TApplication ]] || fail "the box is owned by $(probe box-owner)"
[[ $(probe enabled) == disabled ]] || fail "the main window takes input while the box is open"

# Where things are, on the screen.
declare -A left top right bottom
while read -r name l t r b; do
  left[$name]=$l top[$name]=$t right[$name]=$r bottom[$name]=$b
done <<<"$(probe box-geometry)"
centre_offset() { # NAME OUTER: how far NAME's centre lies from OUTER's, x and y
  echo "$(((left[$1] + right[$1]) - (left[$2] + right[$2]))) $(((top[$1] + bottom[$1]) - (top[$2] + bottom[$2])))"
}
read -r dx dy <<<"$(centre_offset box screen)"
((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
  fail "the box is not centred on the screen: centre off by $((dx / 2)), $((dy / 2))"
read -r dx _ <<<"$(centre_offset button client)"
((dx >= -2 && dx <= 2)) || fail "the button is not centred in the box: off by $((dx / 2))"
((bottom[text] <= top[button])) || fail "the text does not stand above the button"
((left[text] >= left[client] && right[text] <= right[client] && top[text] >= top[client])) ||
  fail "the text lies outside the box's client area"
((right[text] - left[text] <= (right[screen] - left[screen]) / 2)) ||
  fail "the text is wider than half the screen"
((bottom[button] <= bottom[client])) || fail "the button lies outside the box's client area"
button_x=$(((left[button] + right[button]) / 2))
button_y=$(((top[button] + bottom[button]) / 2))

# close_with HOW WHEN: the open box closes that way, and the window takes
# input again with the focus on Memo1.
close_with() {
  case $1 in
    click) xdotool mousemove "$button_x" "$button_y" click 1 ;;
    close-box) probe box-close ;;
    *) xdotool key "$1" ;;
  esac
  wait_until 10 box_closed || { fail "$1 did not close the box"; xdotool key Return; return; }
  [[ $(probe enabled) == enabled ]] || fail "the main window stays disabled after $1"
  wait_until 10 is_active || fail "the window was not activated again after $1"
  expect_focus Memo1 "after $1 closed the box"
}
close_with Return
for how in Escape space click close-box alt+F4; do
  refuse
  close_with "$how"
done

# Refused from the button: the focus goes back to the button.
click_on Memo1 2
sleep 0.3
xdotool type --delay 30 200000
click_on Button1
wait_until 10 box_open || fail "no box opened for a refused amount from the button"
xdotool key Escape
wait_until 10 box_closed || fail "Escape did not close the box"
expect_focus Button1 "after the box that the button opened"

end_program
report
