// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the entry reader the way Form1 does (the box's
// text as code points, trimmed with TrimEntry) and checks what must hold for
// every entry: TrimEntry cuts what Qt's own trimming of a text cuts; the
// entry is a date from 1 January 100 to 31 December 9999 or one of the three
// failures; it is what BuildDate makes of its three fields, each read on its
// own, so that the reader's short way for plain digits agrees with the full
// one; and a date written as short text reads back as the same day.
//
// Input: the first byte picks the locale's decimal separator ("," for a
// comma, anything else a point); the rest is the entry, as UTF-8.

#include "datetext.h"
#include "daytables.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

std::size_t FieldLength(calendar::EntryField field)
{
    return field == calendar::EntryField::Year ? 4 : 2;
}

void CheckDate(calendar::CalendarDate date, char32_t decimalSeparator)
{
    Require(date >= calendar::FirstDate && date <= calendar::LastDate, "a date outside the years 100 to 9999");

    const int neton = calendar::JavaneseDay(calendar::DaysSinceEpoch(date)).neton;
    Require(neton >= 7 && neton <= 18, "a neton outside 7 to 18");

    const auto read = calendar::ReadEntryDate(calendar::FormatShortDate(date, U'/'), decimalSeparator);
    const auto *again = std::get_if<calendar::CalendarDate>(&read);
    Require(again != nullptr, "a short date text that does not read back");
    const std::chrono::year_month_day typed{date};
    const std::chrono::year_month_day readBack{*again};
    const int y = static_cast<int>(typed.year());
    const int readBackYear = static_cast<int>(readBack.year());
    Require(readBack.month() == typed.month() && readBack.day() == typed.day(), "read back as another day");
    Require(readBackYear >= 1930 && readBackYear <= 2029 && (readBackYear - y) % 100 == 0,
            "read back outside 1930 to 2029 or in another year of the century");
}

void CheckFailure(const calendar::EntryFailure &failure, std::u32string_view entry)
{
    using calendar::EntryField;
    using calendar::FailureKind;
    const bool wholeDate = failure.field == EntryField::WholeDate;
    Require(wholeDate == (failure.kind == FailureKind::OutOfRange), "a failure blamed on the wrong part");
    if (wholeDate) {
        Require(failure.fieldText.empty(), "field text for the whole date");
        return;
    }
    Require(failure.kind == FailureKind::NotANumber || failure.kind == FailureKind::TooLarge, "an unknown failure");
    const std::size_t start = failure.field == EntryField::Day ? 0 : failure.field == EntryField::Month ? 3 : 6;
    const auto expected
        = start < entry.size() ? entry.substr(start, FieldLength(failure.field)) : std::u32string_view{};
    Require(failure.fieldText == expected, "field text from another place than the field's");
}

void CheckAgainstFields(const std::variant<calendar::CalendarDate, calendar::EntryFailure> &read,
                        std::u32string_view entry, char32_t decimalSeparator)
{
    const auto day = calendar::ReadField(entry, 1, 2, decimalSeparator);
    const auto month = calendar::ReadField(entry, 4, 2, decimalSeparator);
    const auto year = calendar::ReadField(entry, 7, 4, decimalSeparator);
    const auto *failure = std::get_if<calendar::EntryFailure>(&read);
    for (const auto &[field, value] :
         {std::pair{calendar::EntryField::Day, day}, std::pair{calendar::EntryField::Month, month},
          std::pair{calendar::EntryField::Year, year}}) {
        if (const auto *kind = std::get_if<calendar::FailureKind>(&value)) {
            Require(failure && failure->field == field && failure->kind == *kind, "another failure than the field's");
            return;
        }
    }
    const auto built
        = calendar::BuildDate(std::get<std::int16_t>(year), std::get<std::int16_t>(month), std::get<std::int16_t>(day));
    const auto *date = std::get_if<calendar::CalendarDate>(&read);
    Require(built ? date && *date == *built : failure && failure->kind == calendar::FailureKind::OutOfRange,
            "another date than BuildDate makes of the fields");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char32_t decimalSeparator = data[0] == ',' ? U',' : U'.';
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const std::u32string text = typed.toStdU32String();
    const std::u32string_view entry = calendar::TrimEntry(text);
    Require(QString::fromStdU32String(std::u32string(entry)) == typed.trimmed(),
            "trimmed otherwise than the text box trims");

    const auto read = calendar::ReadEntryDate(entry, decimalSeparator);
    if (const auto *date = std::get_if<calendar::CalendarDate>(&read))
        CheckDate(*date, decimalSeparator);
    else
        CheckFailure(std::get<calendar::EntryFailure>(read), entry);
    CheckAgainstFields(read, entry, decimalSeparator);
    return 0;
}
