# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT

# The version a step up from the one project() sets, for the newer installer
# of the upgrade tests: scripts/windows/build-and-test-installer configures
# that build with -DCMAKE_PROJECT_Ambrelune_INCLUDE=this file, which CMake
# includes as the last step of project(Ambrelune ...).
math(EXPR PROJECT_VERSION_PATCH "${PROJECT_VERSION_PATCH} + 1")
set(PROJECT_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
