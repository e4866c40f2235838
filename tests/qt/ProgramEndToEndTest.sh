#!/usr/bin/env bash
# Drives the built program on a real X server with a window manager, with
# real key presses and mouse clicks, as a user would, and checks what it
# shows: conversions by Enter, the error box for an unreadable amount, the
# plain box for a refused one, a double-click that clears a row, F1 and the
# context menu asking the desktop for the help text, a clean end with 0
# when the window is closed, and the boxes' caption following the
# executable's name, empty for a name that starts with a full stop.
#
#   scripts/with-x-server.sh tests/qt/ProgramEndToEndTest.sh PROGRAM
#
# What the window shows is read from screenshots (ink in a result label's
# place), from the clipboard (an entry field's text, copied with Ctrl+C),
# and from the window list (a box is a window captioned with the
# application title). The desktop's opener, xdg-open, is replaced by a stub
# that records what it was asked to open. Needs DISPLAY, xdotool, xclip,
# xwininfo and ImageMagick.
set -euo pipefail

program=$(realpath "$1")
title=$(basename "$program")
title=${title%%.*}
title=${title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${title:1}")

work=$(mktemp -d)
mkdir "$work/run" "$work/bin"
pid=
finish() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"

# shellcheck source=tests/qt/ScreenChecks.sh
source "$(dirname "$0")/ScreenChecks.sh"
# shellcheck source=scripts/close-window.sh
source "$(dirname "$0")/../../scripts/close-window.sh"
# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s.
wait_until() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
running() { kill -0 "$pid" 2>/dev/null; }

# The program starts in a directory without its help text.
cd "$work/run"
PATH="$work/bin:$PATH" "$program" >"$work/log" 2>&1 &
pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1) || true
if [[ -z $window ]]; then
  cat "$work/log" >&2
  echo "FAIL: no window titled \"Valcorin (Dastrelon)\" appeared"
  exit 1
fi
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
wait_until 10 is_active || fail "the window did not become active"
info=$(xwininfo -id "$window")
cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")

shot="$work/shot.png"
screenshot() { import -window root "$shot"; }
# The pixels of `txt:` come as "x,y: (r,g,b) ...": r, g and b are fields
# 3 to 5 when split at parentheses and commas.
# Whether a client rectangle holds pure blue, the entry fields' ink.
has_blue() {
  local found
  found=$(convert "$shot" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 && $3 + 0 < 40 && $4 + 0 < 40 && $5 + 0 > 215 { print "yes"; exit }')
  [[ $found == yes ]]
}
# Between the "=" labels and the results' usual left edge (x = 265) there is
# only background while a row shows "?", and black ink once it shows an
# amount of several digits.
result_shows_amount() {  # ROW_TOP
  screenshot
  [[ $(darkest 175 "$1" 85 24) == 0 ]]
}
result_shows_question_mark() {  # ROW_TOP; aqua is grey level 201
  screenshot
  [[ $(darkest 175 "$1" 85 24) -gt 150 ]]
}
euros_top=19
francs_top=86

# expect_field WHAT EXPECTED [selected]: copies the focused entry field's
# text (or only its selection) and compares it. Each check expects another
# text than the one before, so waiting for the clipboard to change waits
# for the program to have handled the keys.
expect_field() {
  [[ ${3:-} == selected ]] || xdotool key ctrl+a
  xdotool key ctrl+c
  local text
  for _ in $(seq 30); do
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $text == "$2" ]] && break
    sleep 0.1
  done
  expect "$1" "$text" "$2"
}

