#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Builds the Debian package as scripts/package does and unpacks it, for the
# package's checks: the package at PACKAGE_DIR/ambrelune.deb, its files under
# PACKAGE_DIR/root.
set -eu

source_dir=$1
package_dir=$2

mkdir -p "$package_dir"
log="$package_dir/build.log"
sh "$source_dir/scripts/package" "$package_dir" >"$log" 2>&1 || { cat "$log"; exit 1; }
deb=$(tail -n 1 "$log")

ln -sf "$deb" "$package_dir/ambrelune.deb"
rm -rf "$package_dir/root"
dpkg-deb --extract "$deb" "$package_dir/root"
echo "built $deb"
