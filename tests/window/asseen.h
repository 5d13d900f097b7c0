// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A clock's text as a reader sees it, for comparing it with what the test
// expects: every kind of space as one, and letters in one case. Qt 6.8's locale
// data (CLDR 42 and later) puts a narrow no-break space before a day period
// where Qt 6.4's has a space, and Qt 6.8 writes the day period in the locale's
// own case ("e pasdites") where Qt 6.4 wrote it in capitals.
inline QString AsSeen(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Separator_Space)
            c = u' ';
    }
    return text.toCaseFolded();
}
