#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The installer's pages as a person goes through them, from the keyboard, in
# English and in Indonesian (the Windows display language, which Wine takes
# from LANG): Cancel on the welcome, licence, users and folder pages leaves
# nothing behind; a folder that cannot be made is refused on its page; the
# install goes through to the finish page, whose box starts the program. Then the uninstaller's pages, with the program
# running: it asks for the program to be closed, and goes on once it is.
# Last, an install for all users chosen on its page.
# Each page is saved as SHOTS_DIR/installer-LANGUAGE-N-PAGE.png.
#
# usage: installer_pages.sh SETUP SHOTS_DIR, in a Wine session on a display, with FORM1_CAPTION (tests/session.sh)
set -eu
# shellcheck source=tests/windows/wine.sh
. "$(dirname "$0")/wine.sh"

setup=$1
shots=$2
caption=$(window_caption)

install_dir=$(unix_path '%LOCALAPPDATA%')/Programs/Ambrelune
before=$(user_files)

# The installer's windows: its pages, and the message boxes over them.
installer_windows() {
    xdotool search --onlyvisible --name "$installer_title" 2>/dev/null | wc -l
}

# wait_for_boxes N: N of the installer's windows are open.
wait_for_boxes() {
    for _ in $(seq 300); do
        [ "$(installer_windows)" -ne "$1" ] || return 0
        sleep 0.1
    done
    fail "($lang) $(installer_windows) windows of the installer open, not $1"
}

# shot N PAGE: the installer's window saved, as the page shows it.
shot() {
    sleep 1
    screenshot "$(xdotool search --onlyvisible --name "$installer_title" 2>/dev/null | tail -n 1)" "$shots/installer-$language-$1-$2.png"
}

start_installer() {
    LANG=$lang wine "$setup" &
    pid=$!
    wait_for_boxes 1
    sleep 1
}

for lang in C.UTF-8 id_ID.UTF-8; do
    if [ "$lang" = C.UTF-8 ]; then
        language=en installer_title='^Ambrelune Setup'
    else
        language=id installer_title='^Instalasi Program Ambrelune'
    fi

    # Cancel on each page before the install, and Yes to "quit?".
    for pages_before in 0 1 2 3; do
        start_installer
        for _ in $(seq "$pages_before"); do
            press Return
        done
        press Escape
        wait_for_boxes 2
        press Return
        timeout 20 tail --pid="$pid" -f /dev/null || fail "($lang) Cancel on page $((pages_before + 1)) did not end the installer"
        [ "$before" = "$(user_files)" ] || fail "($lang) Cancel on page $((pages_before + 1)) left $(differences "$before" "$(user_files)")"
        ! wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | grep -qi ambrelune ||
            fail "($lang) Cancel on page $((pages_before + 1)) left a registry key"
    done
    echo "PASS: ($lang) Cancel on each page of the installer leaves nothing behind"

    start_installer
    shot 1 welcome
    press Return
    shot 2 licence
    press Return
    shot 3 users
    press Return
    shot 4 folder
    # A folder that cannot be made, inside a file: the page keeps Install
    # greyed, and Return does nothing.
    press ctrl+a
    xdotool type --delay 20 'C:\windows\win.ini\Ambrelune'
    shot 5 folder-refused
    press Return
    sleep 1
    { [ "$(installer_windows)" -eq 1 ] && [ ! -e "$install_dir" ]; } || fail "($lang) the folder page took a folder inside a file"
    press ctrl+a
    xdotool type --delay 20 "$(wine cmd /c echo '%LOCALAPPDATA%\Programs\Ambrelune' | tr -d '\r')"
    press Return
    wait_for_file "$install_dir/uninstall.exe" || fail "($lang) the install did not finish"
    sleep 2
    shot 6 finish
    # Finish, with its box to start the program ticked.
    press Return
    timeout 20 tail --pid="$pid" -f /dev/null || fail "($lang) Finish did not end the installer"
    wait_for_window "$caption" >/dev/null || fail "($lang) the finish page did not start the program"
    [ -f "$install_dir/ambrelune.exe" ] || fail "($lang) the installer's pages installed nothing"
    echo "PASS: ($lang) the installer's pages, from the keyboard, install and start the program"

    # The uninstaller's pages, with the program still running.
    LANG=$lang wine "$install_dir/uninstall.exe" &
    setup_title=$installer_title
    installer_title='Ambrelune'
    wait_for_boxes 1
    sleep 1
    shot 7 uninstall
    press Return
    wait_for_boxes 2
    shot 8 uninstall-program-open
    [ -f "$install_dir/ambrelune.exe" ] || fail "($lang) the uninstaller removed the running program"
    # The program closed as its close button closes it (WM_CLOSE), the
    # message being in front of it.
    wine taskkill /im ambrelune.exe >/dev/null
    wait_until_no_window "$caption" || fail "($lang) the program did not close"
    wait_for_programs 'ambrelune\.exe' || fail "($lang) the program did not end when closed"
    # Back to the message, and Retry.
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$installer_title" 2>/dev/null | tail -n 1)"
    press Return
    sleep 2
    press Return
    wait_for_programs '\\~nsu' || fail "($lang) the uninstaller did not end"
    installer_title=$setup_title
    [ ! -e "$install_dir" ] || fail "($lang) the uninstall left $(find "$install_dir" | head -n 5)"
    [ "$before" = "$(user_files)" ] || fail "($lang) the uninstall left $(differences "$before" "$(user_files)")"
    echo "PASS: ($lang) the uninstaller's pages wait for the program to be closed, then remove it"
done

# For every user, chosen on its page, as an administrator does (under Wine
# every user is one): Program Files and HKLM; the finish page's box unticked
# starts nothing.
lang=C.UTF-8 language=en installer_title='^Ambrelune Setup'
all_users_dir=$(unix_path '%ProgramW6432%')/Ambrelune
start_installer
press Return
press Return
# From Next, back past Back to the ticked choice, and up to "for anyone".
press shift+Tab shift+Tab Up
press Return
press Return
wait_for_file "$all_users_dir/uninstall.exe" || fail "(all users) the install did not finish"
sleep 2
press space Return
timeout 20 tail --pid="$pid" -f /dev/null || fail "(all users) Finish did not end the installer"
[ -f "$all_users_dir/ambrelune.exe" ] || fail "(all users) the choice on the page did not install into $all_users_dir"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | grep -qi ambrelune ||
    fail "(all users) the choice on the page did not register the program under HKLM"
sleep 2
! pgrep -f 'ambrelune\.exe' >/dev/null || fail "(all users) the finish page started the program with its box unticked"
wine "$all_users_dir/uninstall.exe" /S
wait_for_programs '\\~nsu' || fail "(all users) the uninstaller did not end"
[ "$before" = "$(user_files)" ] || fail "(all users) the uninstall left $(differences "$before" "$(user_files)")"
echo "PASS: an install for all users chosen on the installer's page, and its uninstall"
