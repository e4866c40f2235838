#!/usr/bin/env bash
# Runs the built program under the Orca screen reader on a real X server and
# checks what Orca says, as a blind user would hear it: the window and the
# euros field at start, each result spoken after Enter, the four controls
# named on Tab, each box's message read once, the refusal clearing the
# result, the context menus and their "Aide"; then a second Orca started
# after the program, with the accessibility bus already up and switched off,
# as a desktop has it before its user turns the screen reader on; last, the
# program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0, which must keep
# it off that bus.
#
# Orca runs under fr_FR.UTF-8, as a French user runs it: it speaks its own
# words ("bouton", "alerte") in French and reads with espeak-ng's French
# voice, which reads "655,96" as the amount it is.
#
#   scripts/with-x-server.sh tests/ui/OrcaSpeechTest.sh PROGRAM
#
# Nothing is shared with the user's session: the test makes its own HOME and
# XDG folders, then its own D-Bus session (dbus-run-session), so the
# accessibility bus and Orca's settings are its own. Speech goes through
# speech-dispatcher and espeak-ng to ALSA's null device. Orca runs in its own
# PID namespace: its start-up looks for other Orcas of the same user with
# pgrep and would stop them. What Orca says is read from its debug file, one
# "SPEECH OUTPUT: '...'" line for each thing spoken. Needs DISPLAY, orca,
# speech-dispatcher with its espeak-ng module, dbus-run-session, unshare,
# xdotool, pyatspi and the fr_FR.UTF-8 locale. With VALCORIN_SPEECH_LOG=FILE, everything Orca said is appended
# to FILE.
set -euo pipefail

here=$(dirname "$(realpath "$0")")

# Outside the session: the private folders, then the session around the test.
if [[ ${1:-} != --in-session ]]; then
  program=$(realpath "$1")
  for tool in orca speech-dispatcher dbus-run-session unshare xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"; exit 1; }
  done
  locale -a | grep -qix fr_fr.utf8 ||
    { echo "FAIL: the fr_FR.UTF-8 locale is missing; scripts/install-deps.sh generates it"; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home/.config/speech-dispatcher" "$work/home/.cache" "$work/home/.local/share" \
    "$work/runtime" "$work/run"
  chmod 700 "$work/runtime"
  # No sound card is needed, and with Debian's default output (pulse) the
  # espeak-ng module fails to start and Orca waits for it for ever.
  echo 'pcm.!default { type null }' >"$work/home/.asoundrc"
  cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
  # A French user's session: Orca's own words and its voice are French; the
  # program's texts are French whatever the locale.
  export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr
  unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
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
orca_pid=
program_pid=

# Orca runs as PID 1 of its namespace, under unshare; it is stopped by its
# own process id as seen from here, and unshare ends with it.
orca_in_namespace() { awk '{ print $1 }' "/proc/$orca_pid/task/$orca_pid/children" 2>/dev/null; }
stop_orca() {
  [[ -n $orca_pid ]] || return 0
  local inner
  inner=$(orca_in_namespace)
  [[ -n $inner ]] && kill -TERM "$inner" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$orca_pid" 2>/dev/null; then
    inner=$(orca_in_namespace)
    [[ -n $inner ]] && kill -KILL "$inner" 2>/dev/null
  fi
  wait "$orca_pid" 2>/dev/null || true
  orca_pid=
}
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

# shellcheck source=tests/ui/ScreenChecks.sh
source "$here/ScreenChecks.sh"
# shellcheck source=scripts/accessibility-bus.sh
source "$here/../../scripts/accessibility-bus.sh"

isolate=(--pid --fork --mount-proc)
((EUID == 0)) || isolate=(--map-current-user "${isolate[@]}")
keep_speech() {
  [[ -n ${VALCORIN_SPEECH_LOG:-} && -s $speech ]] || return 0
  grep -a 'SPEECH OUTPUT:' "$speech" >>"$VALCORIN_SPEECH_LOG"
}
start_orca() {
  keep_speech
  : >"$speech"
  said_count=0
  unshare "${isolate[@]}" /usr/bin/python3 "$here/RunOrcaLineBuffered.py" \
    --debug-file="$speech" >"$work/orca.out" 2>&1 &
  orca_pid=$!
}
start_program() {
  (cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
}

# What Orca has said since the last mark, one line each, without the
# debug file's decoration.
said_count=0
spoken() { grep -a 'SPEECH OUTPUT:' "$speech" | tail -n +$((said_count + 1)) | sed "s/^.*SPEECH OUTPUT: '//; s/' *[[{].*$//"; }
mark() { said_count=$(grep -ac 'SPEECH OUTPUT:' "$speech" || true); }
# hear WHAT PATTERN [SECONDS]: waits until Orca has said a line matching
# the extended regular expression since the last mark.
hear() {
  local tenths=$((${3:-10} * 10))
  for ((i = 0; i < tenths; i++)); do
    if spoken | grep -Eq -- "$2"; then pass "$1"; return 0; fi
    sleep 0.1
  done
  fail "$1: Orca said no line matching /$2/; it said:"
  spoken | sed 's/^/    /'
  return 1
}
# times_said TEXT: how often the fixed TEXT was said since the last mark.
times_said() { spoken | grep -aoF -- "$1" | wc -l; }
# quiet_for SECONDS: waits until Orca has said nothing new for that long.
quiet_for() {
  local before
  for _ in $(seq 30); do
    before=$(grep -ac 'SPEECH OUTPUT:' "$speech" || true)
    sleep "$1"
    [[ $(grep -ac 'SPEECH OUTPUT:' "$speech" || true) == "$before" ]] && return 0
  done
}
# The names of the applications on the accessibility bus, one a line.
applications_on_bus() {
  timeout 10 /usr/bin/python3 -c 'import pyatspi
for application in pyatspi.Registry.getDesktop(0):
    if application is not None:
        print(application.name)' 2>/dev/null || true
}
key() { xdotool key --clearmodifiers "$@"; }
typed() { xdotool type --delay 30 "$1"; }

window_title='Valcorin \(Dastrelon\)'
# Orca's own words under fr_FR.UTF-8.
screen_reader_on='Lecteur d.écran activé'
frame=cadre
text=texte
push_button=bouton
alert=alerte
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
hear "flat review reads the euros row with its units" '^100\.00 euros = 655\.96 francs Convertir'
mark
key KP_Prior
# A result of "?" is no text Orca reads: it reads the label's name.
hear "flat review reads the francs row with its units" '^Francs francs = Résultat en euros euros Convertir'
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
hear "Tab reaches the euros button, named without its arrow" "^Convertir les euros en francs $push_button"
mark
key Tab
hear "Tab reaches the francs button, named without its arrow" "^Convertir les francs en euros $push_button"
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

# 5. The refusal box, then the cleared result.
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
hear "the cleared result is announced" 'notification Résultat effacé'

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
hear "Tab reaches the euros button" "^Convertir les euros en francs $push_button"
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
