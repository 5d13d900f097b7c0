// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// Date text: reading the entry, writing a date.
//
// An entry has the shape "dd/mm/yy" and is read by character (code point)
// position: the day from characters 1-2, the month from 4-5, the year from
// 7-10. What stands at characters 3 and 6 and after 10 is not read as part of
// a field, so "26/06/02", "26-06-02" and "26.06.02" are one date. Each field
// is an optionally signed decimal number with spaces around it, and may carry
// a fraction after the locale's decimal separator; it is cut down to the
// whole number not above it.
//
// Fields out of place: a digit at character 3 or 6, or right after the year
// at character 11, means that a field is wider than its place ("1.5.2003",
// "17 8 45", "17. 8. 1945"), and every field after it has moved. Read by
// position, such an entry would give another date; it is refused instead.
// The rule speaks only once all three fields read as numbers, so a field
// that is not a number is reported as that ("1/2/2003": the day "1/").
//
// Who trims what: the caller cuts the white space off both ends of the
// entry with TrimEntry, and keeps and reads what is left; the reader then
// allows spaces and tabs around each field's number, and nothing else, so
// that a no-break space inside the entry is not taken for a space.
//
// BuildDate then places the date:
//   - a year of 0 to 29 is 2000 to 2029, 30 to 99 is 1930 to 1999, 100 or
//     more is the year itself. The window applies to the number, not the
//     digits typed: "0045" is 1945. A year below 0 is out of range.
//   - months roll over year ends: month 13 is January of the next year,
//     month 0 December of the year before.
//   - days roll over month ends: day 0 is the last day of the month before,
//     31/02/02 is 3 March 2002.
//   - the result must lie in the years 100 to 9999.
//
// Failures are values for the caller to look at, never exceptions. The
// first one found is given: a field that is empty or not a number, then a
// field out of place, then a date out of range; day before month before year.
//
// Example: ReadEntryDate(U"17/08/45", U'.') is 17 August 1945, and
// DaysSinceEpoch of that date is 16664.

#include "daycount.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace calendar {

// Why a field of any length is not read as a 16-bit number.
enum class FieldFailure {
    Empty,      // no characters, or only spaces and tabs
    NotANumber, // its characters are not a number
    TooLarge,   // its value lies outside -32768..32767
};

// Why an entry is not read as a date. The entry's fields hold at most four
// characters, so no field of it is too large for 16 bits.
enum class FailureKind {
    Empty,      // the field has no characters, or only spaces and tabs
    NotANumber, // the field's characters are not a number
    TooLong,    // a digit follows the field where a separator or the entry's end belongs
    OutOfRange, // the date falls outside the years 100 to 9999
};

enum class EntryField { Day, Month, Year, WholeDate };

struct EntryFailure {
    FailureKind kind;
    EntryField field; // WholeDate for OutOfRange
    // The characters read for the field; for TooLong, from the field's start
    // to the end of the digits that run on after it ("1.5" of "1.5.2003");
    // empty for WholeDate.
    std::u32string fieldText;

    friend bool operator==(const EntryFailure &, const EntryFailure &) = default;
};

// The entry without the white space at its ends: every character that
// Unicode counts as white space, line and paragraph separators included, as
// a text box's own trimming sees it.
std::u32string_view TrimEntry(std::u32string_view entry);

// Reads at most `length` characters from the 1-based position `start`:
// fewer where the text ends, none where `start` lies past its end.
std::variant<std::int16_t, FieldFailure> ReadField(std::u32string_view text, std::size_t start, std::size_t length,
                                                   char32_t decimalSeparator);

// Reads the text as given: trimmed by the caller with TrimEntry.
std::variant<CalendarDate, EntryFailure> ReadEntryDate(std::u32string_view text, char32_t decimalSeparator);

// Empty when the date falls outside the years 100 to 9999.
std::optional<CalendarDate> BuildDate(std::int16_t year, std::int16_t month, std::int16_t day);

// "dd/mm/yy" with the given separator: two-digit day and month with leading
// zeros and the last two digits of the year. ReadEntryDate reads it back as
// the same day with its year moved into 1930 to 2029.
std::u32string FormatShortDate(CalendarDate date, char32_t separator);

// A date as an entry that ReadEntryDate reads back as that very day: the
// short date where its two digits read back as the same year (1930 to 2029),
// otherwise the year's four digits in their place, "01/01/2030". For the
// years 100 to 9999.
std::u32string FormatEntryDate(CalendarDate date, char32_t separator);

} // namespace calendar