boxes() { xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true; }
box_open() { [[ -n $(boxes) ]]; }
no_box() { [[ -z $(boxes) ]]; }
# Whether the open box shows the critical icon: red pixels in the box.
box_has_red_icon() {
  local box reds
  box=$(boxes | head -n 1)
  import -window "$box" "$work/box.png"
  reds=$(convert "$work/box.png" -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 && $3 + 0 > 180 && $4 + 0 < 90 && $5 + 0 < 90 { n++ } END { print n + 0 }')
  ((reds > 20))
}
opened_count() { [[ -f $work/opened ]] && wc -l <"$work/opened" || echo 0; }

# 1. "100" and Enter in the euros field: 655.96 francs, the entry rewritten.
result_shows_question_mark $euros_top && pass "at start the euros result is \"?\"" ||
  fail "at start the euros result is not \"?\""
xdotool type --delay 40 "100"
xdotool key Return
wait_until 5 result_shows_amount $euros_top && pass "Enter in the euros field shows a result" ||
  fail "no result after Enter in the euros field"
expect_field "the euros entry is rewritten" "100.00"

# 2. "abc" and Enter in the francs field: the error box, closed by Enter; the
#    entry keeps its text and the window goes on.
xdotool key Tab
xdotool type --delay 40 "abc"
xdotool key Return
if wait_until 5 box_open; then
  pass "an unreadable amount opens a box captioned \"$title\""
  box_has_red_icon && pass "  ... with the critical icon" || fail "the error box shows no critical icon"
  xdotool key Return
  wait_until 5 no_box && pass "  ... and Enter closes it" || fail "Enter did not close the error box"
else
  fail "no error box for \"abc\""
fi
wait_until 5 is_active || fail "the window is not active again after the error box"
expect_field "the francs entry keeps \"abc\"" "abc"
running && pass "the program still runs after the error" || fail "the program ended after the error"

# 3. A refused amount: the plain box, closed by Esc; the result back to "?"
#    and the rewritten entry selected.
xdotool key shift+Tab ctrl+a
xdotool type --delay 40 "999999"
xdotool key Return
if wait_until 5 box_open; then
  pass "a refused amount opens a box captioned \"$title\""
  box_has_red_icon && fail "the refusal box shows an icon" || pass "  ... without an icon"
  xdotool key Escape
  wait_until 5 no_box && pass "  ... and Esc closes it" || fail "Esc did not close the refusal box"
else
  fail "no box for a refused amount"
fi
wait_until 5 is_active || fail "the window is not active again after the refusal box"
wait_until 5 result_shows_question_mark $euros_top && pass "the refused row shows \"?\"" ||
  fail "the refused row does not show \"?\""
expect_field "the refused entry is rewritten and selected" "999,999.00" selected

# 4. A double-click in a field empties it and resets its result.
xdotool key Tab ctrl+a
xdotool type --delay 40 "100"
xdotool key KP_Enter
wait_until 5 result_shows_amount $francs_top && pass "keypad Enter converts in the francs field" ||
  fail "no result after keypad Enter in the francs field"
xdotool mousemove $((cx + 73)) $((cy + 97))
xdotool click --repeat 2 --delay 80 1
wait_until 5 result_shows_question_mark $francs_top && pass "a double-click resets the francs result" ||
  fail "the francs result is not \"?\" after a double-click"
screenshot
has_blue 18 85 110 24 && fail "the francs field is not empty after a double-click" ||
  pass "a double-click empties the francs field"
has_blue 18 18 110 24 && pass "the euros field keeps its text" || fail "the euros field lost its text"

# 5. F1 without the help text: nothing opens, nothing shows, the program
#    goes on. With the help text: the desktop is asked to open it.
# A key typed after F1 and seen in the (emptied) francs field shows that
# F1 has been handled.
xdotool key F1
xdotool type "7"
expect_field "keys after F1 still reach the field" "7"
expect "F1 without Valcorin.txt asks nothing" "$(opened_count)" 0
no_box && pass "  ... and shows nothing" || fail "F1 without the help text showed a box"
running && pass "  ... and the program still runs" || fail "the program ended after F1"
echo "Aide" >Valcorin.txt
xdotool key F1
has_opened_one() { [[ $(opened_count) == 1 ]]; }
wait_until 5 has_opened_one || true
expect "F1 asks the desktop to open the help text" "$(head -n 1 "$work/opened" 2>/dev/null)" \
  "file://$work/run/Valcorin.txt"
xdotool key shift+F1 ctrl+F1 alt+F1
xdotool key End
xdotool type "8"
expect_field "Shift, Ctrl and Alt+F1 type nothing" "78"
expect "Shift+F1, Ctrl+F1 and Alt+F1 ask nothing" "$(opened_count)" 1

# 6. The context menu on the background, its item chosen by its access key.
# The menu opens with its corner under the pointer, so the window under the
# pointer changes.
under_pointer() { xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'; }
xdotool mousemove $((cx + 220)) $((cy + 65))
sleep 0.2
background=$(under_pointer)
xdotool click 3
menu_open() {
  local under
  under=$(under_pointer)
  [[ -n $under && $under != "$background" ]]
}
wait_until 5 menu_open && pass "a right-click on the background opens a menu at the pointer" ||
  fail "no menu under the pointer after a right-click on the background"
xdotool key a
has_opened_two() { [[ $(opened_count) == 2 ]]; }
wait_until 5 has_opened_two && pass "\"Aide\" in the context menu asks for the help text" ||
  fail "choosing \"Aide\" asked nothing"
# From the francs field Tab goes to Button1. With Ctrl or Alt held besides
# Shift, F10 opens no menu there: the "a" typed after it chooses nothing.
xdotool key Tab
for keys in ctrl+shift+F10 alt+shift+F10; do
  xdotool key "$keys"
  sleep 0.3
  xdotool key a
done
sleep 0.5
expect "Ctrl+Shift+F10 and Alt+Shift+F10 open no menu" "$(opened_count)" 2
# Shift+F10, the keyboard's request, opens it: Button1 leaves the request
# to the window.
xdotool key shift+F10
sleep 0.3
xdotool key a
has_opened_three() { [[ $(opened_count) == 3 ]]; }
wait_until 5 has_opened_three && pass "Shift+F10 on a button opens the menu whose \"Aide\" asks for the help text" ||
  fail "Shift+F10 on a button opened no menu"

# 7. Closing the window ends the program at once, with 0.
close_and_expect_zero() {
  if close_window "$window" "$pid" 10; then
    local status=0
    wait "$pid" || status=$?
    pid=
    expect "closing the window ends the program with exit code 0" "$status" 0
  else
    fail "the program still runs 10 s after its window was closed"
  fi
}
close_and_expect_zero

# 8. A copy named OTHER.EXE captions its boxes "Other"; its window keeps its
#    own caption.
cp "$program" "$work/OTHER.EXE"
"$work/OTHER.EXE" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1) || true
if [[ -n $window ]]; then
  pass "OTHER.EXE shows the window captioned \"Valcorin (Dastrelon)\""
  wait_until 10 is_active || fail "the window of OTHER.EXE did not become active"
  xdotool type --delay 40 "abc"
  xdotool key Return
  title=Other
  wait_until 5 box_open && pass "OTHER.EXE captions its error box \"Other\"" ||
    fail "no box captioned \"Other\" from OTHER.EXE"
  xdotool key Return
  wait_until 5 no_box || fail "Enter did not close the box of OTHER.EXE"
  close_and_expect_zero
else
  fail "OTHER.EXE showed no window"
fi

# 9. A copy named .Valcorin has the empty title: its boxes show an empty
#    title bar, not the file name. The box is the window manager's other
#    client besides the window.
clients() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' ' '); do printf '%d\n' "$id"; done
}
box_client() { clients | grep -vx "$window" | head -n 1; }
has_box_client() { [[ -n $(box_client) ]]; }
cp "$program" "$work/.Valcorin"
"$work/.Valcorin" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Valcorin \(Dastrelon\)$' | head -n 1) || true
if [[ -n $window ]]; then
  wait_until 10 is_active || fail "the window of .Valcorin did not become active"
  xdotool type --delay 40 "abc"
  xdotool key Return
  if wait_until 5 has_box_client; then
    box=$(box_client)
    expect "the error box of .Valcorin has an empty title" "$(xdotool getwindowname "$box")" ""
    xdotool key Return
    wait_until 5 is_active || fail "the window of .Valcorin is not active again after its box"
  else
    fail "no box from .Valcorin"
  fi
  close_and_expect_zero
else
  fail ".Valcorin showed no window"
fi

((failures == 0)) || cat "$work/log"
finish_checks
