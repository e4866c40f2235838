#!/usr/bin/env bash
# What screen readers get from the Windows window, under Wine: every
# control's name, description, role and value read through oleacc from
# another process, as a screen reader reads them, and what the window
# announces after each conversion and each clearing, heard as a screen
# reader hears it (the live-region changes of the window's announcement)
# and read back from the announcement's name. Then the program again with
# oleacc, oleaut32 and uiautomationcore disabled: it still starts, converts
# and clears, and its controls answer with the standard objects alone.
#
#   scripts/with-x-server.sh tests/win32/AccessibilityUnderWineTest.sh \
#     Valcorin.exe WindowProbe.exe
#
# WINEPREFIX names the prefix the tests share. Needs DISPLAY, xdotool,
# xwininfo and ImageMagick.
set -euo pipefail

program=$(realpath "$1")
probe_exe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/close-window.sh
source "$here/../../scripts/close-window.sh"
# shellcheck source=tests/win32/WineWindowSteps.sh
source "$here/WineWindowSteps.sh"

work=$(mktemp -d)
pid=
listener=
finish() {
  stop_wine_programs
  [[ -z $listener ]] || wait "$listener" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
# expect_accessible ID NAME DESCRIPTION ROLE VALUE ("-": none)
expect_accessible() {
  local shown expected
  shown=$(probe accessible "$1")
  expected=$(printf '%s\n%s\n%s\n%s' "$2" "$3" "$4" "$5")
  [[ $shown == "$expected" ]] || fail "$1 reads \"${shown//$'\n'/ | }\", expected \"${expected//$'\n'/ | }\""
}
# expect_announced TEXT: the last announcement.
expect_announced() {
  local shown
  shown=$(probe announced)
  [[ $shown == "$1" ]] || fail "the announcement reads \"$shown\", expected \"$1\""
}
click_in() { # ID [REPEAT]: clicks in the middle of the control ID, then lets it answer
  click_on "$@"
  sleep 0.3
}
enter() { # TEXT: replaces the focused field's text with TEXT and presses Enter
  xdotool key End shift+Home
  xdotool type --delay 30 "$1"
  xdotool key Return
  sleep 0.3
}

start_program() { # [DLLS]: starts the program with the DLLs DLLS disabled
  WINEDLLOVERRIDES=${1:+$1=d} "$wine" "$program" >/dev/null 2>&1 &
  pid=$!
  find_window
  wait_until 20 is_active || fail "the window did not become active"
}
"$here/../../scripts/run-under-wine.sh" "$probe_exe" focus >/dev/null 2>&1 || true # makes the prefix if needed
start_program

# Every control at start, as on Linux: the captions on screen stay.
euros_description="Montant en euros à convertir en francs, puis Entrée"
francs_description="Montant en francs à convertir en euros, puis Entrée"
# The buttons are named by the words of their captions ("Euros --> Francs"),
# so that a user who says them reaches the button, and described by what they
# do.
# clang-format off
expect_accessible Memo1   "Euros"              "$euros_description"             text          ""
expect_accessible Memo2   "Francs"             "$francs_description"            text          ""
expect_accessible Button1 "Euros, francs"      "Convertir les euros en francs"  "push button" -
expect_accessible Button2 "Francs, euros"      "Convertir les francs en euros"  "push button" -
expect_accessible Label5  "Résultat en francs" -                                "static text" "?"
expect_accessible Label6  "Résultat en euros"  -                                "static text" "?"
expect_accessible Image1  "euros"              -                                graphic       -
expect_accessible Image2  "euros"              -                                graphic       -
expect_accessible Label4  "francs"             -                                "static text" -
expect_accessible Label7  "francs"             -                                "static text" -
expect_accessible Label2  "="                  -                                "static text" -
expect_accessible Label3  "="                  -                                "static text" -
# clang-format on
# Nothing announced yet.
expect_announced -

# A screen reader listening from now on hears each announcement once.
heard=(
  "655,96 francs"
  "15,24 euros"
  "Résultat effacé"
  "1,00 euro"
)
"$wine" "$probe_exe" listen "${#heard[@]}" 90 >"$work/heard" 2>/dev/null &
listener=$!
listening() { grep -q '^listening' "$work/heard"; }
wait_until 20 listening || fail "the listener did not start"

enter 100
expect_announced "655,96 francs"
expect_accessible Label5 "Résultat en francs" - "static text" "655.96"
expect_accessible Memo1 "Euros" "$euros_description" text "100.00"
click_in Memo2
enter 100
expect_announced "15,24 euros"
expect_accessible Label6 "Résultat en euros" - "static text" "15.24"
# A double-click clears the row: its result is announced as cleared.
click_in Memo1 2
expect_announced "Résultat effacé"
expect_accessible Label5 "Résultat en francs" - "static text" "?"
# Enter in the empty field converts nothing, and an unreadable amount
# leaves by the error box: neither is announced.
xdotool key Return
sleep 0.3
enter abc
wait_until 10 box_open || fail "no error box for \"abc\""
xdotool key Return
wait_until 10 box_closed || fail "the error box did not close"
expect_announced "Résultat effacé"
# French takes the singular below two.
click_in Memo2
enter 6.55957
expect_announced "1,00 euro"
# A refused amount leaves by the refusal box, which says why: the "?" it
# leaves is not announced.
enter 10000000
wait_until 10 box_open || fail "no refusal box for \"10000000\""
xdotool key Return
wait_until 10 box_closed || fail "the refusal box did not close"
expect_accessible Label6 "Résultat en euros" - "static text" "?"
expect_announced "1,00 euro"

# The announcement draws nothing: its pixel shows the window's aqua.
import -window root "$work/shot.png"
corner=$(convert "$work/shot.png" -format "%[pixel:p{$cx,$cy}]" info:)
[[ $corner == "srgb(0,255,255)" ]] || fail "the client area's first pixel is $corner, expected srgb(0,255,255)"

status=0
wait "$listener" || status=$?
listener=
expected=$(printf '%s\n' listening "${heard[@]}")
[[ $(tr -d '\r' <"$work/heard") == "$expected" ]] ||
  fail "a screen reader heard \"$(tr -d '\r' <"$work/heard" | paste -sd '|')\", expected \"${expected//$'\n'/|}\""
((status == 0)) || fail "the listener heard fewer announcements than expected"

end_program

# Where the DLLs that assistive tools use are missing, the program starts,
# converts and clears, and its controls answer as they would without it.
start_program oleacc,oleaut32,uiautomationcore
enter 100
[[ $(probe text Label5) == "655.96" ]] || fail "without oleacc, 100 gives \"$(probe text Label5)\""
click_in Memo1 2
[[ $(probe text Label5) == "?" ]] || fail "without oleacc, a double-click leaves \"$(probe text Label5)\""
# The standard object alone, made in the reader's process: no name, no
# description.
expect_accessible Memo1 - - text ""
end_program
report
