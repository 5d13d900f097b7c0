# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT

# Wraps wasm2js's output IN, the module as JavaScript that declares
# instantiate(), into OUT: a classic script that sets reckoningInJavaScript
# to the module's exports and declares nothing else.
#
#     cmake -DIN=reckoning.wasm2js.js -DOUT=site/reckoning.wasm.js -P script-reckoning.cmake
file(READ "${IN}" module)
file(WRITE "${OUT}" "// Written by wasm2js from reckoning.wasm.\nvar reckoningInJavaScript = (() => {\n${module}\nreturn instantiate({});\n})();\n")
