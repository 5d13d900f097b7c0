#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Checks that what gives the program's version gives the project's: the
# newest entry of debian/changelog (without its Debian revision), the
# metainfo's newest release and the manual page. The package's version, the
# release tarball's name and the Windows files are checked where they are made.
#
# usage: check_version.sh VERSION SOURCE_DIR BUILD_DIR METAINFO
set -eu

version=$1
source_dir=$2
build_dir=$3
metainfo=$4
status=0

check() {
    if [ "$2" = "$version" ]; then
        echo "$1 gives $version"
    else
        echo "FAIL: $1 gives version \"$2\", the project $version" >&2
        status=1
    fi
}

debian_version=$(dpkg-parsechangelog --file "$source_dir/debian/changelog" --show-field Version)
check debian/changelog "${debian_version%-*}"
check "the metainfo's newest release" \
    "$(sed -n 's/^ *<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
check "the manual page" "$(sed -n 's/^\.TH [^"]*"Ambrelune \([^"]*\)".*/\1/p' "$build_dir/data/ambrelune.1")"
exit "$status"
