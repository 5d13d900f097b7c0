#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Composes the software centres' catalog from the package's files, as a
# distribution's archive does, and checks that it lists the program with its
# icon.
#
# usage: software_centre.sh ROOT DESKTOP_ID
set -eu
# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"

root=$1
desktop_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

appstreamcli compose --no-net --print-report=full --origin=ambrelune --result-root="$work" "$root"
catalog="$work/usr/share/swcatalog/xml/ambrelune.xml.gz"
[ -f "$catalog" ] || fail "no catalog was composed"
zcat "$catalog" >"$work/catalog.xml"
grep -q "<id>$desktop_id</id>" "$work/catalog.xml" || fail "the catalog does not list $desktop_id"
# PNG up to AppStream 1.0, JPEG XL from AppStream 1.2 (forky).
icon=$(sed -n "s|.*<icon type=\"cached\" width=\"64\" height=\"64\">\($desktop_id\.[a-z]*\)</icon>.*|\1|p" \
    "$work/catalog.xml")
[ -n "$icon" ] || fail "the catalog gives no icon for $desktop_id"
[ -s "$work/usr/share/swcatalog/icons/ambrelune/64x64/$icon" ] || fail "the icon $icon was not cached"
echo "PASS: the catalog lists $desktop_id with its icon"
