// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the entry reader the way Form1 does (the box's
// text as code points, trimmed with TrimEntry) and checks what must hold for
// every entry: TrimEntry cuts what Qt's own trimming of a text cuts; the
// entry is a date from 1 January 100 to 31 December 9999 or one of the four
// failures; it is what BuildDate makes of its three fields, each read on its
// own, unless a digit stands at character 3, 6 or 11, after a field where a
// separator or the entry's end belongs, so that the reader's short way for
// plain digits agrees with the full one; and a date written as short text
// reads back as the same day.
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

struct FieldPlace {
    calendar::EntryField field;
    std::size_t start; // 0-based
    std::size_t length;
};
constexpr FieldPlace FieldPlaces[]
    = {{calendar::EntryField::Day, 0, 2}, {calendar::EntryField::Month, 3, 2}, {calendar::EntryField::Year, 6, 4}};

FieldPlace PlaceOf(calendar::EntryField field)
{
    return field == calendar::EntryField::Day     ? FieldPlaces[0]
           : field == calendar::EntryField::Month ? FieldPlaces[1]
                                                  : FieldPlaces[2];
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The character right after the field's place, where a separator or the
// entry's end belongs, is a digit.
bool RunsOn(std::u32string_view entry, const FieldPlace &place)
{
    const std::size_t next = place.start + place.length;
    return next < entry.size() && IsDigit(entry[next]);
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
    const FieldPlace place = PlaceOf(failure.field);
    if (failure.kind == FailureKind::TooLong) {
        // The field's characters and the digits that run on after them.
        Require(RunsOn(entry, place), "too long without a digit after the field");
        std::size_t end = place.start + place.length;
        while (end < entry.size() && IsDigit(entry[end]))
            ++end;
        Require(failure.fieldText == entry.substr(place.start, end - place.start), "another text for a field too long");
        return;
    }
    Require(failure.kind == FailureKind::Empty || failure.kind == FailureKind::NotANumber, "an unknown failure");
    const auto fieldCharacters
        = place.start < entry.size() ? entry.substr(place.start, place.length) : std::u32string_view{};
    Require(failure.fieldText == fieldCharacters, "field text from another place than the field's");
}

void CheckAgainstFields(const std::variant<calendar::CalendarDate, calendar::EntryFailure> &read,
                        std::u32string_view entry, char32_t decimalSeparator)
{
    using calendar::FailureKind;
    using calendar::FieldFailure;
    const auto *failure = std::get_if<calendar::EntryFailure>(&read);
    std::int16_t values[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value
            = calendar::ReadField(entry, FieldPlaces[i].start + 1, FieldPlaces[i].length, decimalSeparator);
        if (const auto *fieldFailure = std::get_if<FieldFailure>(&value)) {
            Require(*fieldFailure != FieldFailure::TooLarge, "an entry's field of four characters too large");
            const auto kind = *fieldFailure == FieldFailure::Empty ? FailureKind::Empty : FailureKind::NotANumber;
            Require(failure && failure->field == FieldPlaces[i].field && failure->kind == kind,
                    "another failure than the field's");
            return;
        }
        values[i] = std::get<std::int16_t>(value);
    }
    for (const FieldPlace &place : FieldPlaces) {
        if (RunsOn(entry, place)) {
            Require(failure && failure->field == place.field && failure->kind == FailureKind::TooLong,
                    "a digit after a field where a separator or the end belongs, not refused");
            return;
        }
    }
    const auto [day, month, year] = values;
    const auto built = calendar::BuildDate(year, month, day);
    const auto *date = std::get_if<calendar::CalendarDate>(&read);
    Require(built ? date && *date == *built : failure && failure->kind == FailureKind::OutOfRange,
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
