#!/usr/bin/env bash
# Runs Debian's hardening-check (devscripts) on every program the package
# ships, unpacked with dpkg-deb into a temporary folder. Every line it
# prints must say "yes", except three that the tool cannot decide from a
# program alone, each accepted only for its reason:
#
# - Stack clash protection: "unknown" when no function has a frame large
#   enough to need probes; the tool finds nothing to look at then.
# - Fortify Source functions: "no, only unprotected functions found" when
#   every call it lists writes into a buffer whose size is known only at
#   run time, where the compiler adds no check. Lintian treats this as a
#   hint, not a fault.
# - Control flow integrity: "no" when the C library's own start-up files
#   (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, as on Debian 12:
#   the linker then marks no program, however it was compiled. The program
#   must still hold the endbr64 landing pads -fcf-protection puts at every
#   function: a program built without it holds only the two that GCC's
#   crtbeginS.o brings (/usr/bin/ls on Debian 12 has two).
#
#   tests/package/HardeningCheck.sh PACKAGE_DIR
set -euo pipefail

for tool in hardening-check objdump readelf; do
  command -v "$tool" >/dev/null ||
    { echo "FAIL: $tool is missing; scripts/install-deps.sh installs devscripts and binutils"; exit 1; }
done
deb=$(find "$1" -maxdepth 1 -name '*.deb' 2>/dev/null | head -n 1 || true)
[[ -n $deb ]] || { echo "FAIL: no package in $1"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"

libc_marks_cet=false
readelf -n "$(c++ -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' && libc_marks_cet=true
# accepted LINE PROGRAM: whether a line that does not say "yes" is one of
# the three above, for its reason.
accepted() {
  case $1 in
    *'Stack clash protection: unknown'*) return 0 ;;
    *'Fortify Source functions: no, only unprotected functions found!'*) return 0 ;;
    *'Control flow integrity: no'*)
      ! $libc_marks_cet && (($(objdump -d "$2" | grep -c endbr64) > 10)) ;;
    *) return 1 ;;
  esac
}

failures=0
programs=("$work"/usr/bin/*)
[[ -f ${programs[0]} ]] || { echo "FAIL: the package has no program in /usr/bin"; exit 1; }
for program in "${programs[@]}"; do
  name=usr/bin/$(basename "$program")
  report=$(hardening-check "$program" 2>&1 || true)
  refused=$(grep -E '^ [A-Z][^:]*:' <<<"$report" | grep -v ': yes' |
    while IFS= read -r line; do accepted "$line" "$program" || echo "$line"; done)
  if [[ -z $refused ]]; then
    echo "PASS: $name is hardened"
  else
    echo "FAIL: $name:"
    echo "$refused"
    failures=$((failures + 1))
  fi
  sed "s|$work/||; s/^/    /" <<<"$report"
done
((failures == 0))
