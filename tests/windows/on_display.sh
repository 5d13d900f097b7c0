#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Runs a command that starts Windows programs under Wine on a private X
# server. Wine's server keeps the display of the programs it started first,
# so any server left from programs run without this display is waited for
# first, and this one is waited for before the X server goes.
#
# usage: on_display.sh COMMAND [ARGUMENT...]
set -eu
wineserver --wait
exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -noreset" \
    sh -c 'status=0; "$@" || status=$?; wineserver --wait; exit $status' on-display "$@"
