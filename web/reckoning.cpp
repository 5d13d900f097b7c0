// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page's binding to the reckoning: the few C functions that the page's
// events call, over the calendar library, compiled by emscripten into
// reckoning.wasm with no glue code (web/reckoning.js loads it).
//
// Texts cross as UTF-32 code points in the module's memory. The page writes
// the entry into EntryBuffer, calls ReadEntry, and reads each text the
// module wrote through TextStart and TextLength. FailureKind and
// FailureField give calendar::FailureKind and calendar::EntryField as their
// enumerators' values.
//
//     EntryBuffer(8) <- "17/08/45"; ReadEntry(U'.') == Outcome::Date;
//     Text(Weekday) == "Jum'at", Text(MarketDay) == "Legi", Neton() == 11

#include "datetext.h"
#include "daytables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

enum class Outcome : std::int32_t { Date, NothingTyped, Failure };

enum Text : std::int32_t {
    DateText,     // the entry without the white space at its ends
    Weekday,      // of the entry's date, its Javanese name
    MarketDay,    // of the entry's date
    FieldText,    // of a failure: the characters read for the field
    TodayEntry,   // today as an entry that reads back as today
    TodayShort,   // today as dd/mm/yy
    TodayWeekday, // today's weekday in English
    TextCount
};

std::u32string entry;
std::array<std::u32string, TextCount> texts;
calendar::EntryFailure failure;
calendar::DayAnswer answer{};

// The tables' names are ASCII.
std::u32string Widened(std::string_view name)
{
    return {name.begin(), name.end()};
}

} // namespace

extern "C" {

[[clang::export_name("EntryBuffer")]] char32_t *EntryBuffer(std::uint32_t length)
{
    entry.assign(length, U' ');
    return entry.data();
}

[[clang::export_name("ReadEntry")]] Outcome ReadEntry(char32_t decimalSeparator)
{
    const std::u32string_view trimmed = calendar::TrimEntry(entry);
    texts[DateText] = trimmed;
    if (trimmed.empty())
        return Outcome::NothingTyped;
    const auto read = calendar::ReadEntryDate(trimmed, decimalSeparator);
    if (const auto *failed = std::get_if<calendar::EntryFailure>(&read)) {
        failure = *failed;
        texts[FieldText] = failure.fieldText;
        return Outcome::Failure;
    }
    answer = calendar::JavaneseDay(calendar::DaysSinceEpoch(std::get<calendar::CalendarDate>(read)));
    texts[Weekday] = Widened(answer.weekday.name);
    texts[MarketDay] = Widened(answer.marketDay.name);
    return Outcome::Date;
}

[[clang::export_name("WeekdayWeight")]] std::int32_t WeekdayWeight()
{
    return answer.weekday.weight;
}

[[clang::export_name("MarketDayWeight")]] std::int32_t MarketDayWeight()
{
    return answer.marketDay.weight;
}

[[clang::export_name("Neton")]] std::int32_t Neton()
{
    return answer.neton;
}

[[clang::export_name("FailureKind")]] calendar::FailureKind FailureKind()
{
    return failure.kind;
}

[[clang::export_name("FailureField")]] calendar::EntryField FailureField()
{
    return failure.field;
}

// month in [1, 12], day in [1, 31], as the browser's clock gives them.
[[clang::export_name("Today")]] void Today(std::int32_t year, std::uint32_t month, std::uint32_t day,
                                           char32_t dateSeparator)
{
    const calendar::CalendarDate today{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    texts[TodayEntry] = calendar::FormatEntryDate(today, dateSeparator);
    texts[TodayShort] = calendar::FormatShortDate(today, dateSeparator);
    texts[TodayWeekday] = Widened(calendar::EnglishWeekday(calendar::DaysSinceEpoch(today)));
}

[[clang::export_name("TextStart")]] const char32_t *TextStart(Text text)
{
    return texts[text].data();
}

[[clang::export_name("TextLength")]] std::uint32_t TextLength(Text text)
{
    return static_cast<std::uint32_t>(texts[text].size());
}

} // extern "C"
