#!/usr/bin/env bash
# Runs lintian on the built package and fails on any error or warning. Info
# tags are shown and accepted (the help text lives in /usr/share/valcorin
# because the program opens it at run time).
#
#   tests/package/LintPackage.sh PACKAGE_DIR
set -euo pipefail

deb=$(find "$1" -maxdepth 1 -name '*.deb' | head -n 1)
if [[ -z $deb ]]; then
  echo "FAIL: no package in $1"
  exit 1
fi
status=0
lintian --fail-on error,warning --display-info "$deb" || status=$?
if ((status != 0)); then
  echo "FAIL: lintian reports errors or warnings on $(basename "$deb")"
  exit 1
fi
echo "PASS: lintian has no error or warning on $(basename "$deb")"
