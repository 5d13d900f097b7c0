# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# What the tests' shell scripts share, for the POSIX sh scripts that source
# it: failing with a message; for the sessions, a program's windows on an X
# server driven through xdotool. A helper prints what it finds; none sets
# its caller's variables.
#
#     . tests/session.sh
#     caption=$(window_caption)    # FORM1_CAPTION, from tests/caption.cmake
#     "$program" & pid=$!
#     window=$(wait_for_window "$caption") || fail "the window did not open"
#     focus "$window"
#     type_text 17/08/45; press Tab Return
#     press Tab space; wait_for_exit "$pid"
#     fail MESSAGE                 # FAIL: MESSAGE, and the script ends with status 1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# CTest sets FORM1_CAPTION from the form; what runs a session without CTest,
# from `cmake -P tests/caption.cmake`.
window_caption() {
    [ -n "${FORM1_CAPTION-}" ] || fail "FORM1_CAPTION, the window's caption, is not set: cmake -P tests/caption.cmake gives it"
    printf '%s\n' "$FORM1_CAPTION"
}

# running PID: PID has not ended. One that has ended stays a zombie, which
# kill -0 still finds, until its parent waits for it.
running() {
    [ -r "/proc/$1/stat" ] && [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" != Z ]
}

# wait_for_window TITLE: the id of the first visible window titled exactly
# TITLE, once there is one, within 30 s. A search fails when a window it
# looks at goes in the meantime (X's BadWindow), as Wine's hidden windows
# come and go: it is searched again.
wait_for_window() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# wait_until_no_window TITLE: no window is titled TITLE, within 10 s.
wait_until_no_window() {
    for _ in $(seq 100); do
        [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] || return 0
        sleep 0.1
    done
    return 1
}

# focus WINDOW: WINDOW has the keyboard, and has drawn itself since.
focus() {
    xdotool windowfocus --sync "$1"
    sleep 1
}

# type_text TEXT: TEXT typed into what has the keyboard.
type_text() {
    xdotool type --delay 50 "$1"
}

# press KEY...: each key pressed, and what it does given time to happen.
press() {
    xdotool key --delay 50 "$@"
    sleep 0.5
}

# wait_for_exit PID [WHERE]: the program PID, started by the calling shell,
# ends within 20 s, as EXIT ends it, with status 0; fails otherwise, the
# message after WHERE ("at 150%,").
wait_for_exit() {
    for _ in $(seq 200); do
        running "$1" || break
        sleep 0.1
    done
    ! running "$1" || fail "${2:+$2 }EXIT did not end the program"
    wait "$1" || fail "${2:+$2 }the program ended with status $?"
}
