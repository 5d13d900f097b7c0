#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The installer under Wine, as an administrator deploys it: a silent install
# for the current user puts the program in %LOCALAPPDATA%\Programs, the
# Start-menu entry and the entry of Apps & features in place; the installed
# program starts and EXIT ends it; a silent uninstall then leaves no file
# and no registry key of the program's, and the rest of the user's files as
# they were.
#
# usage: installer_session.sh SETUP_EXE DESKTOP_ID (WINEPREFIX set up), on a display as on_display.sh gives one
set -euo pipefail

setup=$1
desktop_id=$2

key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$desktop_id"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

unix_path() {
    winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"
}

# The files of the Wine prefix a program could have touched, the user's and
# the programs', without Wine's own temporary files, and without the folder
# of the user's programs: it is Windows' own (a known folder), which the
# installer makes where it is missing and leaves for the programs after.
user_files() {
    (cd "$WINEPREFIX/drive_c" && find users ProgramData 'Program Files' -path 'users/*/Temp' -prune \
        -o -path 'users/*/AppData/Local/Programs' -o -print | LC_ALL=C sort)
}

registry_value() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

install_dir=$(unix_path '%LOCALAPPDATA%')/Programs/Ambrelune
start_menu_entry=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Ambrelune.lnk
before=$(user_files)

wine "$setup" /S || fail "the silent install ended with status $?"
[ -f "$install_dir/ambrelune.exe" ] || fail "no ambrelune.exe in $install_dir"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller in $install_dir"
[ -f "$start_menu_entry" ] || fail "no Start-menu entry $start_menu_entry"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    [ -n "$(registry_value "$value")" ] || fail "Apps & features has no $value"
done
[ "$(registry_value DisplayName)" = Ambrelune ] || fail "Apps & features names it \"$(registry_value DisplayName)\""
[ "$(registry_value Publisher)" = "The Ambrelune authors" ] || fail "Apps & features gives its publisher as \"$(registry_value Publisher)\""
# The installer's name, Apps & features and the program's version resource
# give the same version.
version=$(basename "$setup" | sed -n 's/^ambrelune-\(.*\)-windows-x86_64-setup\.exe$/\1/p')
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "Apps & features gives version \"$(registry_value DisplayVersion)\", the installer's name $version"
# The resource's words are UTF-16: a key, NULs up to the next word boundary, the value.
resource_version=$(wrestool --extract --raw --type=16 "$install_dir/ambrelune.exe" | python3 -c '
import re, sys
print(re.search("ProductVersion\0+([^\0]*)", sys.stdin.buffer.read().decode("utf-16-le", "replace")).group(1))')
[ "$resource_version" = "$version" ] || fail "the program's version resource gives \"$resource_version\", the installer's name $version"

# The installed program starts, from a folder other than its own.
cd /
wine "$install_dir/ambrelune.exe" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Corvessa University, Japan$' | head -n 1) \
    || fail "the installed program opened no window"
xdotool windowfocus --sync "$window"
sleep 1
xdotool key --delay 50 Tab Tab space
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "EXIT did not end the installed program"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"

# The uninstaller runs a copy of itself from the temporary folder and ends
# at once; the copy is done when Wine has no process left.
wine "$install_dir/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
wineserver --wait
[ ! -e "$install_dir" ] || fail "the uninstall left $(find "$install_dir" | head -n 5)"
[ ! -e "$start_menu_entry" ] || fail "the uninstall left the Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall left $key"
grep -il ambrelune "$WINEPREFIX"/*.reg && fail "the uninstall left the registry entries above"
after=$(user_files)
[ "$before" = "$after" ] || fail "the uninstall did not leave the files as they were: $(diff <(echo "$before") <(echo "$after"))"
echo "PASS: the installer under Wine installs, starts and uninstalls the program"
