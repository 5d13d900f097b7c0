#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The program at the display scales Windows offers most, 125, 150 and 200%
# (LogPixels 120, 144, 192; 100% is every other session's): Form1's test on
# Windows' own platform at that scale (its layout, every text in its place,
# the clock in every locale fitting), and the real program, whose window is
# its size times the scale and answers RUN. At 150% the window after RUN is
# saved as SCREENSHOT. Each scale is a session of its own (set_scale); the
# last leaves 100% in place.
#
# usage: scaling_session.sh PROGRAM_DIR TST_FORM1 UIA_TREE SCREENSHOT, in a Wine session on a display,
#        with FORM1_CAPTION (tests/session.sh)
set -eu
# shellcheck source=tests/windows/wine.sh
. "$(dirname "$0")/wine.sh"

program_dir=$1
tst_form1=$2
uia_tree=$3
screenshot=$4
caption=$(window_caption)

for dpi in 120 144 192; do
    percent=$((dpi * 100 / 96))
    set_scale "$dpi"
    wine "$tst_form1" -platform windows -silent || fail "Form1's test at $percent%"

    wine "$program_dir/ambrelune.exe" &
    pid=$!
    window=$(wait_for_window "$caption") || fail "at $percent%, the window did not open"
    focus "$window"
    tree=$(read_window "$uia_tree" "$caption") || fail "at $percent%, UI Automation cannot read the window"
    size=$(printf '%s\n' "$tree" | head -n 1)
    expected=$(((312 * dpi + 48) / 96))x$(((364 * dpi + 48) / 96))
    [ "$size" = "$expected" ] || fail "at $percent%, the window's client area is $size, not $expected"
    run_on_17_08_45
    tree=$(read_window "$uia_tree" "$caption") || fail "at $percent%, UI Automation cannot read the window"
    for line in "Jum'at" "Market day (pasaran): Legi" 11; do
        printf '%s\n' "$tree" | grep -qxF -- "$line" || fail "at $percent%, after RUN on 17/08/45, no \"$line\""
    done
    [ "$dpi" != 144 ] || screenshot "$window" "$screenshot"
    press Tab space
    wait_for_exit "$pid" "at $percent%,"
    echo "PASS: the program at $percent% ($expected)"
done
set_scale 96
