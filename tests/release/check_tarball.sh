#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Checks the release tarball that scripts/release-tarball makes, on a clone
# of the current commit: made twice, it is the same bytes; it is named by
# the project's version and holds what a user's build and tests need, and
# not Debian's packaging. In a clone with changes not committed, the script
# refuses, naming them, and with --snapshot makes a tarball of the files as
# they are, whose name and version say which commit it was made from.
#
# usage: check_tarball.sh SOURCE_DIR VERSION
set -eu
# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"

source_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone --quiet "$source_dir" "$work/clone"
make_tarball() {
    sh "$work/clone/scripts/release-tarball" "$@"
}

tarball=$(make_tarball "$work/first")
[ "$(basename "$tarball")" = "ambrelune-$version.tar.xz" ] || fail "the tarball is named $(basename "$tarball")"
make_tarball "$work/second" >/dev/null
cmp "$tarball" "$work/second/ambrelune-$version.tar.xz" || fail "the tarball differs when made again"
echo "PASS: $(basename "$tarball") is the same bytes when made twice"

tar --list --file="$tarball" | sed "s|^ambrelune-$version/||" >"$work/contents"
for file in CMakeLists.txt LICENSE translations/ambrelune_id.ts translations/ambrelune_jv.ts \
    icons/hicolor/scalable/apps/ambrelune.svg tests/window/tst_form1.cpp scripts/test; do
    grep -qx "$file" "$work/contents" || fail "the tarball has no $file"
done
! grep -q '^debian/' "$work/contents" || fail "the tarball holds Debian's packaging"
tar --list --file="$work/first/ambrelune-$version-debian.tar" | grep -x debian/changelog >/dev/null \
    || fail "Debian's packaging beside the tarball has no debian/changelog"
echo "PASS: the tarball holds the sources, translations, icons and tests, and not debian/"

echo changed >>"$work/clone/README.md"
echo new >"$work/clone/NEW-FILE"
if refusal=$(make_tarball "$work/refused" 2>&1); then
    fail "a tarball was made from a tree with changes not committed"
fi
{ printf '%s\n' "$refusal" | grep -q 'README.md' && printf '%s\n' "$refusal" | grep -q 'NEW-FILE'; } \
    || fail "the refusal does not name the changes: $refusal"
[ ! -e "$work/refused" ] || fail "the refusal left $work/refused behind"
echo "PASS: a tree with changes is refused, with their names"

hash=$(git -C "$work/clone" rev-parse --short=7 HEAD)
snapshot=$(make_tarball --snapshot "$work/snapshot")
[ "$(basename "$snapshot")" = "ambrelune-$version+git$hash.tar.xz" ] || fail "the snapshot is named $(basename "$snapshot")"
top=ambrelune-$version+git$hash
tar --extract --file="$snapshot" --directory="$work/snapshot"
tar --extract --file="$work/snapshot/$top-debian.tar" --directory="$work/snapshot/$top"
# shellcheck disable=SC2016 # the line as CMakeLists.txt writes it, unexpanded
grep -qx 'set(APP_VERSION ${PROJECT_VERSION}+git'"$hash"')' "$work/snapshot/$top/CMakeLists.txt" \
    || fail "the snapshot's CMakeLists.txt does not give its version"
[ "$(dpkg-parsechangelog --file "$work/snapshot/$top/debian/changelog" --show-field Version)" = "$version+git$hash-1" ] \
    || fail "the snapshot's debian/changelog does not give its version"
{ [ "$(tail -n 1 "$work/snapshot/$top/README.md")" = changed ] && [ -f "$work/snapshot/$top/NEW-FILE" ]; } \
    || fail "the snapshot does not hold the changes"
echo "PASS: --snapshot makes $(basename "$snapshot"), with the changes"
