#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Every test of the Windows program and its installer, under Wine, in a new
# Wine prefix: the test programs (CTest), the program from the keyboard in
# three languages, at four display scales, and the installer, silent and
# page by page. The screenshots go to SHOTS_DIR.
#
# usage: run.sh BUILD_DIR PROGRAM_DIR SETUP NEWER_SETUP SHOTS_DIR, on a display as on_display.sh gives one,
#        with WINEPREFIX
set -eu
here=$(dirname "$0")
# shellcheck source=tests/windows/wine.sh
. "$here/wine.sh"
# The sessions find the window by its caption, which CTest would hand them.
FORM1_CAPTION=$(cmake -P "$here/../caption.cmake")
export FORM1_CAPTION

build_dir=$1
program_dir=$2
setup=$3
newer_setup=$4
shots=$5

new_wine_session
# Qt's offscreen platform on Windows reads fonts from a folder, not from
# Windows: Wine's, which stand in for Windows' own.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w /usr/share/wine/fonts)" /f >/dev/null

ctest --test-dir "$build_dir" --output-on-failure
sh "$here/wine_session.sh" "$program_dir" "$build_dir/uia_tree.exe" "$shots/screenshot.png"
sh "$here/scaling_session.sh" "$program_dir" "$build_dir/tst_form1.exe" "$build_dir/uia_tree.exe" "$shots/screenshot-150.png"
desktop_id=$(sed -n 's/^!define UNINSTALL_KEY ".*\\\(.*\)"$/\1/p' "$build_dir/windows/installer.nsi")
sh "$here/installer_session.sh" "$setup" "$newer_setup" "$desktop_id" "$build_dir/uia_tree.exe"
sh "$here/installer_pages.sh" "$setup" "$shots"
end_wine_session
