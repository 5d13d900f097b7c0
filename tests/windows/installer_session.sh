#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The installer under Wine, silent, as an administrator deploys it, and on
# the paths users walk:
# - an install for the current user: the program in %LOCALAPPDATA%\Programs,
#   the Start-menu entry, the Apps & features entry; the program starts; the
#   uninstall leaves no file and no key of the program's, and the user's own
#   file in its folder;
# - upgrades: NEWER_SETUP (the same program, a version up, one file fewer)
#   over SETUP leaves the newer version alone; itself again repairs; SETUP
#   over it is refused and changes nothing;
# - the program running: neither an install over it nor an uninstall
#   touches a file;
# - for every user (/AllUsers): Program Files, HKLM, the Start menu of all;
# - a folder with spaces and letters outside ASCII, for the installer and
#   the zip, whose program finds its translations; the
#   Start-menu entry starts it;
# - folders that cannot be written, and an installer cut short: refused,
#   nothing installed.
#
# usage: installer_session.sh SETUP NEWER_SETUP DESKTOP_ID UIA_TREE, in a Wine session on a display,
#        with FORM1_CAPTION (tests/session.sh)
set -eu
# shellcheck source=tests/windows/wine.sh
. "$(dirname "$0")/wine.sh"

setup=$1
newer_setup=$2
desktop_id=$3
uia_tree=$4
caption=$(window_caption)
uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$desktop_id"

# The version an installer is named by.
version_of() {
    basename "$1" | sed -n 's/^ambrelune-\(.*\)-windows-x86_64-setup\.exe$/\1/p'
}
version=$(version_of "$setup")
newer_version=$(version_of "$newer_setup")

# registry_value HIVE NAME
registry_value() {
    wine reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

has_key() {
    wine reg query "$1\\$uninstall_key" >/dev/null 2>&1
}

# The version in the version resource of the program in FOLDER. The
# resource's words are UTF-16: a key, NULs up to the next word boundary, the value.
program_version() {
    wrestool --extract --raw --type=16 "$1/ambrelune.exe" | python3 -c '
import re, sys
print(re.search("ProductVersion\0+([^\0]*)", sys.stdin.buffer.read().decode("utf-16-le", "replace")).group(1))'
}

# The files in FOLDER, with their checksums.
folder_state() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}

# install SETUP ARGUMENT...: a silent install; its exit status. Windows
# gives a program its command line as one string, which Wine joins from the
# arguments, quoting those with spaces; the installer takes /D=FOLDER as the
# rest of the line, unquoted, so a folder with spaces is given word by word.
install() (
    installer=$1
    shift
    wine "$installer" /S "$@"
)

# uninstall FOLDER: a silent uninstall. The uninstaller runs a copy of
# itself from the temporary folder and ends at once; the copy is waited for.
uninstall() {
    wine "$1/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
    wait_for_programs '\\~nsu' || fail "the uninstaller did not end"
}

# program_window WHAT: the id of the window of the program started by WHAT,
# once it is shown, with the keyboard.
program_window() (
    window=$(wait_for_window "$caption") || fail "$1 opened no window"
    focus "$window"
    echo "$window"
)

# exit_program WINDOW: EXIT pressed, and the program has ended. The program
# may run under a launcher that has ended already (wine start), so it is
# waited for by its window and its name.
exit_program() {
    focus "$1"
    press Tab Tab space
    wait_until_no_window "$caption" || fail "EXIT did not end the program"
    wait_for_programs 'ambrelune\.exe' || fail "the program did not end after EXIT"
}

# speaks_indonesian WHERE: the program's window, before RUN, in Indonesian.
speaks_indonesian() (
    tree=$(read_window "$uia_tree" "$caption") || fail "$1, UI Automation cannot read the window"
    printf '%s\n' "$tree" | grep -qxF "Pasaran: belum dihitung" || fail "$1, the program did not speak Indonesian: $tree"
)

user_dir=$(unix_path '%LOCALAPPDATA%')/Programs/Ambrelune
all_users_dir=$(unix_path '%ProgramW6432%')/Ambrelune
start_menu_entry=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Ambrelune.lnk
all_users_start_menu_entry=$(unix_path '%ProgramData%')/Microsoft/Windows/Start\ Menu/Programs/Ambrelune.lnk
before=$(user_files)

