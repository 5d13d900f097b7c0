#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Makes the Debian source package as scripts/release does, from the release
# tarball of the current commit and Debian's packaging beside it, and runs
# lintian on it at every level, as the release does: it must say nothing.
#
# usage: check_source_package.sh SOURCE_DIR
set -eu

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone --quiet "$source_dir" "$work/clone"
# shellcheck source=scripts/lib/release-source
. "$source_dir/scripts/lib/release-source"
mkdir "$work/source"
dsc=$(make_source_package "$(sh "$work/clone/scripts/release-tarball" "$work")" "$work/source")

sh "$source_dir/scripts/debian/lintian" "$dsc"
echo "PASS: lintian says nothing on $(basename "$dsc")"
