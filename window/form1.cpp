// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "form1.h"
#include "ui_form1.h"

#include "announcement.h"

#include "datetext.h"
#include "daytables.h"
#include "localeformats.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace {

// Characters that show as nothing, or as a plain space, in a message.
bool isHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

// The field's text with each hidden character named by its code point, so
// that a warning about "‹U+200F›1" shows why a "1" is not read as a number.
QString shownWithHiddenCharacters(const std::u32string &text)
{
    QString shown;
    for (const char32_t c : text) {
        if (isHidden(c))
            shown += u'‹' + QStringLiteral("U+") + QString::number(c, 16).toUpper().rightJustified(4, u'0') + u'›';
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

// Whole sentences, one for each field and each way it can fail, so that each
// language words and orders them as it needs. "%1" is the field as typed.
struct FailureSentence {
    calendar::FailureKind kind;
    calendar::EntryField field;
    const char *text;
};

constexpr std::array failureSentences{
    //: Warning after RUN when the entry has no day (its characters 1 and 2 are missing or spaces)
    FailureSentence{calendar::FailureKind::Empty, calendar::EntryField::Day,
                    QT_TRANSLATE_NOOP("Form1", "The day field is empty.")},
    //: Warning after RUN when the entry has no month (its characters 4 and 5 are missing or spaces)
    FailureSentence{calendar::FailureKind::Empty, calendar::EntryField::Month,
                    QT_TRANSLATE_NOOP("Form1", "The month field is empty.")},
    //: Warning after RUN when the entry has no year (its characters 7 to 10 are missing or spaces)
    FailureSentence{calendar::FailureKind::Empty, calendar::EntryField::Year,
                    QT_TRANSLATE_NOOP("Form1", "The year field is empty.")},
    //: Warning after RUN: the entry's day (its characters 1 and 2, quoted) is not a number
    FailureSentence{calendar::FailureKind::NotANumber, calendar::EntryField::Day,
                    QT_TRANSLATE_NOOP("Form1", "The day field \"%1\" is not a number.")},
    //: Warning after RUN: the entry's month (its characters 4 and 5, quoted) is not a number
    FailureSentence{calendar::FailureKind::NotANumber, calendar::EntryField::Month,
                    QT_TRANSLATE_NOOP("Form1", "The month field \"%1\" is not a number.")},
    //: Warning after RUN: the entry's year (its characters 7 to 10, quoted) is not a number
    FailureSentence{calendar::FailureKind::NotANumber, calendar::EntryField::Year,
                    QT_TRANSLATE_NOOP("Form1", "The year field \"%1\" is not a number.")},
    //: Warning after RUN: a digit stands at the entry's character 3, where the separator after the day
    //: belongs, as in 1.5.2003. Quoted: the day and the digits that run on after it ("1.5").
    FailureSentence{calendar::FailureKind::TooLong, calendar::EntryField::Day,
                    QT_TRANSLATE_NOOP("Form1", "The day field \"%1\" is longer than two characters.")},
    //: Warning after RUN: a digit stands at the entry's character 6, where the separator after the month
    //: belongs, as in 17/8/2003. Quoted: the month and the digits that run on after it ("8/2003").
    FailureSentence{calendar::FailureKind::TooLong, calendar::EntryField::Month,
                    QT_TRANSLATE_NOOP("Form1", "The month field \"%1\" is longer than two characters.")},
    //: Warning after RUN: a digit stands at the entry's character 11, right after the year's four characters,
    //: as in "17. 8. 1945". Quoted: the year and the digits that run on after it (" 1945").
    FailureSentence{calendar::FailureKind::TooLong, calendar::EntryField::Year,
                    QT_TRANSLATE_NOOP("Form1", "The year field \"%1\" is longer than four characters.")},
    //: Warning after RUN: the entry is a date, but one the program cannot reckon
    FailureSentence{calendar::FailureKind::OutOfRange, calendar::EntryField::WholeDate,
                    QT_TRANSLATE_NOOP("Form1", "The date falls outside the years 100 to 9999.")},
};

// The reader gives each kind of failure with the fields of its row; a date
// out of range is one whatever its field.
QString describe(const calendar::EntryFailure &failure)
{
    const auto *sentence = std::ranges::find_if(failureSentences, [&failure](const FailureSentence &row) {
        return row.kind == failure.kind
               && (row.field == failure.field || row.kind == calendar::FailureKind::OutOfRange);
    });
    if (sentence == failureSentences.end())
        sentence = &failureSentences.back();
    const QString text = QCoreApplication::translate("Form1", sentence->text);
    return text.contains(QLatin1String("%1")) ? text.arg(shownWithHiddenCharacters(failure.fieldText)) : text;
}

QString fromCodePoints(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QDate::toStdSysDays() is compiled only against a standard library that
// declares all of C++20's <chrono>, which GCC 12's libstdc++ does not.
calendar::CalendarDate toCalendarDate(QDate date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

// A result is heard with what it is: `heardAs` holds "%1" where its text goes.
void showHeard(QLabel *label, const QString &text, const QString &heardAs)
{
    label->setText(text);
    label->setAccessibleName(heardAs.arg(text));
}

// A result whose caption beside it says what it is (Label3 for Label4, Label9
// for Label10): a screen reader's review of the window reads the caption
// first. Not its buddy, which the review would leave out.
void showCaptioned(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

// Form1 as a screen reader should announce it, a window, not the client area
// Qt presents a plain QWidget as. Qt keeps one copy of the factory.
QAccessibleInterface *form1Accessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Form1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Form1::Form1(QWidget *parent)
    : Form1([] { return QDateTime::currentDateTime(); }, QLocale::system(), parent)
{
}

Form1::Form1(Clock clock, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , now(std::move(clock))
    , dateSeparator(dateSeparatorOf(locale))
    , decimalSeparator(decimalSeparatorOf(locale))
    , Timer1(new QTimer(this))
    , secondAlignment(new QTimer(this))
    , announcement(std::make_unique<Announcement>(this))
{
    QAccessible::installFactory(form1Accessible);
    ui->setupUi(this);
    useFormFonts();
    setUpTimers();
    // The locale's long time of day can be wider than Label6.
    clockFormat = chooseClockFormat(locale, [this](const QString &text) {
        return ui->Label6->fontMetrics().horizontalAdvance(text) <= ui->Label6->contentsRect().width();
    });

    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(secondAlignment, &QTimer::timeout, this, &Form1::restartTicksOnTheSecond);
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Form1_Load();
    ui->Text1->setFocus();
    // Typing replaces today's date instead of adding to it.
    ui->Text1->selectAll();
    Timer1->start();
    keepTicksOnTheSecond(now().time());
}

// The layout was drawn for a classic 8-point dialog font, narrower than
// today's desktop fonts: semi-condensed, every caption fits its place. Outline
// faces only: Windows draws a bitmap face at its own few sizes, not scaled.
void Form1::useFormFonts()
{
    QFont dialogFont = font();
    dialogFont.setStretch(QFont::SemiCondensed);
    dialogFont.setStyleStrategy(QFont::ForceOutline);
    setFont(dialogFont);
    // Designer forms store whole point sizes only; a size between them is
    // the control's property pointSizeF in the form.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (const QVariant size = control->property("pointSizeF"); size.isValid()) {
            QFont font = control->font();
            font.setPointSizeF(size.toDouble());
            control->setFont(font);
        }
    }
}

void Form1::setUpTimers()
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    secondAlignment->setObjectName(QStringLiteral("secondAlignment"));
    secondAlignment->setSingleShot(true);
    secondAlignment->setTimerType(Qt::PreciseTimer);
}

Form1::~Form1() = default;

void Form1::showToday(QDate today)
{
    shownToday = today;
    const calendar::CalendarDate date = toCalendarDate(today);
    showHeard(ui->Label7, QString::fromStdU32String(calendar::FormatShortDate(date, dateSeparator)),
              //: Heard by a screen reader on today's date, shown at the top right
              tr("Today's date: %1"));
    // Counted from the clock's date, not read back from a two-digit year.
    showHeard(ui->Label8, fromView(calendar::EnglishWeekday(calendar::DaysSinceEpoch(date))),
              //: Heard by a screen reader on today's weekday in English, shown under today's date
              tr("Today's weekday: %1"));
}

// Timer1 ticks every 1000 ms. Started just after a second begins, each tick
// shows the second that has just begun rather than the one before. A tick
// that comes later (at start-up, after the system clock was set or the
// machine slept) has Timer1 started again just after the next second begins.
void Form1::keepTicksOnTheSecond(QTime time)
{
    constexpr int lateAfter = 20; // ms into the second
    // Timers count on the monotonic clock, not the wall clock: aiming a little
    // past the second keeps a tick from landing just before it.
    constexpr int margin = 2;
    if (time.msec() > lateAfter)
        secondAlignment->start(1000 - time.msec() + margin);
}

void Form1::restartTicksOnTheSecond()
{
    Timer1->start();
    Timer1_Timer();
}

void Form1::Form1_Load()
{
    // One reading of the clock, so that Text1 and Label7 show the same day.
    const QDate today = now().date();
    // Written so that RUN reads it back as today, also outside 1930 to 2029.
    // It has digits at both ends: RUN would keep it whole.
    const QString entry = QString::fromStdU32String(calendar::FormatEntryDate(toCalendarDate(today), dateSeparator));
    ui->Text1->setText(entry);
    DateText = entry;
    showToday(today);
}

void Form1::Timer1_Timer()
{
    const QDateTime current = now();
    // Heard is the time when the user reaches the clock; a screen reader speaks a changed name only for
    // the object with the focus, which a label never has, so the tick is not read out every second.
    //: Heard by a screen reader on the clock at the top left: the time of day
    showHeard(ui->Label6, clockFormat.text(current.time()), tr("Time: %1"));
    // The window may stay open past midnight. Text1 and DateText are the user's.
    if (current.date() != shownToday)
        showToday(current.date());
    keepTicksOnTheSecond(current.time());
}

void Form1::Command1_Click()
{
    const std::u32string typed = ui->Text1->text().toStdU32String();
    const std::u32string_view entry = calendar::TrimEntry(typed);
    const auto read = calendar::ReadEntryDate(entry, decimalSeparator);
    if (const auto *failure = std::get_if<calendar::EntryFailure>(&read)) {
        //: Warning after RUN on an empty entry box
        showEntryFailure(entry.empty() ? tr("No date was typed.") : describe(*failure));
        return;
    }

    DateText = fromCodePoints(entry);
    const calendar::DayAnswer answer
        = calendar::JavaneseDay(calendar::DaysSinceEpoch(std::get<calendar::CalendarDate>(read)));
    DayWeight = answer.weekday.weight;
    MarketDayWeight = answer.marketDay.weight;

    showCaptioned(ui->Label4, fromView(answer.weekday.name));
    //: Heard by a screen reader on the market day that RUN found for the entered date; it has no caption
    showHeard(ui->Label5, fromView(answer.marketDay.name), tr("Market day (pasaran): %1"));
    showCaptioned(ui->Label10, QString::number(answer.neton));
    //: Said once by a screen reader after RUN: the entered date's Javanese weekday, its market day and its neton
    announcement->say(tr("%1, %2, neton %3").arg(ui->Label4->text(), ui->Label5->text(), ui->Label10->text()));
}

void Form1::Command2_Click()
{
    QApplication::exit(0);
}

// Window-modal and not blocking: the handler returns at once, the window
// keeps its labels and values, and typing resumes in Text1 once it is read.
void Form1::showEntryFailure(const QString &why)
{
    //: Title of the warning after RUN on an entry that is not a date
    const QString title = tr("Cannot read the date");
    //: Last paragraph of the warning after RUN, under the sentence that says what is wrong
    const QString hint = tr("Type the date as dd/mm/yy, with two digits for the day and the month, "
                            "for example 17/08/45.");
    auto *box
        = new QMessageBox(QMessageBox::Warning, title, why + QStringLiteral("\n\n") + hint, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader reads with a warning only its texts that cannot take
    // the focus; Ctrl+C still copies the message.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    // A click on the blocked window takes the keyboard back to the warning.
    connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *focused) {
        if (focused && box->isVisible() && focused != box->windowHandle())
            box->activateWindow();
    });
    // As at start-up: typing replaces the entry instead of adding to it.
    connect(box, &QMessageBox::finished, ui->Text1, [this] {
        ui->Text1->setFocus();
        ui->Text1->selectAll();
    });
    box->open();
    // A second click before the window manager has moved the keyboard on
    // would keep it: the blocked window takes none until the warning goes.
    if (QWindow *const blocked = windowHandle()) {
        blocked->setFlag(Qt::WindowDoesNotAcceptFocus);
        connect(box->windowHandle(), &QWindow::visibleChanged, blocked, [blocked](bool visible) {
            if (!visible)
                blocked->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        });
    }
}
