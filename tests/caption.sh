# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The window's caption, as the form gives it, in $caption: the tests find the
# window by it. Sourced by a test two folders below the tree's top.
caption=$(sed -n 's|.*<property name="windowTitle"><string[^>]*>\(.*\)</string></property>.*|\1|p' \
    "$(dirname "$0")/../../window/form1.ui")
[ -n "$caption" ] || { echo "window/form1.ui gives the window no caption" >&2; exit 1; }
