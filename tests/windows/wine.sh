# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# What the Wine sessions share, besides tests/session.sh, which it sources:
# for the POSIX sh scripts of tests/windows that source it. Like those, each
# helper prints what it finds and sets none of its caller's variables.
#
# Wine's server ends a few seconds after its last program, and a program that
# starts just then connects to a server on its way out and fails ("wine
# client error:0: recvmsg: Connection reset by peer"). So the tests never
# let it end on its own: one server runs, kept alive (--persistent), from
# the start of a session until it is ended on purpose, after its programs.

# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"

# languages: the languages the program speaks, English first: those the
# tests have texts for. lang_of LANGUAGE is the LANG that starts the program
# in one: C.UTF-8 for English, the others as spoken in Indonesia.
languages() {
    sed -n 's/^    "\([^"]*\)": {$/\1/p' "$(dirname "$0")/../translations/expected.json"
}
lang_of() {
    if [ "$1" = en ]; then echo C.UTF-8; else echo "$1_ID.UTF-8"; fi
}

# start_wine_session: a new server; nothing of Wine may be running.
start_wine_session() {
    wineserver --persistent
}

# new_wine_session: a new Wine prefix in WINEPREFIX, and its server. A
# test's output, and Qt's warnings, go to the terminal rather than to a
# debugger (Wine keeps Linux's QT_ variables from Windows programs: this is
# the Windows user's own).
new_wine_session() {
    rm -rf "$WINEPREFIX"
    wineboot --init
    wineserver --wait
    start_wine_session
    wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
}

# end_wine_session: every program of the session, and its server, ended.
end_wine_session() {
    wineserver --kill
    wineserver --wait
}

# set_scale LOGPIXELS: the display scale of a new session (96 for 100%), which
# Wine reads when its session starts.
set_scale() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    end_wine_session
    start_wine_session
}

# read_window UIA_TREE TITLE: the window titled TITLE as UI Automation gives
# it to Narrator, by uia_tree.exe: its client area's size, then a line for
# each of its texts; fails where UI Automation cannot read it.
read_window() (
    tree=$(wine "$1" "$2") || exit 1
    printf '%s\n' "$tree" | tr -d '\r'
)

# run_on_17_08_45: typed into Text1, which has the keyboard with today's
# date selected, and RUN pressed.
run_on_17_08_45() {
    type_text "17/08/45"
    press Tab Return
}

# The Linux path of a Windows path, whose variables Windows expands.
unix_path() {
    winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"
}

# wait_for_programs PATTERN: within 60 s no Windows program whose command
# line matches PATTERN runs (an uninstaller's copy of itself, say).
wait_for_programs() {
    for _ in $(seq 600); do
        pgrep -f "$1" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The files of the Wine prefix a program could have touched, the user's and
# the programs', without Wine's own temporary files, and without the folders
# of the user's programs: Windows' own (known folders), which the installer
# makes where they are missing and leaves for the programs after.
user_files() {
    (cd "$WINEPREFIX/drive_c" && find users ProgramData 'Program Files' -path 'users/*/Temp' -prune \
        -o -path 'users/*/AppData/Local/Programs' -o -print | LC_ALL=C sort)
}

# differences OLD NEW: diff's lines from the text OLD to the text NEW (the
# files a step left, say).
differences() (
    old=$(mktemp)
    printf '%s\n' "$1" >"$old"
    printf '%s\n' "$2" | diff "$old" - || true
    rm "$old"
)

# wait_for_file FILE: within 60 s FILE exists (an installer's last, say).
wait_for_file() {
    for _ in $(seq 600); do
        [ -f "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# screenshot WINDOW FILE: the window as it is on the screen.
screenshot() (
    import -window root "$2.full.png"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    convert "$2.full.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    rm -f "$2.full.png"
)
