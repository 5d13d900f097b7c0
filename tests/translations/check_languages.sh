#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Each language the program is translated into (APP_LANGUAGES in
# CMakeLists.txt, after English) has every file a language needs, and no
# file is for a language outside the list: its translations of the
# program's texts, of Qt's and of the page's; what the tests expect it to
# say; its lines in the menu entry and in the software centres' metainfo,
# whose summary and release notes its page catalogue holds.
#
# usage: check_languages.sh SOURCE_DIR LANGUAGE...
set -eu

source_dir=$1
shift
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

expected=$source_dir/tests/translations/expected.json
desktop=$source_dir/data/ambrelune.desktop.in
metainfo=$source_dir/data/ambrelune.metainfo.xml.in
for language in "$@"; do
    for ts in ambrelune qtbase page; do
        [ -f "$source_dir/translations/${ts}_$language.ts" ] || fail "$language has no translations/${ts}_$language.ts"
    done
    grep -q "^    \"$language\": {" "$expected" || fail "$language has no texts in tests/translations/expected.json"
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || fail "$language has no ${key}[$language] in data/ambrelune.desktop.in"
    done
    # The summary and the release notes are the catalogue's, context Metainfo.
    grep -q "<name>Metainfo</name>" "$source_dir/translations/page_$language.ts" 2>/dev/null \
        || fail "$language has no context Metainfo in translations/page_$language.ts"
    for element in p keyword caption; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" \
            || fail "$language has no <$element xml:lang=\"$language\"> in data/ambrelune.metainfo.xml.in"
    done
done

listed=" en $* "
found=$( (cd "$source_dir/translations" && printf '%s\n' *.ts | sed 's/.*_\([^_]*\)\.ts$/\1/')
    sed -n 's/^    "\([^"]*\)": {$/\1/p' "$expected"
    sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$desktop"
    sed -n 's/.*xml:lang="\([^"]*\)".*/\1/p' "$metainfo")
for language in $(printf '%s\n' "$found" | sort -u); do
    case $listed in
    *" $language "*) ;;
    *) fail "files for $language, which APP_LANGUAGES does not list" ;;
    esac
done
[ $status -eq 0 ] && echo "PASS: en $* each have their files, and no other language has any"
exit $status
