#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Runs lupdate over the window's sources into copies of the program's
# translations (ambrelune_*.ts), the way the update_translations target does
# but keeping what has gone from the sources, and fails on any entry left
# unfinished (a text under tr() with no translation yet) or vanished (a
# translation of a text no longer in the sources). Qt's texts (qtbase_*.ts)
# are not in the sources and are checked as they are.
#
# usage: check_translations.sh LUPDATE SOURCES_DIR TRANSLATIONS_DIR
set -eu

lupdate=$1
sources=$2
translations=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$translations"/*.ts "$work"
"$lupdate" -silent -locations none "$sources" -ts "$work"/ambrelune_*.ts

status=0
for ts in "$work"/*.ts; do
    if grep -q -E 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "FAIL: $(basename "$ts") after lupdate:" >&2
        grep -B 3 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep -E '<source>|type=' >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "PASS: translations $(cd "$work" && echo *.ts)"
exit "$status"
