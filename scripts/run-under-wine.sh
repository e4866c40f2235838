#!/usr/bin/env bash
# Runs one Windows program under Wine for the cross build's tests
# (cmake/toolchains/x86_64-w64-mingw32.cmake names it as the emulator), in the
# prefix that WINEPREFIX names. The prefix is made on first use without a
# word: no Mono or Gecko installer is offered, and Wine's own messages are
# off. Wine's menu builder is off too: it would copy every Start-menu
# shortcut and file association the prefix gets (the installer's test adds
# some) into the user's desktop menus and home folder. The program's output
# and exit code are passed on as they are.
#
# Wine's server ends a few seconds after its last program. A program that
# starts just as it ends cannot connect ("wine client error: ... Connection
# reset by peer", "a wine server seems to be running, but I cannot connect
# to it") and fails before it has run at all; it is then started again, up
# to three times.
set -euo pipefail

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Debian's wine64 package installs its loader outside PATH; the wine package
# adds a wine64 in PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# ctest starts several programs at once: one of them makes the prefix while
# the others wait, and none runs before Wine has finished writing the
# prefix's registry (wineboot returns before its services do).
exec 9>"${WINEPREFIX:?names the Wine prefix to run in}.lock"
flock 9
if [[ ! -d $WINEPREFIX ]]; then
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
fi
# Debian's Wine does not look in fonts-wine's folder by itself: the window's
# "MS Sans Serif" (the bitmap font of Windows-1252, whose "0" is 13 pixels
# high at 8 points, as on Windows) is put where Wine finds it, the
# prefix's Fonts folder.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [[ -d $fonts && ! -e $fonts/sserife.fon && -e /usr/share/wine/fonts/sserife.fon ]]; then
  cp /usr/share/wine/fonts/sserife.fon "$fonts/"
fi
flock -u 9
exec 9>&-

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for attempt in 1 2 3; do
  # Standard error is kept to be looked at, then passed on. (Not through a
  # pipe: the services Wine starts inherit it and keep it open after the
  # program has ended.)
  status=0
  "$wine" "$@" 2>"$errors" || status=$?
  cat "$errors" >&2
  if ((status == 0)) || ! grep -q -e '^wine client error' -e 'wine server seems to be running' "$errors"; then
    exit "$status"
  fi
  sleep "$attempt"
done
exit "$status"
