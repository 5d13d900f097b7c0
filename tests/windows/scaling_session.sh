#!/bin/bash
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
# usage: scaling_session.sh PROGRAM_DIR TST_FORM1 UIA_TREE SCREENSHOT, in a Wine session on a display
set -euo pipefail
. "$(dirname "$0")/wine.sh"

program_dir=$1
tst_form1=$2
uia_tree=$3
screenshot=$4

for dpi in 120 144 192; do
    percent=$((dpi * 100 / 96))
    set_scale "$dpi"
    wine "$tst_form1" -platform windows -silent || fail "Form1's test at $percent%"

    start_program "$program_dir/ambrelune.exe" || fail "at $percent%, the window did not open"
    size=$(wine "$uia_tree" "$title" | tr -d '\r' | head -n 1)
    expected=$(((312 * dpi + 48) / 96))x$(((364 * dpi + 48) / 96))
    [ "$size" = "$expected" ] || fail "at $percent%, the window's client area is $size, not $expected"
    run_on_17_08_45
    tree=$(wine "$uia_tree" "$title" | tr -d '\r')
    for line in "Jum'at" "Market day (pasaran): Legi" 11; do
        grep -qxF -- "$line" <<<"$tree" || fail "at $percent%, after RUN on 17/08/45, no \"$line\""
    done
    [ "$dpi" != 144 ] || screenshot "$window" "$screenshot"
    press Tab space
    timeout 20 tail --pid="$pid" -f /dev/null || fail "at $percent%, EXIT did not end the program"
    echo "PASS: the program at $percent% ($expected)"
done
set_scale 96