# Nothing of the program's left, and the rest as it was.
check_nothing_left() {
    [ ! -e "$user_dir" ] || fail "$1 left $(find "$user_dir" | head -n 5)"
    [ ! -e "$all_users_dir" ] || fail "$1 left $(find "$all_users_dir" | head -n 5)"
    { [ ! -e "$start_menu_entry" ] && [ ! -e "$all_users_start_menu_entry" ]; } || fail "$1 left a Start-menu entry"
    { ! has_key HKCU && ! has_key HKLM; } || fail "$1 left the Apps & features entry"
    [ "$before" = "$(user_files)" ] || fail "$1 did not leave the files as they were: $(differences "$before" "$(user_files)")"
}

# --- An install for the current user, and its uninstall.
install "$setup" || fail "the silent install ended with status $?"
[ -f "$user_dir/ambrelune.exe" ] || fail "no ambrelune.exe in $user_dir"
[ -f "$user_dir/uninstall.exe" ] || fail "no uninstaller in $user_dir"
[ -f "$start_menu_entry" ] || fail "no Start-menu entry $start_menu_entry"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    [ -n "$(registry_value HKCU "$value")" ] || fail "Apps & features has no $value"
done
[ "$(registry_value HKCU DisplayName)" = Ambrelune ] || fail "Apps & features names it \"$(registry_value HKCU DisplayName)\""
[ "$(registry_value HKCU Publisher)" = "The Ambrelune authors" ] || fail "Apps & features gives its publisher as \"$(registry_value HKCU Publisher)\""
# The installer's name, Apps & features and the program's version resource
# give the same version.
[ "$(registry_value HKCU DisplayVersion)" = "$version" ] || fail "Apps & features gives version \"$(registry_value HKCU DisplayVersion)\", the installer's name $version"
[ "$(program_version "$user_dir")" = "$version" ] || fail "the program's version resource gives \"$(program_version "$user_dir")\", the installer's name $version"
! has_key HKLM || fail "an install for the current user wrote to HKLM"

# The installed program starts, from a folder other than its own.
cd /
wine "$user_dir/ambrelune.exe" &
cd - >/dev/null
window=$(program_window "the installed program")
exit_program "$window"

# A file of the user's in the folder stays, and so does the folder.
echo "my notes" >"$user_dir/notes.txt"
uninstall "$user_dir"
[ "$(ls -A "$user_dir")" = notes.txt ] || fail "the uninstall did not leave the user's file alone: $(ls -A "$user_dir")"
rm -r "$user_dir"
check_nothing_left "the uninstall"
echo "PASS: a silent install for the current user, the program started, the uninstall"

# --- Upgrades.
install "$setup" || fail "the install of $version ended with status $?"
install "$newer_setup" || fail "the install of $newer_version over $version ended with status $?"
[ "$(registry_value HKCU DisplayVersion)" = "$newer_version" ] || fail "after the upgrade, Apps & features gives version $(registry_value HKCU DisplayVersion)"
[ "$(program_version "$user_dir")" = "$newer_version" ] || fail "after the upgrade, the program is version $(program_version "$user_dir")"
[ "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | grep -c "$desktop_id")" -eq 1 ] || fail "after the upgrade, Apps & features lists it more than once"
[ "$(find "$(dirname "$start_menu_entry")" -iname '*ambrelune*' | wc -l)" -eq 1 ] || fail "after the upgrade, the Start menu has more than one entry"
# Only the newer version's files: those of its zip, and the uninstaller.
newer_files=$( (unzip -Z1 "${newer_setup%-setup.exe}.zip" | sed -n 's|^[^/]*/\(.*[^/]\)$|./\1|p'; echo ./uninstall.exe) | LC_ALL=C sort)
upgraded_files=$(cd "$user_dir" && find . -type f | LC_ALL=C sort)
[ "$upgraded_files" = "$newer_files" ] ||
    fail "after the upgrade, the folder does not hold the newer version's files alone: $(differences "$newer_files" "$upgraded_files")"
upgraded=$(folder_state "$user_dir")

# The same version again puts back what went missing.
rm "$user_dir/translations/qtbase_de.qm"
install "$newer_setup" || fail "installing $newer_version again ended with status $?"
[ "$(folder_state "$user_dir")" = "$upgraded" ] || fail "installing $newer_version again did not repair it"

# An older version over it is refused, and nothing changes.
status=0
install "$setup" || status=$?
[ "$status" -eq 2 ] || fail "installing $version over $newer_version ended with status $status, not 2"
[ "$(folder_state "$user_dir")" = "$upgraded" ] || fail "installing $version over $newer_version changed the folder"
[ "$(registry_value HKCU DisplayVersion)" = "$newer_version" ] || fail "installing $version over $newer_version changed Apps & features"
echo "PASS: $newer_version over $version upgrades, $newer_version again repairs, $version over it is refused"

