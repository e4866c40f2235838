#!/usr/bin/env bash
# Runs valcorin-convert where a user gets it and checks that it speaks French
# under a French locale and English under an English one: its --help, and
# the line it writes about a refused amount (whose message, the window's own,
# is French in both).
#
#   tests/package/ConverterLanguageTest.sh --deb PACKAGE_DIR
#       the Debian package's program, unpacked with dpkg-deb into a
#       temporary root (nothing is installed into the system)
#   tests/package/ConverterLanguageTest.sh --install BUILD_DIR
#       the program installed with `cmake --install --prefix` into a
#       temporary folder
#   tests/package/ConverterLanguageTest.sh --program PROGRAM
#       the program as it is, in the build tree
#
# The program is run from a folder of its own with a clean environment but
# for the locale, so that it can find its catalogue only through where it
# is installed. Needs the fr_FR.UTF-8 and en_US.UTF-8 locales
# (scripts/install-deps.sh generates them).
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case ${1:-} in
  --deb)
    deb=$(find "$2" -maxdepth 1 -name '*.deb' | head -n 1)
    [[ -n $deb ]] || { echo "FAIL: no package in $2"; exit 1; }
    dpkg-deb -x "$deb" "$work/root"
    program=$work/root/usr/bin/valcorin-convert
    ;;
  --install)
    cmake --install "$2" --prefix "$work/prefix" >/dev/null
    program=$work/prefix/bin/valcorin-convert
    ;;
  --program) program=$(realpath "$2") ;;
  *) echo "usage: $0 --deb PACKAGE_DIR | --install BUILD_DIR | --program PROGRAM" >&2; exit 2 ;;
esac
[[ -x $program ]] || { echo "FAIL: no valcorin-convert at $program"; exit 1; }

failures=0
for locale in fr_FR.UTF-8 en_US.UTF-8; do
  locale -a | grep -qix "${locale/UTF-8/utf8}" ||
    { echo "FAIL: the $locale locale is missing; scripts/install-deps.sh generates it"; exit 1; }
done

# check NAME EXPECTED ACTUAL
check() {
  if [[ $3 == "$2" ]]; then
    echo "PASS: $1"
  else
    echo "FAIL: $1: expected \"$2\", got \"$3\""
    failures=$((failures + 1))
  fi
}
# run LOCALE ARGUMENT...: the program's standard output and standard error,
# then its status, in the locale alone.
run() {
  local locale=$1 status=0
  shift
  (cd "$work" && env -i PATH=/usr/bin:/bin LC_ALL="$locale" "$program" "$@") >"$work/out" 2>"$work/err" || status=$?
  echo "$status"
}

# Each locale, the first line of --help, and the line about a refused
# amount (the window's message is French in both). French puts a no-break
# space (U+00A0, in UTF-8 C2 A0) before the colon.
refusal='Houla ! Tu es trop riche pour moi !'
cases=(
  $'fr_FR.UTF-8\tUtilisation\xc2\xa0: valcorin-convert --to-francs|--to-euros [OPTION]... [MONTANT]...\tvalcorin-convert: argument 1\xc2\xa0: '"$refusal"
  $'en_US.UTF-8\tUsage: valcorin-convert --to-francs|--to-euros [OPTION]... [AMOUNT]...\tvalcorin-convert: argument 1: '"$refusal"
)
for case in "${cases[@]}"; do
  IFS=$'\t' read -r locale usage refused <<<"$case"
  status=$(run "$locale" --help)
  check "$locale: --help, first line" "$usage" "$(head -n 1 "$work/out")"
  check "$locale: --help, status" 0 "$status"
  status=$(run "$locale" --to-francs 152449.016)
  check "$locale: refusal" "$refused" "$(cat "$work/err")"
  check "$locale: refusal, status" 1 "$status"
done

((failures == 0))
