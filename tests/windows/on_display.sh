#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Runs a command that starts Windows programs under Wine on a private X
# server, large enough for the window at 200%. Whatever Wine still runs when
# the command ends is ended before the X server goes.
#
# usage: on_display.sh COMMAND [ARGUMENT...]
set -eu
# -nolisten local: tests/accessibility/session.py says why.
# shellcheck disable=SC2016 # the command line is the inner shell's to expand
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset -nolisten local" \
    sh -c 'status=0; "$@" || status=$?; wineserver --kill 2>/dev/null || true; wineserver --wait; exit $status' on-display "$@"
