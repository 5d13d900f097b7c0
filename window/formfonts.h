// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// The faces Qt draws the form's fonts in where it has none of the name the
// form asks for: for every program that shows Form1 (the program, its tests
// and benchmarks), called once, before any font is looked up, since Qt
// keeps each font it has found.
void substituteFormFonts();
