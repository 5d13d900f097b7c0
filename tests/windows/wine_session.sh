#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Drives the Windows program under Wine on a private X server, from the
# keyboard only, as the keyboard session does on Linux, once in each
# language: the window opens with its title and size; 17/08/45
# and RUN give Jum'at, Legi and 11; a bad entry brings the warning in the
# user's language, which Return dismisses, leaving the entry selected, so
# that a date typed then replaces it; EXIT ends the program with status 0. The window is read as Narrator reads it,
# through UI Automation (uia_tree.exe). The window after RUN is saved as
# SCREENSHOT in English and beside it as SCREENSHOT-LANGUAGE.png in the
# others, the warning as warning-LANGUAGE.png: what the user sees of every
# text in each language, Qt's own among them.
#
# usage: wine_session.sh PROGRAM_DIR UIA_TREE SCREENSHOT (WINEPREFIX set up), on a display as on_display.sh gives one,
#        with FORM1_CAPTION (tests/session.sh)
set -eu
# shellcheck source=tests/windows/wine.sh
. "$(dirname "$0")/wine.sh"

program_dir=$1
uia_tree=$2
screenshot=$3

caption=$(window_caption)
expected=$(dirname "$0")/../translations/expected.json
# On a failure, what UI Automation last read of the window, and the program ended.
tree=""
pid=""
trap '[ -z "$tree" ] || printf "UI Automation read:\n%s\n" "$tree" >&2; [ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

expect() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]][sys.argv[3]])' "$expected" "$1" "$2"
}

# has_line LINE: LINE is one of the lines of what UI Automation last read.
has_line() {
    printf '%s\n' "$tree" | grep -qxF -- "$1"
}

for language in $(languages); do
    lang=$(lang_of "$language")
    LANG=$lang wine "$program_dir/ambrelune.exe" &
    pid=$!
    window=$(wait_for_window "$caption") || fail "($lang) the window did not open"
    focus "$window"
    tree=$(read_window "$uia_tree" "$caption") || fail "($lang) UI Automation cannot read the window"
    size=$(printf '%s\n' "$tree" | head -n 1)
    [ "$size" = 312x364 ] || fail "($lang) the window's client area is $size, not 312x364"
    if [ "$language" = en ]; then
        has_line "Market day (pasaran): not yet reckoned" || fail "($lang) before RUN, Label5 is not \"not yet reckoned\""
    fi

    run_on_17_08_45
    tree=$(read_window "$uia_tree" "$caption") || fail "($lang) UI Automation cannot read the window"
    for line in "Jum'at" "$(expect "$language" "Label5 after RUN on 17/08/45")" 11; do
        has_line "$line" || fail "($lang) after RUN on 17/08/45, no \"$line\""
    done
    if [ "$language" = en ]; then
        screenshot "$window" "$screenshot"
    else
        screenshot "$window" "${screenshot%.png}-$language.png"
    fi

    warning_title=$(expect "$language" "warning's title")
    press shift+Tab ctrl+a
    type_text "1/2/2003"
    press Tab space
    warning=$(wait_for_window "$warning_title") || fail "($lang) no warning titled \"$warning_title\" for 1/2/2003"
    sleep 0.5
    screenshot "$warning" "$(dirname "$screenshot")/warning-$language.png"
    press Return
    wait_until_no_window "$warning_title" || fail "($lang) Return did not dismiss the warning"
    running "$pid" || fail "($lang) the program ended after a bad entry"

    # The entry is selected and has the focus: what is typed replaces it,
    # and RUN reads it.
    type_text "26/06/02"
    press Tab Return
    tree=$(read_window "$uia_tree" "$caption") || fail "($lang) UI Automation cannot read the window"
    for line in Rabu 14; do
        has_line "$line" || fail "($lang) after the warning, 26/06/02 typed and RUN: no \"$line\"; was the entry not selected?"
    done

    # From RUN, Tab reaches EXIT.
    press Tab space
    wait_for_exit "$pid" "($lang)"
    pid=""
    tree=""
    echo "PASS: the Windows program under Wine, in $lang"
done
