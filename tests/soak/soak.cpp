// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Drives one Form1 through a day of clock ticks and 100,000 RUNs, good and
// bad entries mixed, answering every message as a user would, and reports
// resident memory before and after. It asserts nothing: the figures are for
// reading, and for comparing between versions.

#include "form1.h"
#include "formfonts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

long StatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    substituteFormFonts();
    // The offscreen platform warns of every message box it cannot size by hints.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));

    QDateTime now(QDate(2026, 1, 1), QTime(0, 0));
    Form1 form([&now] { return now; }, QLocale(QLocale::English, QLocale::UnitedKingdom));
    form.show();
    auto *Text1 = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *Command1 = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *Timer1 = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    // The ticks are driven below, a simulated second each, not by real time.
    Timer1->stop();

    const QStringList badEntries{"",           "1/2/2003",   "01/01/",     "ab/cd/ef",           "01/01/-5",
                                 "32/12/9999", "01/13/9999", "１７/08/45", "17/08/45 ... and on"};
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> day(0, 40), month(0, 15), year(0, 9999);
    std::uniform_int_distribution<qsizetype> badPick(0, badEntries.size() - 1);

    constexpr int ticks = 86'400;
    constexpr int runs = 100'000;
    constexpr int warmUp = 1'000;
    long startKilobytes = 0;
    int failures = 0;
    int step = 0;

    // Each step is one event of the real event loop, so that repaints,
    // deferred deletes and the message boxes' own events run as they would
    // for a user.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (step == warmUp)
            startKilobytes = StatusKilobytes("VmRSS:");
        if (auto *box = form.findChild<QMessageBox *>(); box && box->isVisible()) {
            ++failures;
            box->done(QMessageBox::Ok);
            return;
        }
        if (step < ticks) {
            now = now.addSecs(1);
            QMetaObject::invokeMethod(Timer1, "timeout");
        }
        if (step < runs) {
            // One entry in five is one that cannot be read.
            Text1->setText(step % 5 == 4 ? badEntries[badPick(random)]
                                         : QString::asprintf("%02d/%02d/%d", day(random), month(random), year(random)));
            Command1->click();
        }
        if (++step == std::max(ticks, runs))
            QCoreApplication::quit();
    });
    driver.start(0);
    QCoreApplication::exec();

    std::printf("ticks: %d, RUNs: %d (%d answered with a message)\n", ticks, runs, failures);
    std::printf("resident memory after %d steps: %ld KiB, at the end: %ld KiB, peak: %ld KiB\n", warmUp, startKilobytes,
                StatusKilobytes("VmRSS:"), StatusKilobytes("VmHWM:"));
    std::printf("message boxes left: %lld\n", static_cast<long long>(form.findChildren<QMessageBox *>().size()));
    return 0;
}
