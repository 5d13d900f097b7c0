// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// One RUN click on a shown Form1, from the press on Command1 until Label4,
// Label5 and Label10 hold the results, on the offscreen platform. Each
// repetition is a single click, so the repetitions' median and p99 are those
// of single clicks.

#include "aggregate_reporter.h"
#include "form1.h"
#include "formfonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double TargetMicroseconds = 1000;

// Nearest rank, so that the figure is a click that was measured.
double P99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
    return sorted[rank];
}

void RunClick(benchmark::State &state, Form1 &form)
{
    auto *Command1 = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    const QList<QLabel *> results{form.findChild<QLabel *>(QStringLiteral("Label4")),
                                  form.findChild<QLabel *>(QStringLiteral("Label5")),
                                  form.findChild<QLabel *>(QStringLiteral("Label10"))};
    const auto resultsSet = [&results] {
        return std::none_of(results.begin(), results.end(), [](QLabel *label) { return label->text().isEmpty(); });
    };

    for (auto _ : state) {
        // A label given the text it already holds does nothing, so each
        // click starts from cleared labels, repainted before the clock runs.
        for (QLabel *label : results)
            label->clear();
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(Command1, Qt::LeftButton);
        const bool set = QTest::qWaitFor(resultsSet, 1000);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!set) {
            state.SkipWithError("RUN left the result labels empty");
            break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    QApplication app(argc, argv);
    substituteFormFonts();
    Form1 form([] { return QDateTime(QDate(2002, 6, 26), QTime(13, 45, 7)); },
               QLocale(QLocale::English, QLocale::UnitedKingdom));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("17/08/45"));

    benchmark::RegisterBenchmark("RunClick", [&form](benchmark::State &state) { RunClick(state, form); })
        ->Iterations(1)
        ->Repetitions(2000)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p99", P99)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    AggregateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (const auto p99 = reporter.Aggregate("RunClick", "p99")) {
        std::printf("\nOne RUN click to labels set: p99 %.1f us; target under %.0f us: %s\n", *p99, TargetMicroseconds,
                    *p99 < TargetMicroseconds ? "met" : "MISSED");
    }
}
