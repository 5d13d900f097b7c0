# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT

# Writes the page OUTPUT from PAGE with the size in bytes of PROGRAM.
file(SIZE ${PROGRAM} PROGRAM_BYTES)
configure_file(${PAGE} ${OUTPUT} @ONLY)
