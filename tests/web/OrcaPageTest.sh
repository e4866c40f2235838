#!/usr/bin/env bash
# The page read by the Orca screen reader in Chromium, as a blind user hears
# it: the euros field at start, each row's result spoken once after Enter,
# in French ("655,96 francs"), the buttons named by the words of their
# captions, the refusal box and the error box each read with its message.
#
#   scripts/with-x-server.sh tests/web/OrcaPageTest.sh SITE_DIR
#
# Chromium shows the page in a window on the X server (Orca reads no
# headless browser), with its renderer's accessibility on
# (--force-renderer-accessibility), and offers it on the accessibility bus
# (AT-SPI) that Orca starts. The site is served on 127.0.0.1 on a free port
# by scripts/web-server.py. Orca runs in a session of its own
# (tests/OrcaSession.sh: its own HOME and XDG folders, D-Bus session and PID
# namespace), and so does Chromium, in a PID namespace of its own, so that
# stopping it by its process id stops all its processes. Needs DISPLAY,
# orca, speech-dispatcher with its espeak-ng module, dbus-run-session,
# unshare, xdotool, chromium and the fr_FR.UTF-8 locale. With
# VALCORIN_SPEECH_LOG=FILE, everything Orca said is appended to FILE.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/OrcaSession.sh
source "$here/../OrcaSession.sh"

# Outside the session: the private folders, then the session around the test.
if [[ ${1:-} != --in-session ]]; then
  site=$(realpath "$1")
  [[ -f $site/index.html ]] || { echo "FAIL: no site in $site"; exit 1; }
  orca_check_tools chromium
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  orca_private_folders "$work"
  # Under load Chromium's first start takes long: the time-out is generous,
  # and stops the test inside the session, which then stops what it started.
  status=0
  dbus-run-session -- timeout 280 bash "$0" --in-session "$site" "$work" || status=$?
  exit "$status"
fi

# Every check runs, whatever the one before found; finish_checks counts.
set +e
site=$2
work=$3
speech="$work/orca.log"
server_pid=
browser_pid=

stop_browser() {
  [[ -n $browser_pid ]] || return 0
  stop_in_namespace "$browser_pid"
  browser_pid=
}
stop_server() {
  [[ -n $server_pid ]] || return 0
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=
}
finish() {
  stop_browser
  stop_orca
  stop_server
  keep_speech
}
trap finish EXIT
trap 'exit 1' TERM INT

# shellcheck source=tests/qt/ScreenChecks.sh
source "$here/../qt/ScreenChecks.sh"

# The server prints its address once it listens.
start_server() {
  /usr/bin/python3 "$here/../../scripts/web-server.py" "$site" >"$work/address" 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 300); do
    address=$(head -n 1 "$work/address")
    [[ $address == http* ]] && return 0
    kill -0 "$server_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

start_browser() {
  local sandbox=()
  # Chromium refuses to run as root inside its own sandbox.
  ((EUID == 0)) && sandbox=(--no-sandbox)
  unshare "${isolate[@]}" /usr/bin/chromium "${sandbox[@]}" --force-renderer-accessibility \
    --user-data-dir="$work/profile" --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-sync \
    --disable-features=Translate --password-store=basic --disable-gpu --lang=fr \
    --window-position=0,0 --window-size=1000,700 "$1" >"$work/browser.log" 2>&1 &
  browser_pid=$!
}

refusal_text='Houla ! Tu es trop riche pour moi !'
# Orca passes keys on to a field only in its focus mode, which it takes as
# a field gets the focus, and leaves on a button.
focus_mode='^Mode focus'
error_text="'abc' n'est pas une valeur en virgule flottante correcte."

# 1. Orca first, then the page: Orca reads it once it is drawn, from the
# euros field, which has the focus, and says what to type there.
start_orca
hear "Orca starts" "$screen_reader_on" 60 || { cat "$work/orca.out"; finish_checks; }
start_server || { fail "the web server did not start"; cat "$work/server.log"; finish_checks; }
mark
start_browser "$address"
hear "the page's euros field has the focus" "^Euros $entry" 90 ||
  { tail -n 20 "$work/browser.log"; finish_checks; }
hear "the euros field says what to type" "^Montant en euros à convertir en francs, puis Entrée" 20
hear "Orca takes the euros field's keys" "$focus_mode" 20

# 2. Each result is spoken once after Enter, in French, with its unit.
quiet_for 1
mark
typed 100
key Return
hear "the euros row's result is spoken after Enter" '^655,96 francs' 20
quiet_for 1
expect "the euros row's result is spoken once" "$(times_said '655,96 francs')" 1

# 3. Tab names the buttons by the words of their captions and says what
# they do; the francs row.
mark
key Tab
hear "Tab reaches the francs field" "^Francs $entry" 20
mark
key Tab
hear "Tab reaches the euros button, named by the words of its caption" "^Euros, francs $push_button" 20
hear "the euros button says what it does" "^Convertir les euros en francs" 20
mark
key Tab
hear "Tab reaches the francs button, named by the words of its caption" "^Francs, euros $push_button" 20
hear "the francs button says what it does" "^Convertir les francs en euros" 20
mark
key Tab Tab
hear "Tab comes back to the francs field" "^Francs $entry" 20
hear "Orca takes the francs field's keys" "$focus_mode" 20
quiet_for 1
mark
typed 100
key Return
hear "the francs row's result is spoken after Enter" '^15,24 euros' 20
quiet_for 1
expect "the francs row's result is spoken once" "$(times_said '15,24 euros')" 1

# 4. The refusal box: an alert with its message, then its OK button;
# closing it brings back the field, and no result is spoken: the box has
# said why the amount was not converted.
mark
key ctrl+a
typed 10000000
key Return
hear "the refusal box is read as an alert" "^$alert Valcorin" 20
hear "the refusal box's message is read" "$refusal_text" 20
hear "the refusal box's button is read" "^OK $push_button" 20
quiet_for 1
mark
key Return
hear "closing the refusal box brings back the francs field" "^Francs $entry" 20
hear "Orca takes the francs field's keys again" "$focus_mode" 20
quiet_for 2
expect "after the refusal box no result is announced" "$(times_said 'Résultat effacé')" 0

# 5. The error box for an amount that cannot be read; the result stays as
# it was, and nothing is announced.
quiet_for 1
mark
key ctrl+a
typed abc
key Return
hear "the error box is read as an alert" "^$alert Valcorin" 20
hear "the error box's message is read" "$error_text" 20
hear "the error box's button is read" "^OK $push_button" 20
quiet_for 1
mark
key Return
hear "closing the error box brings back the francs field" "^Francs $entry" 20
quiet_for 2
expect "after the error box no result is announced" "$(times_said 'Résultat effacé')" 0

finish_checks
