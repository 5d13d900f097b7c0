#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The window's fonts as Wine draws them, with the fonts that Linux has for
# Wine to find besides its own, in a new Wine prefix: at 100, 150 and 200%,
# Form1's test of the face matched for each caption and how it is drawn, on
# Windows' own platform; at 100 and 150%, the real program after RUN on
# 17/08/45 in each language, saved as
# SHOTS-LANGUAGE-PERCENT.png.
#
# usage: fonts_session.sh TST_FORM1 PROGRAM_DIR SHOTS, with WINEPREFIX and FORM1_CAPTION (tests/session.sh),
#        on a display as on_display.sh gives one
set -eu
# shellcheck source=tests/windows/wine.sh
. "$(dirname "$0")/wine.sh"

tst_form1=$1
program_dir=$2
shots=$3
caption=$(window_caption)

new_wine_session

for dpi in 96 144 192; do
    percent=$((dpi * 100 / 96))
    set_scale "$dpi"
    wine "$tst_form1" -platform windows fontsAsDrawn || fail "the fonts at $percent%"
    [ "$dpi" -ne 192 ] || continue
    for language in $(languages); do
        lang=$(lang_of "$language")
        LANG=$lang wine "$program_dir/ambrelune.exe" &
        pid=$!
        window=$(wait_for_window "$caption") || fail "at $percent% in $lang, the window did not open"
        focus "$window"
        run_on_17_08_45
        screenshot "$window" "$shots-$language-$percent.png"
        press Tab space
        wait_for_exit "$pid" "at $percent% in $lang,"
    done
    echo "PASS: the fonts at $percent%"
done
end_wine_session
