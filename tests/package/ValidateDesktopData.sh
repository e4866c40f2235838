#!/usr/bin/env bash
# Runs the freedesktop validators on the desktop entry or the AppStream
# data and fails when the validator reports anything worse than a hint.
#
#   tests/package/ValidateDesktopData.sh desktop FILE.desktop
#   tests/package/ValidateDesktopData.sh appstream FILE.metainfo.xml
#
# desktop-file-validate's hints are suggestions, not faults: the entry
# lists the Office and Utility menus on purpose, which it hints at. The
# AppStream validator runs at its pedantic level, offline, and any issue it
# reports fails.
set -euo pipefail

kind=$1
file=$2
status=0
case $kind in
  desktop)
    output=$(desktop-file-validate "$file" 2>&1) || status=$?
    printf '%s\n' "$output"
    if ((status != 0)) || grep -Eq ': (error|warning):' <<<"$output"; then
      echo "FAIL: desktop-file-validate complains about $file"
      exit 1
    fi
    ;;
  appstream)
    output=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) || status=$?
    printf '%s\n' "$output"
    if ((status != 0)) || grep -Eq '^[EWIP]: ' <<<"$output"; then
      echo "FAIL: appstreamcli reports issues in $file"
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 desktop|appstream FILE" >&2
    exit 2
    ;;
esac
echo "PASS: $file"
