#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Drives the real program on a private X server, from the keyboard only, as a
# user would: a good date and RUN, a bad date whose message is dismissed with
# Return, then EXIT, which must end the program with status 0.
#
# usage: keyboard_session.sh PROGRAM, with FORM1_CAPTION (tests/session.sh)
set -eu

program=$1
# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"
caption=$(window_caption)
if [ -z "${KEYBOARD_SESSION_DISPLAY:-}" ]; then
    export KEYBOARD_SESSION_DISPLAY=1
    # No reset when the last client leaves: an xdotool call that ends just
    # before the program connects would otherwise drop the program's connection.
    # -nolisten local: tests/accessibility/session.py says why.
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -noreset -nolisten local" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# The message is found by its English title, whatever the user's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

"$program" &
pid=$!

window=$(wait_for_window "$caption") || fail "the window did not open"
focus "$window"

# Text1 holds the focus and today's date, selected: typing replaces it.
# Tab to RUN, which Return presses.
type_text "17/08/45"
press Tab Return
running "$pid" || fail "the program ended after a good entry"

press shift+Tab ctrl+a
type_text "1/2/2003"
press Tab space
wait_for_window 'Cannot read the date' >/dev/null || fail "no message for a bad entry"
press Return
wait_until_no_window 'Cannot read the date' || fail "the message was not dismissed"
running "$pid" || fail "the program ended after a bad entry"
# Without a window manager nobody hands the focus back to the window.
focus "$window"

# The focus is back in Text1: Tab, Tab reaches EXIT.
press Tab Tab space
wait_for_exit "$pid"
pid=""
echo "PASS: keyboard session"
