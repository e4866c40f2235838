#!/usr/bin/env bash
# Installs the Windows installer silently into the cross build's Wine prefix,
# checks what it installed and starts the installed programs the way a user
# would, then uninstalls silently and checks that nothing is left behind.
#
#   WINEPREFIX=<build>/wine-prefix \
#     tests/package/WindowsInstallerTest.sh INSTALLER_DIR [PROGRAM...]
#
# INSTALLER_DIR holds the one installer (tests/package/BuildPackage.sh NSIS),
# PROGRAM the programs this build installs (Valcorin.exe,
# valcorin-convert.exe). A program that is not built is not looked for, and
# the checks that need it say SKIP. The window is started as its Start-menu
# shortcut says (tests/package/StartWindowTest.sh), F1 must ask the shell to
# open the installed Valcorin.txt, and closed it must end with exit code 0;
# for that the whole test runs on an X server
# (scripts/with-x-server.sh) and alone (ctest's RUN_SERIAL): a Wine session
# shows windows only on the display of the program that began it, so the
# test waits for the prefix to be idle first and leaves it idle at the end.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
wine_run=$root/scripts/run-under-wine.sh
installer_dir=$1
installer=$(find "$installer_dir" -maxdepth 1 -name 'Valcorin-*-win64.exe' | head -n 1)
shift
programs=("$@")
: "${WINEPREFIX:?names the Wine prefix of the build}"

install_dir="$WINEPREFIX/drive_c/Program Files/Valcorin"
windows_install_dir='C:\Program Files\Valcorin'
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Valcorin"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Valcorin'
vendor_key='HKLM\Software\Valcorin'

failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
skip() { echo "SKIP: $1"; }
builds() { [[ " ${programs[*]} " == *" $1 "* ]]; }

# One value of a registry key, or nothing with a non-zero status when the
# key or the value is missing. reg.exe ends its lines with CR LF.
registry_value() {
  "$wine_run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_SZ *//p" | grep .
}
key_exists() { "$wine_run" reg query "$1" >/dev/null 2>&1; }

