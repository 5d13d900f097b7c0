// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// The one number everything rests on.
//
// A date is a day of the proleptic Gregorian calendar, from 1 January 100 to
// 31 December 9999. Its DayCount is the whole days from the epoch, 1 January
// 1900 (DayCount 0, a Monday and the market day Pahing): negative before it.
//
// Example: DaysSinceEpoch of 17 August 1945 is 16664.

#include <chrono>
#include <cstdint>

namespace calendar {

// A day as a count of days on the system clock's calendar, so that the
// difference of two dates is whole days with no conversion on the way.
using CalendarDate = std::chrono::sys_days;
using DayCount = std::int32_t;

inline constexpr CalendarDate Epoch{std::chrono::year{1900} / std::chrono::January / 1};
inline constexpr CalendarDate FirstDate{std::chrono::year{100} / std::chrono::January / 1};
inline constexpr CalendarDate LastDate{std::chrono::year{9999} / std::chrono::December / 31};

// [-657436, 2958463] over the years 100 to 9999.
constexpr DayCount DaysSinceEpoch(CalendarDate date)
{
    return static_cast<DayCount>((date - Epoch).count());
}

} // namespace calendar
