// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "asseen.h"
#include "localeformats.h"

#include <QTest>

#include <array>

class TestLocaleFormats : public QObject {
    Q_OBJECT

private slots:
    void separators_data();
    void separators();
    void dateSeparatorInEveryLocale();
    void clockFormat_data();
    void clockFormat();
};

void TestLocaleFormats::separators_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("decimalSeparator");

    // clang-format off
    QTest::newRow("slash and point")                   << "en_GB" << "/" << ".";
    QTest::newRow("dot and comma")                     << "de_DE" << "." << ",";
    QTest::newRow("dot and point")                     << "de_CH" << "." << ".";
    QTest::newRow("Arabic decimal separator")          << "fa_IR" << "/" << "\u066B";
    QTest::newRow("no single date separator: slash")   << "hu_HU" << "/" << ",";
    // C writes the month's name (Qt 6.4, 6.8) or numbers set apart by spaces (Qt 6.11).
    QTest::newRow("C locale: slash")                   << "C"     << "/" << ".";
    // clang-format on
}

void TestLocaleFormats::separators()
{
    QFETCH(QString, localeName);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, decimalSeparator);

    const QLocale locale(localeName);
    QCOMPARE(QString::fromUcs4(std::array{dateSeparatorOf(locale)}.data(), 1), dateSeparator);
    QCOMPARE(QString::fromUcs4(std::array{decimalSeparatorOf(locale)}.data(), 1), decimalSeparator);
}

// Whatever Qt's locale data holds, the date written in Label7 and Text1 is
// set apart by a mark a reader takes for a date's: one the locale's short
// date has, or "/"; never a letter, a digit or a space.
void TestLocaleFormats::dateSeparatorInEveryLocale()
{
    QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales.prepend(QLocale::c());
    for (const QLocale &locale : locales) {
        const QString separator = QString::fromUcs4(std::array{dateSeparatorOf(locale)}.data(), 1);
        const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
        const QString context = locale.name() + QStringLiteral(" (") + shortFormat + QStringLiteral("): ") + separator;
        QVERIFY2(separator.size() == 1, qPrintable(context));
        const QChar mark = separator.front();
        QVERIFY2(!mark.isLetterOrNumber() && !mark.isSpace(), qPrintable(context));
        QVERIFY2(mark == u'/' || shortFormat.contains(mark), qPrintable(context));
    }
}

// Each row lets texts of up to maxLength characters fit (-1: any length) and
// gives the clock's text at 22:58:58, as a reader sees it.
void TestLocaleFormats::clockFormat_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("zone after the time")             << "en_GB" << -1 << "22:58:58";
    QTest::newRow("12-hour clock, day period")       << "en_US" << -1 << "10:58:58 PM";
    QTest::newRow("zone before the time")            << "zh_CN" << -1 << "22:58:58";
    QTest::newRow("zone in brackets, own digits")    << "fa_IR" << -1 << "۲۲:۵۸:۵۸";
    QTest::newRow("zone after a comma")              << "sq_AL" << -1 << "10:58:58 E PASDITES";
    QTest::newRow("day period Qt does not know")     << "zh_TW" << -1 << "下午10:58:58";
    QTest::newRow("abbreviation after the time")     << "bg_BG" << -1 << "22:58:58 ч.";
    QTest::newRow("worded long form")                << "ko_KR" << -1 << "오후 10시 58분 58초";
    QTest::newRow("short form with seconds")         << "ko_KR" << 11 << "오후 10:58:58";
    QTest::newRow("worded long form, French")        << "fr_CA" << -1 << "22 h 58 min 58 s";
    QTest::newRow("worded separator gives way")      << "fr_CA" << 10 << "22:58:58";
    QTest::newRow("worded Thai long form")           << "th_TH" << 10 << "22:58:58";
    QTest::newRow("day period too long: 24 hours")   << "sq_AL" << 10 << "22:58:58";
    QTest::newRow("24 hours, own separator, digits") << "as_IN" <<  8 << "২২.৫৮.৫৮";
    QTest::newRow("nothing fits: ASCII digits")      << "ne_NP" <<  0 << "22:58:58";
    // clang-format on
}

void TestLocaleFormats::clockFormat()
{
    QFETCH(QString, localeName);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);

    const ClockFormat clock = chooseClockFormat(
        QLocale(localeName), [maxLength](const QString &text) { return maxLength < 0 || text.size() <= maxLength; });
    QCOMPARE(AsSeen(clock.text(QTime(22, 58, 58))), AsSeen(expected));
}

QTEST_APPLESS_MAIN(TestLocaleFormats)
#include "tst_localeformats.moc"
