// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// Day tables and neton.
//
// A DayCount names its weekday by its remainder modulo 7 and its day of the
// five-day market week by its remainder modulo 5. Row 0 of every table is
// the epoch, 1 January 1900: Monday, "Senin", "Pahing". Remainders are
// floored, so days before the epoch get their true rows too: DayCount -1,
// 31 December 1899, is Sunday, "Minggu", "Legi".
//
// The neton is the sum of a weekday weight and a market-day weight, from 7
// (Selasa with Wage) to 18 (Sabtu with Pahing).
//
// Example: JavaneseDay(16664), 17 August 1945, is "Jum'at" (6), "Legi" (5),
// neton 11.

#include "daycount.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace calendar {

struct DayRow {
    std::string_view name;
    int weight;

    friend bool operator==(const DayRow &, const DayRow &) = default;
};

inline constexpr std::array<DayRow, 7> JavaneseWeekdays{{
    {"Senin", 4},
    {"Selasa", 3},
    {"Rabu", 7},
    {"Kamis", 8},
    {"Jum'at", 6},
    {"Sabtu", 9},
    {"Minggu", 5},
}};

// In the order of the cycle: each day's market day is the next row of the
// day before, and "Legi" is followed by "Pahing".
inline constexpr std::array<DayRow, 5> MarketDays{{
    {"Pahing", 9},
    {"Pon", 7},
    {"Wage", 4},
    {"Kliwon", 8},
    {"Legi", 5},
}};

inline constexpr std::array<std::string_view, 7> EnglishWeekdays{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};

namespace detail {
template <std::size_t CycleLength>
constexpr std::size_t RowOf(DayCount count)
{
    constexpr auto length = static_cast<DayCount>(CycleLength);
    return static_cast<std::size_t>((count % length + length) % length); // [0, CycleLength)
}
} // namespace detail

constexpr DayRow JavaneseWeekday(DayCount count)
{
    return JavaneseWeekdays[detail::RowOf<JavaneseWeekdays.size()>(count)];
}

constexpr DayRow MarketDay(DayCount count)
{
    return MarketDays[detail::RowOf<MarketDays.size()>(count)];
}

constexpr std::string_view EnglishWeekday(DayCount count)
{
    return EnglishWeekdays[detail::RowOf<EnglishWeekdays.size()>(count)];
}

constexpr int Neton(int dayWeight, int marketDayWeight)
{
    return dayWeight + marketDayWeight;
}

// The answer for one day: what RUN shows.
struct DayAnswer {
    DayRow weekday;
    DayRow marketDay;
    int neton;

    friend bool operator==(const DayAnswer &, const DayAnswer &) = default;
};

constexpr DayAnswer JavaneseDay(DayCount count)
{
    const DayRow weekday = JavaneseWeekday(count);
    const DayRow marketDay = MarketDay(count);
    return {weekday, marketDay, Neton(weekday.weight, marketDay.weight)};
}

} // namespace calendar
