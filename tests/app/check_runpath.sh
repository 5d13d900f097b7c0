#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The program's library search path must hold no empty entry: the dynamic
# loader takes an empty entry for the current folder, so a program started
# there would load whatever libQt6Core.so.6 or libc.so.6 the folder holds.
set -eu

program=$1
paths=$(readelf --dynamic "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
for path in $paths; do
    case ":$path:" in
    *::*)
        echo "FAIL: $program searches the current folder for libraries: \"$path\"" >&2
        exit 1
        ;;
    esac
done
echo "PASS: $program's library search path: ${paths:-none}"
