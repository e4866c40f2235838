#!/usr/bin/env bash
# valcorin-convert.exe under Wine speaks as the Linux program does: its
# --help and its line about a refused amount, with their exit statuses,
# byte for byte against the Linux program's under the same variables
# (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), and French or English as each case
# says. Where none of LC_ALL, LC_MESSAGES and LANG is set, Windows' user
# display language stands for the locale: Wine takes it from the locale it
# is started in, and the program is then started through cmd with those
# variables removed from its environment; it is compared with the Linux
# program under that locale.
#
#   ConverterLanguageUnderWineTest.sh LINUX_PROGRAM EMULATOR... PROGRAM.exe
#
# Needs the fr_FR.UTF-8, en_US.UTF-8 and de_DE.UTF-8 locales
# (scripts/install-deps.sh generates them).
set -uo pipefail

linux=$1
shift
windows=("$@")
emulator=("${@:1:$#-1}")
exe=${!#}
# The program's path on Wine's drive Z:, the machine's root, for cmd.
exe_on_z="Z:$(realpath "$exe" | tr / '\\')"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for locale in fr_FR.UTF-8 en_US.UTF-8 de_DE.UTF-8; do
  locale -a | grep -qix "${locale/UTF-8/utf8}" ||
    { echo "FAIL: the $locale locale is missing; scripts/install-deps.sh generates it"; exit 1; }
done

# run NAME SETTINGS COMMAND... : the command with the locale's variables set
# as SETTINGS says ("LANG=fr_FR.UTF-8 LANGUAGE=de") and no others, for
# --help and for a refused amount; their outputs and statuses in
# $work/NAME.*.
run() {
  local name=$1 settings=$2 status
  shift 2
  local clean=(env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE $settings)
  status=0
  "${clean[@]}" "$@" --help >"$work/$name.help" 2>"$work/$name.help-err" || status=$?
  echo "$status" >"$work/$name.help-status"
  status=0
  "${clean[@]}" "$@" --to-francs 152449.016 >"$work/$name.refused" 2>"$work/$name.refused-err" ||
    status=$?
  echo "$status" >"$work/$name.refused-status"
}

# compare DESCRIPTION LANGUAGE: the Windows run against the Linux one, file
# by file, and the language of --help's first line.
compare() {
  local what=$1 language=$2 part
  for part in help help-err help-status refused refused-err refused-status; do
    cmp -s "$work/linux.$part" "$work/windows.$part" ||
      fail "$what: $part differs from the Linux program's:
$(diff "$work/linux.$part" "$work/windows.$part" | head -6)"
  done
  local usage="Usage: "
  # French puts a no-break space before the colon.
  [[ $language == fr ]] && usage="Utilisation"$'\xc2\xa0'": "
  [[ $(head -n 1 "$work/windows.help") == "$usage"* ]] ||
    fail "$what: --help is not in the language expected ($language): $(head -n 1 "$work/windows.help")"
}

# The same variables on both systems: SETTINGS|LANGUAGE. (Under de_DE the
# locale's thousands separator is the decimal point: a usage error, in the
# language chosen.)
same_variables=(
  'LANG=fr_FR.UTF-8|fr'
  'LANG=en_US.UTF-8|en'
  'LC_ALL=C LANG=fr_FR.UTF-8|en'
  'LC_MESSAGES=fr_FR.UTF-8 LANG=en_US.UTF-8|fr'
  'LC_ALL=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8|en'
  'LANG=en_US.UTF-8 LANGUAGE=fr|fr'
  'LANG=fr_FR.UTF-8 LANGUAGE=de|en'
  'LANG=de_DE.UTF-8 LANGUAGE=de:fr|fr'
  'LANG=C LANGUAGE=fr|en'
  'LANG=C.UTF-8 LANGUAGE=fr|fr'
)
for case in "${same_variables[@]}"; do
  IFS='|' read -r settings language <<<"$case"
  run linux "$settings" "$linux"
  run windows "$settings" "${windows[@]}"
  compare "$settings" "$language"
done

# Windows' user language alone: WINE_LOCALE|LANGUAGE VARIABLE|LANGUAGE, against
# the Linux program with LANG=WINE_LOCALE and that LANGUAGE variable.
user_language=(
  'fr_FR.UTF-8||fr'
  'en_US.UTF-8||en'
  'de_DE.UTF-8||en'
  'en_US.UTF-8|fr|fr'
  'fr_FR.UTF-8|de|en'
)
for case in "${user_language[@]}"; do
  IFS='|' read -r wine_locale program_language language <<<"$case"
  settings="LANG=$wine_locale${program_language:+ LANGUAGE=$program_language}"
  run linux "$settings" "$linux"
  run windows "LANG=$wine_locale" "${emulator[@]}" cmd /c \
    "set LC_ALL=&& set LC_MESSAGES=&& set LANG=&& set LANGUAGE=$program_language&& $exe_on_z"
  compare "a $wine_locale Windows user${program_language:+, LANGUAGE=$program_language}" "$language"
done

((failures == 0)) || exit 1
echo "all passed"
