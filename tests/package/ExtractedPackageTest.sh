#!/usr/bin/env bash
# Starts the program from the package's own files the way the desktop entry
# starts it, and checks that F1 then asks for the packaged help text.
#
#   scripts/with-x-server.sh tests/package/ExtractedPackageTest.sh PACKAGE_DIR
#
# The package is unpacked with dpkg-deb into a temporary root (nothing is
# installed into the system). The desktop entry's Exec names the program,
# its Path the folder it is started in; both are looked up inside that root.
# The window must come up with the window class the entry's StartupWMClass
# names, and F1 must ask xdg-open (a stub first in PATH that records its
# argument) to open exactly the unpacked Valcorin.txt. Needs DISPLAY, a
# window manager, xdotool and xprop.
set -euo pipefail

deb=$(find "$1" -maxdepth 1 -name '*.deb' | head -n 1)
work=$(mktemp -d)
pid=
finish() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

if [[ -z $deb ]]; then
  echo "FAIL: no package in $1"
  exit 1
fi
root=$work/root
dpkg-deb -x "$deb" "$root"

entry=$(find "$root/usr/share/applications" -name '*.desktop' | head -n 1)
[[ -n $entry ]] || { echo "FAIL: the package has no desktop entry"; exit 1; }
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
program=$root/usr/bin/$(key Exec)
folder=$root$(key Path)
wm_class=$(key StartupWMClass)
icon=$(key Icon)
[[ -x $program ]] && pass "Exec names an installed program" || fail "Exec $(key Exec) is not in /usr/bin"
[[ -f $folder/Valcorin.txt ]] && pass "Path is the help text's folder" || fail "no Valcorin.txt in Path $(key Path)"
for size in 32 48 64 128; do
  [[ -f $root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png ]] ||
    fail "no ${size}x${size} icon named $icon"
done
[[ $(basename "$entry" .desktop) == "$icon" ]] && pass "the entry and its icon are named after the application id" ||
  fail "entry $(basename "$entry") and icon $icon differ"
((failures == 0)) || exit 1

mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"

(cd "$folder" && exec env PATH="$work/bin:$PATH" "$program") >"$work/log" 2>&1 &
pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name 'Valcorin' | head -n 1) || true
if [[ -z $window ]]; then
  cat "$work/log"
  echo "FAIL: the unpacked program showed no window"
  exit 1
fi
pass "the unpacked program shows its window"

# WM_CLASS is "instance", "class"; the desktop matches StartupWMClass to the class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[[ $class == "$wm_class" ]] && pass "the window's class is StartupWMClass, $wm_class" ||
  fail "the window's class is \"$class\", StartupWMClass says \"$wm_class\""

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key F1
for _ in $(seq 50); do
  [[ -s $work/opened ]] && break
  sleep 0.1
done
opened=$(cat "$work/opened" 2>/dev/null || true)
expected="file://$folder/Valcorin.txt"
[[ $opened == "$expected" ]] && pass "F1 asks to open the packaged help text" ||
  fail "F1 asked to open \"$opened\", not \"$expected\""

((failures == 0))
