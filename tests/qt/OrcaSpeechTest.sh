#!/usr/bin/env bash
# Runs the built program under the Orca screen reader on a real X server and
# checks what Orca says, as a blind user would hear it: the window and the
# euros field at start, each result spoken after Enter, the four controls
# named on Tab, each box's message read once, nothing announced after the
# refusal box (it said why), the context menus and their "Aide"; then a
# second Orca started after the program, with the accessibility bus already
# up and switched off, as a desktop has it before its user turns the screen
# reader on; last, the program started with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0, which must keep it off that bus.
#
# Orca runs under fr_FR.UTF-8, as a French user runs it (tests/OrcaSession.sh
# sets up its session, its own HOME and XDG folders, D-Bus session and PID
# namespace): espeak-ng's French voice reads "655,96" as the amount it is.
#
#   scripts/with-x-server.sh tests/qt/OrcaSpeechTest.sh PROGRAM
#
# Needs DISPLAY, orca, speech-dispatcher with its espeak-ng module,
# dbus-run-session, unshare, xdotool, pyatspi and the fr_FR.UTF-8 locale.
# With VALCORIN_SPEECH_LOG=FILE, everything Orca said is appended to FILE.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/OrcaSession.sh
source "$here/../OrcaSession.sh"

# Outside the session: the private folders, then the session around the test.
if [[ ${1:-} != --in-session ]]; then
  program=$(realpath "$1")
  orca_check_tools
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  orca_private_folders "$work"
  mkdir -p "$work/run"
  # The time-out stops the test inside the session, which then stops what
  # it started.
  status=0
  dbus-run-session -- timeout 150 bash "$0" --in-session "$program" "$work" || status=$?
  exit "$status"
fi

# Every check runs, whatever the one before found; finish_checks counts.
set +e
program=$2
work=$3
speech="$work/orca.log"
program_pid=

stop_program() {
  [[ -n $program_pid ]] || return 0
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}
accessibility_bus_pid=
finish() {
  stop_program
  stop_orca
  keep_speech
  if [[ -n $accessibility_bus_pid ]]; then
    kill "$accessibility_bus_pid" 2>/dev/null || true
    wait "$accessibility_bus_pid" 2>/dev/null || true
  fi
}
trap finish EXIT
trap 'exit 1' TERM INT

# shellcheck source=tests/qt/ScreenChecks.sh
source "$here/ScreenChecks.sh"
# shellcheck source=scripts/accessibility-bus.sh
source "$here/../../scripts/accessibility-bus.sh"

