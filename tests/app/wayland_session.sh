#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# Starts the real program on a private headless weston and reads its Wayland
# traffic: its window must appear as a top-level with the form's title and the
# desktop id as its app_id, by which a dock matches it to its menu entry.
#
# usage: wayland_session.sh PROGRAM DESKTOP_ID, with FORM1_CAPTION (tests/session.sh)
set -eu

program=$1
desktop_id=$2
# shellcheck source=tests/session.sh
. "$(dirname "$0")/../session.sh"
title=$(window_caption)

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=ambrelune-test
weston_pid=""
program_pid=""

stop() {
    for pid in $program_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap stop EXIT

weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$XDG_RUNTIME_DIR/weston.log"; fail "weston did not start"; }

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$XDG_RUNTIME_DIR/wayland.log" &
program_pid=$!

# Prints the app_id and title of each top-level whose surface has been given a
# buffer after the compositor's first configure was acknowledged: a shown
# window. libwayland's log names an object interface@id, and interface#id since
# its version 1.23: read as the former.
shown_toplevels() {
    sed -E 's/([a-z0-9_]+)#([0-9]+)/\1@\2/g' "$XDG_RUNTIME_DIR/wayland.log" | awk '
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), ids, /@|[,)]/)
            surface_of["xdg_surface@" ids[2]] = "wl_surface@" ids[4]
        }
        match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), ids, /\.|\(new id |\)/)
            toplevel_surface[ids[3]] = surface_of[ids[1]]
            xdg_surface_of[ids[3]] = ids[1]
        }
        match($0, /xdg_toplevel@[0-9]+\.set_(app_id|title)\(".*"\)$/) {
            call = substr($0, RSTART, RLENGTH)
            toplevel = substr(call, 1, index(call, ".") - 1)
            value = substr(call, index(call, "(\"") + 2)
            value = substr(value, 1, length(value) - 2)
            if (call ~ /set_app_id/) app_id[toplevel] = value; else title[toplevel] = value
        }
        match($0, /xdg_surface@[0-9]+\.ack_configure\(/) {
            acked[substr($0, RSTART, RLENGTH - length(".ack_configure("))] = 1
        }
        match($0, /wl_surface@[0-9]+\.attach\(wl_buffer@/) {
            attached = substr($0, RSTART, index(substr($0, RSTART), ".") - 1)
            for (toplevel in toplevel_surface)
                if (toplevel_surface[toplevel] == attached && acked[xdg_surface_of[toplevel]])
                    shown[toplevel] = 1
        }
        END { for (toplevel in shown) print app_id[toplevel] "\t" title[toplevel] }
    '
}

shown=""
for _ in $(seq 200); do
    shown=$(shown_toplevels)
    [ -n "$shown" ] && break
    kill -0 "$program_pid" 2>/dev/null || { tail -n 20 "$XDG_RUNTIME_DIR/wayland.log"; fail "the program ended"; }
    sleep 0.1
done
[ -n "$shown" ] || { tail -n 40 "$XDG_RUNTIME_DIR/wayland.log"; fail "no window appeared"; }
[ "$shown" = "$desktop_id	$title" ] \
    || fail "expected one window with app_id \"$desktop_id\" and title \"$title\", got: $shown"
echo "PASS: the window appears on Wayland with app_id $desktop_id"
