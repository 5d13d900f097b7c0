#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks that it, and a plain install, put the
# program, its menu entry and its icons where a desktop looks for them, and
# that the package depends on the Qt libraries the program loads.
set -euo pipefail

build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

files_under() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\.||' | sort
}

expected=(/usr/bin/ambrelune /usr/share/applications/ambrelune.desktop
          /usr/share/icons/hicolor/scalable/apps/ambrelune.svg)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/ambrelune.png")
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "the package did not build"; }
deb=$(echo "$work"/package/*.deb)
[ -f "$deb" ] || fail "no package was written"

dpkg-deb --extract "$deb" "$work/package-root"
files_under "$work/package-root" >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package holds other files"

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libstdc++6; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

cmake --install "$build_dir" --prefix "$work/install-root/usr" >/dev/null
files_under "$work/install-root" >"$work/install"
diff -u "$work/packaged" "$work/install" || fail "installing gives another layout than the package"
echo "PASS: package $(basename "$deb")"