start_program() {
  (cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
}

# The names of the applications on the accessibility bus, one a line.
applications_on_bus() {
  timeout 10 /usr/bin/python3 -c 'import pyatspi
for application in pyatspi.Registry.getDesktop(0):
    if application is not None:
        print(application.name)' 2>/dev/null || true
}

window_title='Valcorin \(Dastrelon\)'
frame=cadre
text=texte
error_text="'abc' n'est pas une valeur en virgule flottante correcte."
refusal_text='Houla ! Tu es trop riche pour moi !'
# The boxes' title: the program's name, cut at its first full stop and
# written with a capital, then lower case.
program_name=$(basename "$program")
box_title=$(basename "$program")
box_title=${box_title%%.*}
box_title=${box_title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${box_title:1}")

# 1. Orca first, then the program.
start_orca
hear "Orca starts" "$screen_reader_on" 30 || { cat "$work/orca.out"; finish_checks; }
mark
start_program
hear "the window is announced at start" "^$window_title $frame" 20
hear "the euros field has the focus and says what it is" "^Euros $text"

# 2. A result is spoken at once after Enter, with its unit.
quiet_for 0.5
mark
typed 100
key Return
hear "the euros row's result is spoken after Enter" '^notification 655,96 francs'
# Flat review (the keypad's 8: the line under review, 9: the next one) reads
# the rows as they show, units included, once the announcement is over, and
# finds no line of the announcement's own.
sleep 2
mark
key KP_Up
hear "flat review reads the euros row with its units" '^100\.00 euros = 655\.96 francs Euros, francs'
mark
key KP_Prior
# A result of "?" is no text Orca reads: it reads the label's name.
hear "flat review reads the francs row with its units" '^Francs francs = Résultat en euros euros Francs, euros'
quiet_for 0.5
if spoken | grep -q '655,96'; then fail "flat review reads the announcement as a line"; else
  pass "flat review finds no announcement"
fi

# 3. Tab names the four controls in turn.
mark
key Tab
hear "Tab reaches the francs field" "^Francs $text"
mark
key Tab
hear "Tab reaches the euros button, named by the words of its caption" "^Euros, francs $push_button"
hear "the euros button says what it does" "^Convertir les euros en francs"
mark
key Tab
hear "Tab reaches the francs button, named by the words of its caption" "^Francs, euros $push_button"
hear "the francs button says what it does" "^Convertir les francs en euros"
mark
key Tab
hear "Tab comes back to the euros field" "^Euros $text"
mark
key Tab
hear "Tab reaches the francs field again" "^Francs $text"
quiet_for 0.5
mark
typed 100
key Return
hear "the francs row's result is spoken after Enter" '^notification 15,24 euros'

# 4. The error box: its message read once, then its button.
quiet_for 0.5
mark
key ctrl+a
typed abc
key Return
hear "the error box's button is read" "^OK $push_button" 10
quiet_for 1
expect "the error box's message is read once" "$(times_said "$error_text")" 1
expect "the error box is read once as an alert with its title" "$(times_said "$alert $box_title")" 1
mark
key Return
hear "closing the box brings back the francs field" "^Francs $text"

# 5. The refusal box; once it closes, no result is announced: the box has
# said why the amount was not converted.
quiet_for 0.5
mark
key ctrl+a
typed 10000000
key Return
hear "the refusal box's button is read" "^OK $push_button" 10
quiet_for 1
expect "the refusal box's message is read once" "$(times_said "$refusal_text")" 1
expect "the refusal box is read once as an alert with its title" "$(times_said "$alert $box_title")" 1
mark
key Return
hear "closing the refusal box brings back the francs field" "^Francs $text"
quiet_for 2
expect "after the refusal box no result is announced" "$(times_said 'Résultat effacé')" 0

# 6. The context menus: the entry field's editing menu, its items without a
# tab inside; the window's menu from a button, and its "Aide".
quiet_for 0.5
mark
key shift+F10
hear "the entry field's menu opens on its first item" '^Couper'

if spoken | grep -q $'\t'; then
  fail "a menu item is read with a tab inside: $(spoken | grep $'\t' | head -n 1)"
else
  pass "the editing menu's items are read without a tab"
fi
key Escape
quiet_for 0.5
mark
key Tab
hear "Tab reaches the euros button" "^Euros, francs $push_button"
quiet_for 0.5
mark
key shift+F10
hear "the window's context menu opens on \"Aide\"" 'Aide'
key Escape
stop_program
stop_orca

# 7. Orca started after the program. The accessibility bus is up before the
# program and switched off, as on a desktop whose screen reader is not on
# yet; Orca switches it on as it starts.
start_accessibility_bus "$work/launcher.log"
switch_accessibility_off
start_program
xdotool search --sync --onlyvisible --name "^$window_title\$" >/dev/null
start_orca
hear "a second Orca starts" "$screen_reader_on" 30
hear "Orca started after the program finds its window" "^$window_title $frame"
hear "Orca started after the program finds the euros field" "^Euros $text"
quiet_for 0.5
mark
typed 7
key Return
hear "Orca started after the program hears its result" '^notification 45,92 francs' 15
expect "the program is on the accessibility bus" "$(applications_on_bus | grep -cx "$program_name")" 1
stop_program
stop_orca

# 8. A user's QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0: with the bus up and
# switched off, the program stays off it.
switch_accessibility_off
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 start_program
xdotool search --sync --onlyvisible --name "^$window_title\$" >/dev/null
sleep 1
expect "with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 the program stays off the bus" \
  "$(applications_on_bus | grep -cx "$program_name")" 0

finish_checks
