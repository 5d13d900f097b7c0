// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// Form1, the program's one window. The layout lives in form1.ui; this class
// adds the three values kept between events and the four event handlers:
// Load (run by the constructor, before the window is first shown), Timer1's
// tick, and the RUN and EXIT buttons' clicks. The reckoning itself is the
// calendar library's. The clock and the locale come from outside, so that a
// test can fix "today".

#include "localeformats.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Announcement;
class QTimer;
namespace Ui {
class Form1;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // The system clock and the user's locale.
    explicit Form1(QWidget *parent = nullptr);
    Form1(Clock clock, const QLocale &locale, QWidget *parent = nullptr);
    ~Form1() override;

    QString dateText() const { return DateText; }
    int dayWeight() const { return DayWeight; }
    int marketDayWeight() const { return MarketDayWeight; }

private:
    void Form1_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();

    void useFormFonts();
    void setUpTimers();
    void showToday(QDate today);
    void keepTicksOnTheSecond(QTime time);
    void restartTicksOnTheSecond();
    void showEntryFailure(const QString &why);

    std::unique_ptr<Ui::Form1> ui;
    const Clock now;
    const char32_t dateSeparator;
    const char32_t decimalSeparator;
    ClockFormat clockFormat;
    QTimer *const Timer1;
    QTimer *const secondAlignment;
    QDate shownToday; // the day Label7 and Label8 show
    const std::unique_ptr<Announcement> announcement;

    // Kept between events. RUN sets both weights together; before the first
    // RUN they are 0.
    QString DateText;
    int DayWeight = 0;
    int MarketDayWeight = 0;
};
