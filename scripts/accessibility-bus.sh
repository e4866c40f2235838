# shellcheck shell=bash
# Sourced by the scripts that need the desktop's accessibility bus as a
# desktop has it before its user turns a screen reader on: the Orca test and
# the start-up benchmark. Run inside a D-Bus session of their own
# (dbus-run-session).

# start_accessibility_bus LOG: starts the accessibility bus launcher, its
# output into LOG, and sets accessibility_bus_pid to its process id, for
# the caller to stop it; waits until the bus has its name (5 s at most).
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher >"$1" 2>&1 &
  accessibility_bus_pid=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && return 0
    sleep 0.1
  done
}

# switch_accessibility_off: the desktop's accessibility status off, as when
# no screen reader runs (a screen reader switches it on as it starts).
switch_accessibility_off() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:false >/dev/null
}
