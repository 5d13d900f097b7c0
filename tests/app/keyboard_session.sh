#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Drives the real program on a private X server, from the keyboard only, as a
# user would: a good date and RUN, a bad date whose message is dismissed with
# Return, then EXIT, which must end the program with status 0.
set -euo pipefail

program=$1
. "$(dirname "$0")/../caption.sh"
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
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

# A program that has ended stays a zombie until waited for.
running() {
    [ -r "/proc/$pid/stat" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat")" != Z ]
}

wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

press() {
    xdotool key --delay 50 "$@"
    sleep 0.3
}

"$program" &
pid=$!

window=$(wait_for_window "^$caption$") || fail "the window did not open"
xdotool windowfocus --sync "$window"
sleep 0.5

# Text1 holds the focus and today's date, selected: typing replaces it.
# Tab to RUN, which Return presses.
xdotool type --delay 30 "17/08/45"
press Tab Return
running || fail "the program ended after a good entry"

press shift+Tab ctrl+a
xdotool type --delay 30 "1/2/2003"
press Tab space
wait_for_window '^Cannot read the date$' >/dev/null || fail "no message for a bad entry"
press Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Cannot read the date$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Cannot read the date$' >/dev/null && fail "the message was not dismissed"
running || fail "the program ended after a bad entry"
# Without a window manager nobody hands the focus back to the window.
xdotool windowfocus --sync "$window"
sleep 0.3

# The focus is back in Text1: Tab, Tab reaches EXIT.
press Tab Tab space
for _ in $(seq 100); do
    running || break
    sleep 0.1
done
running && fail "EXIT did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: keyboard session"
