// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "form1.h"
#include "ui_form1.h"

#include "datetext.h"
#include "daytables.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <variant>

namespace {

char32_t SingleCharacter(const QString &text, char32_t fallback)
{
    const QList<uint> characters = text.toUcs4();
    return characters.size() == 1 ? char32_t{characters.front()} : fallback;
}

// The character between the first two fields of the locale's short date
// format where both are numeric ("/" in d/M/yy, "." in dd.MM.yy), or "/"
// where there is no such character, as in "y. MM. dd." or "d MMM yyyy".
// Letters and digits never separate, so the date text always reads back.
char32_t DateSeparator(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const auto isField = [&](qsizetype at) {
        return at < format.size() && (format[at] == u'd' || format[at] == u'M' || format[at] == u'y');
    };
    const auto fieldEnd = [&](qsizetype at) {
        const QChar letter = format[at];
        while (at < format.size() && format[at] == letter)
            ++at;
        return at;
    };
    const auto isNumeric = [&](qsizetype from, qsizetype to) { return format[from] == u'y' || to - from <= 2; };

    if (!isField(0))
        return U'/';
    const qsizetype firstEnd = fieldEnd(0);
    const qsizetype second = firstEnd + 1;
    if (!isField(second) || !isNumeric(0, firstEnd) || !isNumeric(second, fieldEnd(second)))
        return U'/';
    const QChar separator = format[firstEnd];
    if (separator.isLetterOrNumber() || separator.isSurrogate() || separator == u'\'')
        return U'/';
    return separator.unicode();
}

// The locale's time of day with hours, minutes and seconds, without the
// time-zone name that its long format carries ("HH:mm:ss t", "t HH:mm:ss",
// "H:mm:ss (t)").
QString TimeFormat(const QLocale &locale)
{
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        quoted = quoted != (c == u'\'');
        if (quoted || c != u't')
            format += c;
    }
    return format.remove(QStringLiteral("()")).simplified();
}

QString FieldName(calendar::EntryField field)
{
    switch (field) {
    case calendar::EntryField::Day:
        return Form1::tr("day");
    case calendar::EntryField::Month:
        return Form1::tr("month");
    case calendar::EntryField::Year:
        return Form1::tr("year");
    case calendar::EntryField::WholeDate:
        break;
    }
    return Form1::tr("date");
}

QString Describe(const calendar::EntryFailure &failure)
{
    const QString field = FieldName(failure.field);
    const QString typed = QString::fromStdU32String(failure.fieldText);
    switch (failure.kind) {
    case calendar::FailureKind::NotANumber:
        return typed.trimmed().isEmpty() ? Form1::tr("The %1 field is empty.").arg(field)
                                         : Form1::tr("The %1 field \"%2\" is not a number.").arg(field, typed);
    case calendar::FailureKind::TooLarge:
        return Form1::tr("The %1 field \"%2\" is too large.").arg(field, typed);
    case calendar::FailureKind::OutOfRange:
        break;
    }
    return Form1::tr("The date falls outside the years 100 to 9999.");
}

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

calendar::CalendarDate ToCalendarDate(QDate date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

} // namespace

Form1::Form1(QWidget *parent)
    : Form1([] { return QDateTime::currentDateTime(); }, QLocale::system(), parent)
{
}

Form1::Form1(Clock now, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , now(std::move(now))
    , locale(locale)
    , dateSeparator(DateSeparator(locale))
    , decimalSeparator(SingleCharacter(locale.decimalPoint(), U'.'))
    , timeFormat(TimeFormat(locale))
{
    ui->setupUi(this);
    // The layout was drawn for a classic 8-point dialog font, narrower than
    // today's desktop fonts; semi-condensed, every caption fits its place.
    QFont dialogFont = font();
    dialogFont.setStretch(QFont::SemiCondensed);
    setFont(dialogFont);
    // Designer forms store whole point sizes only.
    for (QLabel *label : {ui->Label6, ui->Label7}) {
        QFont font = label->font();
        font.setPointSizeF(13.5);
        label->setFont(font);
    }

    auto *Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Form1_Load();
    ui->Text1->setFocus();
    Timer1->start();
}

Form1::~Form1() = default;

QString Form1::ShortDateText(QDate date) const
{
    return QString::fromStdU32String(calendar::FormatShortDate(ToCalendarDate(date), dateSeparator));
}

void Form1::Form1_Load()
{
    const QDate today = now().date();
    ui->Text1->setText(ShortDateText(today));
    DateText = ui->Text1->text().trimmed();
    ui->Label7->setText(ShortDateText(now().date()));
    // Counted from the clock's date, not from the two-digit year in Text1,
    // which reads back as 1930 for a date in 2030.
    ui->Label8->setText(FromView(calendar::EnglishWeekday(calendar::DaysSinceEpoch(ToCalendarDate(today)))));
}

void Form1::Timer1_Timer()
{
    ui->Label6->setText(locale.toString(now().time(), timeFormat));
}

void Form1::Command1_Click()
{
    const QString entry = ui->Text1->text().trimmed();
    const auto read = calendar::ReadEntryDate(entry.toStdU32String(), decimalSeparator);
    if (const auto *failure = std::get_if<calendar::EntryFailure>(&read)) {
        ShowEntryFailure(*failure);
        return;
    }

    DateText = entry;
    const calendar::DayCount count = calendar::DaysSinceEpoch(std::get<calendar::CalendarDate>(read));
    const calendar::DayRow weekday = calendar::JavaneseWeekday(count);
    const calendar::DayRow marketDay = calendar::MarketDay(count);
    DayWeight = weekday.weight;
    MarketDayWeight = marketDay.weight;

    ui->Label4->setText(FromView(weekday.name));
    ui->Label5->setText(FromView(marketDay.name));
    ui->Label10->setText(QString::number(calendar::Neton(DayWeight, MarketDayWeight)));
}

void Form1::Command2_Click()
{
    QCoreApplication::exit(0);
}

// Window-modal and not blocking: the handler returns at once, the window
// keeps its labels and values, and typing resumes in Text1 once it is read.
void Form1::ShowEntryFailure(const calendar::EntryFailure &failure)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Cannot read the date"),
                                Describe(failure) + QStringLiteral("\n\n")
                                    + tr("Type the date as dd/mm/yy, with two digits for the day and the month, "
                                         "for example 17/08/45."),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, ui->Text1, [this] { ui->Text1->setFocus(); });
    box->open();
}
