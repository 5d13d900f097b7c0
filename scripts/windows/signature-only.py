# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""Checks that signing PROGRAM, which gave SIGNED, added the signature and
nothing else: SIGNED's header checksum is right, and SIGNED with its
signature removed (UNSIGNED, by osslsigncode remove-signature) is PROGRAM
but for that checksum, which signing sets, and the zeros that pad it to the
8 bytes that a signature's start is aligned to.

usage: python3 scripts/windows/signature-only.py PROGRAM SIGNED UNSIGNED
"""
import sys

import pefile

program_path, signed_path, unsigned_path = sys.argv[1:]
program = open(program_path, "rb").read()
if not pefile.PE(signed_path).verify_checksum():
    sys.exit(f"{signed_path}: the header's checksum is wrong")
unsigned = pefile.PE(unsigned_path)
unsigned.OPTIONAL_HEADER.CheckSum = pefile.PE(data=program).OPTIONAL_HEADER.CheckSum
unsigned = unsigned.write()
if unsigned[:len(program)] != program or unsigned[len(program):].strip(b"\0"):
    sys.exit(f"{signed_path}: signing changed more than the signature")
