# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
# The window's caption (windowTitle), read from window/form1.ui: the one
# reader of it for the tests, which find and check the window by it.
# Included, it sets FORM1_CAPTION, which tests/CMakeLists.txt hands to the
# tests in their environment. Run as `cmake -P tests/caption.cmake`, it
# prints it, for what runs tests outside CTest: debian/tests, the Wine
# sessions and the page's tests.
set(FORM1 ${CMAKE_CURRENT_LIST_DIR}/../window/form1.ui)
file(STRINGS ${FORM1} FORM1_CAPTION REGEX "<property name=\"windowTitle\">")
string(REGEX REPLACE ".*<property name=\"windowTitle\"><string[^>]*>(.*)</string></property>.*" "\\1"
    FORM1_CAPTION "${FORM1_CAPTION}")
if(FORM1_CAPTION STREQUAL "" OR FORM1_CAPTION MATCHES "<")
    message(FATAL_ERROR "window/form1.ui gives the window no caption")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${FORM1_CAPTION}")
endif()
