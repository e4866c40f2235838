# shellcheck shell=bash disable=SC2034  # the words below are for the tests that source this
# Sourced by the tests that hear the Orca screen reader (the window's,
# tests/qt/OrcaSpeechTest.sh, and the page's, tests/web/OrcaPageTest.sh):
# a session of their own, Orca started and stopped in it, and what Orca said.
#
# Nothing is shared with the user's session: orca_private_folders makes the
# test's own HOME and XDG folders, in which the test then starts its own D-Bus
# session (dbus-run-session), so the accessibility bus and Orca's settings
# are its own. Speech goes through speech-dispatcher and espeak-ng to ALSA's
# null device. Orca runs under fr_FR.UTF-8, as a French user runs it: it
# speaks its own words ("bouton", "alerte") in French and reads with
# espeak-ng's French voice. Orca runs in its own PID namespace: its start-up
# looks for other Orcas of the same user with pgrep and would stop them.
# What Orca says is read from its debug file, one "SPEECH OUTPUT: '...'"
# line for each thing spoken.

orca_session_here=$(dirname "${BASH_SOURCE[0]}")

# orca_check_tools [TOOL...]: fails the test when Orca, its session's tools,
# a further TOOL or the French locale are missing.
orca_check_tools() {
  local tool
  for tool in orca speech-dispatcher dbus-run-session unshare xdotool "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"; exit 1; }
  done
  locale -a | grep -qix fr_fr.utf8 ||
    { echo "FAIL: the fr_FR.UTF-8 locale is missing; scripts/install-deps.sh generates it"; exit 1; }
}

# orca_private_folders WORK: HOME and the XDG folders inside WORK, speech to
# the null device, and a French session, all exported.
orca_private_folders() {
  local work=$1
  mkdir -p "$work/home/.config/speech-dispatcher" "$work/home/.cache" "$work/home/.local/share" \
    "$work/runtime"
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
}

# In the session: "$speech" is Orca's debug file, "$work" the test's folder,
# both set by the test.
: "${speech:=}" "${work:=}"
orca_pid=
said_count=0
isolate=(--pid --fork --mount-proc)
((EUID == 0)) || isolate=(--map-current-user "${isolate[@]}")

# The first process inside the namespace of the unshare whose id is $1.
in_namespace() { awk '{ print $1 }' "/proc/$1/task/$1/children" 2>/dev/null; }

# stop_in_namespace PID: stops what runs under the unshare PID, by the id of
# its first process (PID 1 of its namespace, whose end ends every other
# process there); unshare ends with it.
stop_in_namespace() {
  local outer=$1 inner
  inner=$(in_namespace "$outer")
  [[ -n $inner ]] && kill -TERM "$inner" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$outer" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$outer" 2>/dev/null; then
    inner=$(in_namespace "$outer")
    [[ -n $inner ]] && kill -KILL "$inner" 2>/dev/null
  fi
  wait "$outer" 2>/dev/null || true
}

keep_speech() {
  [[ -n ${VALCORIN_SPEECH_LOG:-} && -s $speech ]] || return 0
  grep -a 'SPEECH OUTPUT:' "$speech" >>"$VALCORIN_SPEECH_LOG"
}
start_orca() {
  keep_speech
  : >"$speech"
  said_count=0
  unshare "${isolate[@]}" /usr/bin/python3 "$orca_session_here/qt/RunOrcaLineBuffered.py" \
    --debug-file="$speech" >"$work/orca.out" 2>&1 &
  orca_pid=$!
}
stop_orca() {
  [[ -n $orca_pid ]] || return 0
  stop_in_namespace "$orca_pid"
  orca_pid=
}

# What Orca has said since the last mark, one line each, without the
# debug file's decoration.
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
key() { xdotool key --clearmodifiers "$@"; }
typed() { xdotool type --delay 30 "$1"; }

# Orca's own words under fr_FR.UTF-8, for the tests that source this.
screen_reader_on='Lecteur d.écran activé'
push_button=bouton
alert=alerte
# A text field in a web page.
entry='zone de saisie'
