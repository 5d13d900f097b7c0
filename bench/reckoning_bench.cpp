// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The reckoning behind one RUN, from entry text to weekday row, market-day
// row and neton, against the least work that can give the same answer for a
// dd/mm/yyyy text: three from_chars on fixed places, one conversion to a day
// count, two table rows. Both walk the same thousand dates, 73 days apart
// from 1900 to 2099, so that neither is timed on one branch-predicted entry.

#include "aggregate_reporter.h"
#include "datetext.h"
#include "daytables.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace std::chrono;

// Upper limit on the median time of Reckoning divided by that of ReckoningFloor; a ratio of
// exactly 2.0 still counts as met.
constexpr double Target = 2.0;

calendar::DayAnswer ByTheCalendar(std::u32string_view entry)
{
    // The separator matters only for a field that isn't plain digits, so these entries never use
    // it. std::get throws if the entry was refused, so each entry must be a date that
    // ReadEntryDate accepts.
    const auto read = calendar::ReadEntryDate(entry, U'.');
    return calendar::JavaneseDay(calendar::DaysSinceEpoch(std::get<calendar::CalendarDate>(read)));
}

// Does no bounds check: the caller must pass a text that reaches start + length. Without a leading
// digit the value stays 0.
int FixedField(std::string_view entry, std::size_t start, std::size_t length)
{
    int value = 0;
    std::from_chars(entry.data() + start, entry.data() + start + length, value);
    return value;
}

calendar::DayAnswer Floor(std::string_view entry)
{
    // In 17/08/1945 the day starts at 0, the month at 3 and the year at 6.
    const year_month_day date{year{FixedField(entry, 6, 4)}, month{static_cast<unsigned>(FixedField(entry, 3, 2))},
                              day{static_cast<unsigned>(FixedField(entry, 0, 2))}};
    return calendar::JavaneseDay(static_cast<calendar::DayCount>((sys_days{date} - sys_days{calendar::Epoch}).count()));
}

// The same dates in the same order in both, so one index gives the same date in either width.
struct Entries {
    std::vector<std::string> narrow;
    std::vector<std::u32string> wide;
};

const Entries &TheEntries()
{
    // Built on the first call, which SameAnswers makes before any benchmark runs, so the building
    // is never timed.
    static const Entries entries = [] {
        Entries made;
        for (int i = 0; i < 1000; ++i) {
            // The last date is 73 * 999 = 72927 days after Epoch, a little under 200 years.
            const year_month_day date{sys_days{calendar::Epoch} + days{73 * i}};
            char text[16];
            std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                          static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
            made.narrow.emplace_back(text);
            made.wide.emplace_back(made.narrow.back().begin(), made.narrow.back().end());
        }
        return made;
    }();
    return entries;
}

bool SameAnswers()
{
    const Entries &entries = TheEntries();
    for (std::size_t i = 0; i < entries.narrow.size(); ++i)
        if (ByTheCalendar(entries.wide[i]) != Floor(entries.narrow[i])) {
            std::fprintf(stderr, "reckoning_bench: the floor differs on %s\n", entries.narrow[i].c_str());
            return false;
        }
    return true;
}

// Reckon is a template argument, so the compiler can inline it and no call through a pointer is
// timed.
template <auto Reckon, typename Entry>
void Walk(benchmark::State &state, const std::vector<Entry> &entries)
{
    std::size_t i = 0;
    for (auto _ : state) {
        calendar::DayAnswer answer = Reckon(entries[i]);
        // Without this the compiler could drop the reckoning, as nothing reads the answer.
        benchmark::DoNotOptimize(answer);
        if (++i == entries.size())
            i = 0;
    }
}

void Reckoning(benchmark::State &state)
{
    Walk<ByTheCalendar>(state, TheEntries().wide);
}

void ReckoningFloor(benchmark::State &state)
{
    Walk<Floor>(state, TheEntries().narrow);
}

// main looks the medians up by these function names, without the suffixes that the settings add to
// the printed name.
BENCHMARK(Reckoning)->MinTime(0.1)->Repetitions(20)->ReportAggregatesOnly(true);
BENCHMARK(ReckoningFloor)->MinTime(0.1)->Repetitions(20)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (!SameAnswers())
        return 1;

    AggregateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto reckoning = reporter.Aggregate("Reckoning", "median");
    const auto floor = reporter.Aggregate("ReckoningFloor", "median");
    // A benchmark filter can leave either one out, and then there is no ratio to print.
    if (reckoning && floor) {
        const double ratio = *reckoning / *floor;
        std::printf("\nReckoning per entry: %.1f ns, floor %.1f ns, ratio %.2fx (medians); target at most %.0fx: %s\n",
                    *reckoning, *floor, ratio, Target, ratio <= Target ? "met" : "MISSED");
    }
}
