// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "datetext.h"

#include <algorithm>
#include <limits>

namespace calendar {

namespace {

using namespace std::chrono;

bool IsSpaceOrTab(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Unicode's White_Space property.
bool IsWhiteSpace(char32_t c)
{
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680'
           || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F'
           || c == U'\u3000';
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

std::u32string_view Trimmed(std::u32string_view text, bool (*isTrimmed)(char32_t))
{
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u32string_view FieldCharacters(std::u32string_view text, std::size_t start, std::size_t length)
{
    if (start == 0 || start > text.size())
        return {};
    return text.substr(start - 1, length);
}

// An optionally signed decimal number with an optional fraction, floored,
// and held within +-1'000'000; it fails only as Empty or NotANumber.
std::variant<int, FieldFailure> ReadNumber(std::u32string_view characters, char32_t decimalSeparator)
{
    auto rest = Trimmed(characters, IsSpaceOrTab);
    if (rest.empty())
        return FieldFailure::Empty;
    bool negative = false;
    if (rest.front() == U'+' || rest.front() == U'-') {
        negative = rest.front() == U'-';
        rest.remove_prefix(1);
    }

    // Saturates well above the 16-bit range, so that no length of digits overflows.
    constexpr int saturated = 1'000'000;
    int whole = 0;
    bool anyDigit = false;
    while (!rest.empty() && IsDigit(rest.front())) {
        whole = std::min(whole * 10 + static_cast<int>(rest.front() - U'0'), saturated);
        anyDigit = true;
        rest.remove_prefix(1);
    }
    bool fractionAboveZero = false;
    if (!rest.empty() && rest.front() == decimalSeparator) {
        rest.remove_prefix(1);
        while (!rest.empty() && IsDigit(rest.front())) {
            fractionAboveZero = fractionAboveZero || rest.front() != U'0';
            anyDigit = true;
            rest.remove_prefix(1);
        }
    }
    if (!anyDigit || !rest.empty())
        return FieldFailure::NotANumber;

    // Flooring moves a negative number with a fraction one further down: -1.5 is -2.
    return negative ? -whole - (fractionAboveZero ? 1 : 0) : whole;
}

struct FieldPlace {
    EntryField field;
    std::size_t start; // 1-based
    std::size_t length;
};
constexpr FieldPlace FieldPlaces[] = {{EntryField::Day, 1, 2}, {EntryField::Month, 4, 2}, {EntryField::Year, 7, 4}};

// Nearly every entry has plain digits in all three fields. Such an entry is
// read straight from its digits, which gives what the number reader would
// give at a fraction of its cost.
bool ReadPlainFields(std::u32string_view text, std::int16_t (&values)[3])
{
    for (std::size_t i = 0; i < 3; ++i) {
        const std::u32string_view characters = FieldCharacters(text, FieldPlaces[i].start, FieldPlaces[i].length);
        if (characters.empty())
            return false;
        int value = 0; // [0, 9999]
        for (const char32_t c : characters) {
            if (!IsDigit(c))
                return false;
            value = value * 10 + static_cast<int>(c - U'0');
        }
        values[i] = static_cast<std::int16_t>(value);
    }
    return true;
}

} // namespace

std::u32string_view TrimEntry(std::u32string_view entry)
{
    return Trimmed(entry, IsWhiteSpace);
}

std::variant<std::int16_t, FieldFailure> ReadField(std::u32string_view text, std::size_t start, std::size_t length,
                                                   char32_t decimalSeparator)
{
    const auto read = ReadNumber(FieldCharacters(text, start, length), decimalSeparator);
    if (const auto *failure = std::get_if<FieldFailure>(&read))
        return *failure;
    const int value = std::get<int>(read);
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return FieldFailure::TooLarge;
    return static_cast<std::int16_t>(value);
}

std::variant<CalendarDate, EntryFailure> ReadEntryDate(std::u32string_view text, char32_t decimalSeparator)
{
    std::int16_t values[3] = {};
    if (!ReadPlainFields(text, values)) {
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [field, start, length] = FieldPlaces[i];
            const auto characters = FieldCharacters(text, start, length);
            const auto value = ReadNumber(characters, decimalSeparator);
            if (const auto *failure = std::get_if<FieldFailure>(&value)) {
                const FailureKind kind = *failure == FieldFailure::Empty ? FailureKind::Empty : FailureKind::NotANumber;
                return EntryFailure{kind, field, std::u32string(characters)};
            }
            // Four characters at most: [-999, 9999].
            values[i] = static_cast<std::int16_t>(std::get<int>(value));
        }
    }

    for (const auto [field, start, length] : FieldPlaces) {
        const std::size_t next = start - 1 + length; // 0-based: characters 3, 6 and 11
        if (next < text.size() && IsDigit(text[next])) {
            std::size_t end = next;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
            return EntryFailure{FailureKind::TooLong, field, std::u32string(text.substr(start - 1, end - (start - 1)))};
        }
    }

    const auto [day, month, year] = values;
    if (const auto date = BuildDate(year, month, day))
        return *date;
    return EntryFailure{FailureKind::OutOfRange, EntryField::WholeDate, {}};
}

// Out of line on purpose: inlined into ReadEntryDate, GCC 12 moves the
// optional result through the stack in parts and reads it back whole, a
// store-forwarding stall that cost more than all the rest of the reading.
[[gnu::noinline]] std::optional<CalendarDate> BuildDate(std::int16_t year, std::int16_t month, std::int16_t day)
{
    // A 16-bit month reaches back at most 2731 years and a 16-bit day 90, so
    // a year past 20000 can never roll back into range; rejecting it early
    // also keeps std::chrono::year below its limit of 32767.
    if (year < 0 || year > 20'000)
        return std::nullopt;
    const int fullYear = year < 30 ? 2000 + year : year < 100 ? 1900 + year : year; // [100, 20000]

    // Month and day count on from 1 January and from the first of the month,
    // so out-of-range values roll across year and month ends.
    const year_month monthStart = std::chrono::year{fullYear} / January + months{month - 1}; // years [-2631, 22730]
    const sys_days date = sys_days{monthStart / 1} + days{day - 1};

    if (date < FirstDate || date > LastDate)
        return std::nullopt;
    return date;
}

std::u32string FormatShortDate(CalendarDate date, char32_t separator)
{
    const year_month_day civil{date};
    const auto day = static_cast<unsigned>(civil.day());                                     // [1, 31]
    const auto month = static_cast<unsigned>(civil.month());                                 // [1, 12]
    const auto yearOfCentury = static_cast<unsigned>((int(civil.year()) % 100 + 100) % 100); // [0, 99]
    const auto digit = [](unsigned n) { return static_cast<char32_t>(U'0' + n); };
    return {digit(day / 10),           digit(day % 10),          separator,
            digit(month / 10),         digit(month % 10),        separator,
            digit(yearOfCentury / 10), digit(yearOfCentury % 10)};
}

std::u32string FormatEntryDate(CalendarDate date, char32_t separator)
{
    std::u32string text = FormatShortDate(date, separator);
    const int fullYear = static_cast<int>(year_month_day{date}.year());
    if (fullYear >= 1930 && fullYear <= 2029)
        return text;
    const auto fourDigits = static_cast<unsigned>((fullYear % 10000 + 10000) % 10000); // [0, 9999]
    text.resize(6);
    for (const unsigned place : {1000U, 100U, 10U, 1U})
        text += static_cast<char32_t>(U'0' + fourDigits / place % 10);
    return text;
}

} // namespace calendar
