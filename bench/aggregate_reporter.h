// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// The console report, keeping each benchmark's aggregates (median, p99, ...)
// so that main can set them against the targets once every run is done.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AggregateReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the report is read in logs and set against docs/performance.md.
    AggregateReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate)
                aggregates[{run.run_name.function_name, run.aggregate_name}] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // In the benchmark's time unit; empty when it was filtered out.
    std::optional<double> Aggregate(const std::string &benchmark, const std::string &aggregate) const
    {
        const auto found = aggregates.find({benchmark, aggregate});
        if (found == aggregates.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, double> aggregates;
};
