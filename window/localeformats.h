// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// What the window takes from the user's locale: the separator of the short
// dates it writes, the decimal separator of the numbers it reads, and how its
// clock writes the time of day.

#include <QLocale>
#include <QString>
#include <QTime>

#include <functional>

// The character between the first two fields of the locale's short date
// format where both are numeric ("/" in d/M/yy, "." in dd.MM.yy), or "/"
// where there is none, as in "y. MM. dd.", "d MMM yyyy" or "d MM yyyy".
// Letters, digits and spaces never separate, so a date written with it
// always reads back, and reads as a date.
char32_t dateSeparatorOf(const QLocale &locale);

// The locale's decimal separator where it is one character, otherwise ".".
char32_t decimalSeparatorOf(const QLocale &locale);

// Hours, minutes and seconds in the locale's order, digits and day-period
// words, without the time-zone name that the locale's long format carries.
struct ClockFormat {
    QLocale locale;
    QString format; // as QLocale::toString(QTime, QString) reads it

    QString text(QTime time) const { return locale.toString(time, format); }
};

// The first of these whose texts at 10:58:58 and 22:58:58, the widest of a
// day, both `fits`: the locale's long time format; its short format with
// seconds; the 24-hour clock with the locale's digits; the 24-hour clock with
// ASCII digits, for a system without a font for the locale's own. The last is
// taken when none fits.
ClockFormat chooseClockFormat(const QLocale &locale, const std::function<bool(const QString &text)> &fits);
