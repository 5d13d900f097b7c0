#!/bin/bash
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
# usage: wine_session.sh PROGRAM_DIR UIA_TREE SCREENSHOT (WINEPREFIX set up), on a display as on_display.sh gives one
set -euo pipefail
. "$(dirname "$0")/wine.sh"

program_dir=$1
uia_tree=$2
screenshot=$3

expected=$(dirname "$0")/../translations/expected.json

fail() {
    echo "FAIL ($lang): $*" >&2
    [ -z "${tree-}" ] || printf 'UI Automation read:\n%s\n' "$tree" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

expect() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]][sys.argv[3]])' "$expected" "$1" "$2"
}

running() {
    kill -0 "$pid" 2>/dev/null
}

read_window() {
    tree=$(wine "$uia_tree" "$title" | tr -d '\r') || fail "UI Automation cannot read the window"
}

# The one line of the tree that is exactly $1.
has_line() {
    grep -qxF -- "$1" <<<"$tree"
}

for language in $languages; do
    lang=$(lang_of "$language")
    LANG=$lang start_program "$program_dir/ambrelune.exe" || fail "the window did not open"
    read_window
    [ "$(head -n 1 <<<"$tree")" = 312x364 ] || fail "the window's client area is $(head -n 1 <<<"$tree"), not 312x364"
    if [ "$language" = en ]; then
        has_line "Market day (pasaran): not yet reckoned" || fail "before RUN, Label5 is not \"not yet reckoned\""
    fi

    run_on_17_08_45
    read_window
    for line in "Jum'at" "$(expect "$language" "Label5 after RUN on 17/08/45")" 11; do
        has_line "$line" || fail "after RUN on 17/08/45, no \"$line\""
    done
    if [ "$language" = en ]; then
        screenshot "$window" "$screenshot"
    else
        screenshot "$window" "${screenshot%.png}-$language.png"
    fi

    warning_title=$(expect "$language" "warning's title")
    press shift+Tab ctrl+a
    xdotool type --delay 50 "1/2/2003"
    press Tab space
    warning=$(wait_for_window "$warning_title") || fail "no warning titled \"$warning_title\" for 1/2/2003"
    sleep 0.5
    screenshot "$warning" "$(dirname "$screenshot")/warning-$language.png"
    press Return
    wait_until_no_window "$warning_title" || fail "Return did not dismiss the warning"
    running || fail "the program ended after a bad entry"

    # The entry is selected and has the focus: what is typed replaces it,
    # and RUN reads it.
    xdotool type --delay 50 "26/06/02"
    press Tab Return
    read_window
    for line in Rabu 14; do
        has_line "$line" || fail "after the warning, 26/06/02 typed and RUN: no \"$line\"; was the entry not selected?"
    done

    # From RUN, Tab reaches EXIT.
    press Tab space
    for _ in $(seq 100); do
        running || break
        sleep 0.1
    done
    running && fail "EXIT did not end the program"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    tree=""
    echo "PASS: the Windows program under Wine, in $lang"
done