# While the window runs, the shell's handler of .txt files is a command
# that writes the file it is asked to open into help_request, so that what
# F1 asks for can be read; the prefix's own association is put back after.
help_request=$WINEPREFIX/drive_c/users/Public/valcorin-help-request.txt
help_request_class=ValcorinInstallerTest.HelpRequest
text_handler_saved=
use_help_request_handler() {
  text_key_existed=0
  key_exists 'HKCR\.txt' && text_key_existed=1
  text_class=$("$wine_run" reg query 'HKCR\.txt' /ve 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *(Default) *REG_SZ *//p' || true)
  text_handler_saved=1
  "$wine_run" reg add "HKCR\\$help_request_class\\shell\\open\\command" /ve /f \
    /d 'C:\windows\system32\cmd.exe /c echo %1> C:\users\Public\valcorin-help-request.txt' >/dev/null
  "$wine_run" reg add 'HKCR\.txt' /ve /d "$help_request_class" /f >/dev/null
}
restore_text_handler() {
  [[ -n $text_handler_saved ]] || return 0
  if [[ -n $text_class ]]; then
    "$wine_run" reg add 'HKCR\.txt' /ve /d "$text_class" /f >/dev/null
  elif ((text_key_existed)); then
    "$wine_run" reg delete 'HKCR\.txt' /ve /f >/dev/null
  else
    "$wine_run" reg delete 'HKCR\.txt' /f >/dev/null
  fi
  "$wine_run" reg delete "HKCR\\$help_request_class" /f >/dev/null
  rm -f "$help_request"
  text_handler_saved=
}

if [[ -z $installer ]]; then
  echo "FAIL: no installer in $installer_dir"
  exit 1
fi

# One Wine session for the whole test, begun here once the prefix is idle
# (made first if need be): a server kept running, so that no program of the
# test starts while the server of the one before is shutting down (Wine
# then fails with "a wine server seems to be running, but I cannot connect
# to it"). It is stopped at the end, which saves the registry.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
[[ -d $WINEPREFIX ]] || "$wine_run" cmd /c exit >/dev/null 2>&1 || true
"$wineserver" -w
"$wineserver" -p
trap 'restore_text_handler || true; "$wineserver" -k 2>/dev/null || true; "$wineserver" -w' EXIT

# --- Silent install ---------------------------------------------------------
status=0
"$wine_run" "$installer" /S || status=$?
((status == 0)) && pass "$(basename "$installer") /S ends with exit code 0" ||
  fail "$(basename "$installer") /S ended with exit code $status"

expected_files=$(printf '%s\n' LICENSE.txt Uninstall.exe Valcorin.txt "${programs[@]}" | sort)
installed_files=$(ls "$install_dir" 2>/dev/null | sort || true)
one_line() { paste -sd ' ' <<<"$1"; }
[[ $installed_files == "$expected_files" ]] && pass "Program Files\\Valcorin holds exactly: $(one_line "$expected_files")" ||
  fail "Program Files\\Valcorin holds \"$(one_line "$installed_files")\", not \"$(one_line "$expected_files")\""

# The texts as Notepad reads them: UTF-8 marked with a byte-order mark,
# CR LF line ends, otherwise the source's text byte for byte.
for text in data/Valcorin.txt:Valcorin.txt LICENSE:LICENSE.txt; do
  source=${text%%:*}
  installed=${text#*:}
  if cmp -s "$install_dir/$installed" <(printf '\xef\xbb\xbf'; sed 's/$/\r/' "$root/$source"); then
    pass "$installed is $source with a UTF-8 byte-order mark and CR LF line ends"
  else
    fail "the installed $installed is not $source with a byte-order mark and CR LF"
  fi
done

uninstall_string=$(registry_value "$uninstall_key" UninstallString || true)
[[ $uninstall_string == "\"$windows_install_dir\\Uninstall.exe\"" ]] &&
  pass "the uninstaller is registered: $uninstall_string" ||
  fail "the uninstall key's UninstallString is \"$uninstall_string\""
display_name=$(registry_value "$uninstall_key" DisplayName || true)
[[ $display_name == Valcorin ]] && pass "Apps and Features lists it as Valcorin" ||
  fail "the uninstall key's DisplayName is \"$display_name\""

# --- The installed programs -------------------------------------------------
if builds valcorin-convert.exe; then
  output=$("$wine_run" "$install_dir/valcorin-convert.exe" --to-francs 100 2>&1 | tr -d '\r' || true)
  [[ $output == 655.96 ]] && pass "the installed valcorin-convert.exe turns 100 euros into 655.96 francs" ||
    fail "the installed valcorin-convert.exe --to-francs 100 printed \"$output\""
else
  skip "valcorin-convert.exe is not built in this tree"
fi

shortcut=$menu_dir/Valcorin.lnk
if builds Valcorin.exe; then
  fields=$(python3 "$here/shell_link.py" "$shortcut" 2>&1 || true)
  target=$(sed -n 's/^target=//p' <<<"$fields")
  folder=$(sed -n 's/^working_folder=//p' <<<"$fields")
  [[ $target == "$windows_install_dir\\Valcorin.exe" ]] && pass "the Start-menu shortcut starts $target" ||
    fail "the Start-menu shortcut's target is \"$target\" ($fields)"
  [[ $folder == "$windows_install_dir" ]] && pass "the shortcut's working folder is $folder" ||
    fail "the shortcut's working folder is \"$folder\", not \"$windows_install_dir\""

  status=0
  use_help_request_handler
  bash "$here/StartWindowTest.sh" "$folder" "$target" "$install_dir" "$help_request" || status=$?
  restore_text_handler
  ((status == 0)) || failures=$((failures + 1))
else
  [[ ! -e $shortcut ]] && pass "no shortcut to a window that is not installed" ||
    fail "a shortcut $shortcut to a window that is not built"
  skip "Valcorin.exe (the window) is not built in this tree: its shortcut and its start are not tried"
fi

# --- Silent uninstall -------------------------------------------------------
# The uninstaller copies itself to the temporary folder, starts the copy and
# ends at once; the copy does the work. Wait until everything it removes is
# gone, then report what remains.
status=0
"$wine_run" "$install_dir/Uninstall.exe" /S || status=$?
((status == 0)) && pass "Uninstall.exe /S ends with exit code 0" ||
  fail "Uninstall.exe /S ended with exit code $status"
leftovers() {
  [[ -e $install_dir ]] && echo "the folder Program Files\\Valcorin"
  [[ -e $menu_dir ]] && echo "the Start-menu folder Valcorin"
  key_exists "$uninstall_key" && echo "the uninstall key"
  key_exists "$vendor_key" && echo "the key $vendor_key"
  return 0
}
for _ in $(seq 60); do
  remaining=$(leftovers)
  [[ -z $remaining ]] && break
  sleep 0.5
done
[[ -z $remaining ]] && pass "silent uninstall leaves no file, shortcut or registry key behind" ||
  fail "after silent uninstall there remain: $(tr '\n' ';' <<<"$remaining")"

((failures == 0))