# --- The program running: an install over it and an uninstall wait for it
# to be closed; silent, they end and change nothing.
wine "$user_dir/ambrelune.exe" &
window=$(program_window "the installed program")
status=0
install "$newer_setup" || status=$?
[ "$status" -eq 2 ] || fail "a silent install over the running program ended with status $status, not 2"
[ "$(folder_state "$user_dir")" = "$upgraded" ] || fail "a silent install over the running program changed its folder"
uninstall "$user_dir"
[ "$(folder_state "$user_dir")" = "$upgraded" ] || fail "a silent uninstall of the running program changed its folder"
has_key HKCU || fail "a silent uninstall of the running program removed its Apps & features entry"
exit_program "$window"
uninstall "$user_dir"
check_nothing_left "the uninstall after the program ended"
echo "PASS: with the program running, a silent install and uninstall change nothing"

# --- For every user of the machine.
install "$setup" /AllUsers || fail "the install for all users ended with status $?"
[ -f "$all_users_dir/ambrelune.exe" ] || fail "an install for all users put no ambrelune.exe in $all_users_dir"
[ -f "$all_users_start_menu_entry" ] || fail "an install for all users made no Start-menu entry for all"
[ "$(registry_value HKLM DisplayVersion)" = "$version" ] || fail "an install for all users is not in HKLM"
{ ! has_key HKCU && [ ! -e "$user_dir" ] && [ ! -e "$start_menu_entry" ]; } || fail "an install for all users wrote to the current user's"
install "$newer_setup" /AllUsers || fail "the upgrade for all users ended with status $?"
{ [ "$(registry_value HKLM DisplayVersion)" = "$newer_version" ] && [ "$(program_version "$all_users_dir")" = "$newer_version" ]; } ||
    fail "the upgrade for all users left version $(registry_value HKLM DisplayVersion)"
uninstall "$all_users_dir"
check_nothing_left "the uninstall for all users"
echo "PASS: an install for all users, its upgrade and its uninstall"

# --- Any folder.
odd_folder='C:\Program Files\Kalender Jawa – Ñ'
odd_dir=$(winepath -u "$odd_folder")
# shellcheck disable=SC2086
install "$newer_setup" /D=$odd_folder || fail "the install into $odd_folder ended with status $?"
[ -f "$odd_dir/ambrelune.exe" ] || fail "no ambrelune.exe in $odd_dir"
# Its translations are found: Indonesian.
LANG=id_ID.UTF-8 wine "$odd_dir/ambrelune.exe" &
window=$(program_window "the program in $odd_folder")
speaks_indonesian "from $odd_folder"
exit_program "$window"
wine start /unix "$start_menu_entry" &
window=$(program_window "the Start-menu entry")
exit_program "$window"
uninstall "$odd_dir"
check_nothing_left "the uninstall from $odd_folder"
zip_dir=$(unix_path '%USERPROFILE%')/Desktop/Kalender\ Jawa\ –\ Ñ
mkdir -p "$zip_dir"
unzip -q "${setup%-setup.exe}.zip" -d "$zip_dir"
LANG=id_ID.UTF-8 wine "$zip_dir/$(basename "${setup%-setup.exe}")/ambrelune.exe" &
window=$(program_window "the program unzipped in $zip_dir")
speaks_indonesian "unzipped in $zip_dir"
exit_program "$window"
rm -r "$zip_dir"
echo "PASS: installed into and unzipped in a folder named \"Kalender Jawa – Ñ\""

# --- A folder that cannot be written (in Linux's /proc, which not even
# root writes to).
status=0
install "$setup" '/D=Z:\proc\Ambrelune' || status=$?
[ "$status" -eq 2 ] || fail "the install into Z:\proc\Ambrelune ended with status $status, not 2"
check_nothing_left "the install into Z:\proc\Ambrelune"

# --- An installer cut short, as a download that stopped: NSIS's own check
# refuses it, with its message.
damaged=$(dirname "$(unix_path '%TEMP%')")/damaged-setup.exe
head -c "$(($(stat -c %s "$setup") - 100000))" "$setup" >"$damaged"
wine "$damaged" &
pid=$!
wait_for_window 'NSIS Error' >/dev/null || fail "the installer cut short did not say so"
press Return
status=0
wait "$pid" || status=$?
[ "$status" -ne 0 ] || fail "the installer cut short ended with status 0"
rm "$damaged"
check_nothing_left "the installer cut short"
echo "PASS: unwritable folders and a damaged installer are refused, and nothing is installed"
