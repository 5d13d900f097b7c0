#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Checks that the Debian package, and a plain install of the build, put the
# program, its manual page, its menu entry, its metainfo and its icons where a
# desktop and the software centres look for them, under the desktop id; that
# the package depends on the Qt libraries the program loads and recommends
# what a Wayland session and the user's language need; that it carries the
# project's version; and that its build made no program it neither ships nor
# runs.
#
# usage: check_package.sh PACKAGE_DIR BUILD_DIR DESKTOP_ID VERSION
set -eu
# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"

package_dir=$1
build_dir=$2
desktop_id=$3
version=$4
deb=$package_dir/ambrelune.deb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files_under() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\.||' | sort
}

# What a plain install puts in place, a file a line.
installed() {
    printf '%s\n' /usr/bin/ambrelune /usr/share/man/man1/ambrelune.1 \
        "/usr/share/applications/$desktop_id.desktop" \
        "/usr/share/metainfo/$desktop_id.metainfo.xml" \
        "/usr/share/icons/hicolor/scalable/apps/$desktop_id.svg"
    for size in 16 22 24 32 48 64 128 256; do
        echo "/usr/share/icons/hicolor/${size}x${size}/apps/$desktop_id.png"
    done
}
# The package compresses the manual page and adds the copyright and changelog.
{
    installed | sed 's|/ambrelune\.1$|/ambrelune.1.gz|'
    printf '%s\n' /usr/share/doc/ambrelune/copyright /usr/share/doc/ambrelune/changelog.Debian.gz
} | sort >"$work/expected"
files_under "$package_dir/root" >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package holds other files"

package_version=$(dpkg-deb --field "$deb" Version)
[ "${package_version%-*}" = "$version" ] || fail "the package's version $package_version is not the project's $version"

# On the package of each library the program loads, under that package's name
# on this release (Debian 13 renamed some, as libqt6core6t64).
depends=$(dpkg-deb --field "$deb" Depends)
libraries=$(objdump -p "$package_dir/root/usr/bin/ambrelune" | awk '$1 == "NEEDED" { print $2 }')
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6; do
    printf '%s\n' "$libraries" | grep -qx "$library" || fail "the program does not load $library: $libraries"
done
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
for library in $libraries; do
    package=$(dpkg -S "*/$multiarch/$library*" | grep -v '^diversion' | cut -d: -f1 | sort -u)
    [ -n "$package" ] || fail "no installed package holds $library"
    printf '%s\n' "$depends" | tr ',' '\n' | awk '{ print $1 }' | grep -xF "$package" >/dev/null || fail "the package does not depend on $package, which holds $library: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n; do
    printf '%s\n' "$recommends" | grep -q "\b$package\b" || fail "the package does not recommend $package: $recommends"
done

# The package's build makes the program and the unit tests it runs, and no
# other program (debian/rules): the soak program, say, is no part of it.
package_build=$(echo "$package_dir"/ambrelune/obj-*)
unit_tests=$(ctest --test-dir "$package_build" --label-regex unit --show-only=json-v1)
{
    echo app/ambrelune
    printf '%s\n' "$unit_tests" |
        python3 -c 'import json, sys; print(*(test["command"][0] for test in json.load(sys.stdin)["tests"]), sep="\n")' |
        sed -n "s|^$package_build/||p"
} | sort >"$work/needed"
(cd "$package_build" && find . -name CMakeFiles -prune -o -type f -executable -print) | sed 's|^\./||' | sort >"$work/built"
diff -u "$work/needed" "$work/built" || fail "the package's build makes programs it neither ships nor runs"

installed | sort >"$work/expected"
cmake --install "$build_dir" --prefix "$work/install-root/usr" >/dev/null
files_under "$work/install-root" >"$work/install"
diff -u "$work/expected" "$work/install" || fail "a plain install gives another layout than the package"
echo "PASS: package $(basename "$(readlink "$deb")")"
