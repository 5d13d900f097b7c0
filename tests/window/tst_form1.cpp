// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "asseen.h"
#include "form1.h"
#include "formfonts.h"
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// 26 June 2002, a Wednesday.
const QDateTime FixedNow{QDate(2002, 6, 26), QTime(13, 45, 7)};
const QLocale British(QLocale::English, QLocale::UnitedKingdom);

// What the program says, by language ("en", "id", "jv"), from the file that
// the screen reader's and the page's tests read too (EXPECTED_TEXTS, given
// by CMake); empty where it cannot be read.
QJsonObject ExpectedTexts()
{
    QFile file(QStringLiteral(EXPECTED_TEXTS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject SaidIn(const QString &language)
{
    return ExpectedTexts().value(language).toObject();
}

// A label as the screen shows it: painted by its own paint event into an
// opaque image at the screen's pixel ratio, as into the window's backing store.
QImage Drawn(QLabel *label)
{
    const qreal ratio = label->devicePixelRatioF();
    QImage image((QSizeF(label->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(label->palette().color(QPalette::Window));
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The ink of each row of pixels that has any: how much darker than the
// window's background the row is, in whole pixels' worth.
QList<double> InkRows(const QImage &image, const QColor &background)
{
    QList<double> rows;
    for (int y = 0; y < image.height(); ++y) {
        double ink = 0;
        for (int x = 0; x < image.width(); ++x)
            ink += std::max(0, qGray(background.rgb()) - qGray(image.pixel(x, y))) / 255.0;
        if (ink > 0)
            rows.append(ink);
    }
    return rows;
}

double Ink(QLabel *label)
{
    const QList<double> rows = InkRows(Drawn(label), label->palette().color(QPalette::Window));
    return std::accumulate(rows.begin(), rows.end(), 0.0);
}

} // namespace

// Makes Form1 on the fixture's clock and finds its controls. Q_ASSERT is
// compiled out of the test build, so a control missing from form1.ui must
// fail the test function with its name here: a null pointer would crash the
// test program and hide every test after it.
#define MAKE_FORM(locale)                                                                                              \
    do {                                                                                                               \
        makeForm(locale);                                                                                              \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void fontsAsDrawn_data();
    void fontsAsDrawn();
    void windowFrame();
    void tabOrderAndInitialFocus();
    void typingReplacesTodaysDate();
    void returnAndEscapeInText1DoNothing();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();

    void run_data();
    void run();
    void runAgainShowsTheSame();
    void failedEntry_data();
    void failedEntry();
    void datesAsPeopleWriteThem_data();
    void datesAsPeopleWriteThem();

    void load_data();
    void load();
    void loadLeavesResultsAlone();
    void clockTicks_data();
    void clockTicks();
    void clockFitsInEveryLocale();
    void ticksFallJustAfterTheSecondBegins_data();
    void ticksFallJustAfterTheSecondBegins();
    void todayMovesOnAtMidnight_data();
    void todayMovesOnAtMidnight();
    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();

    void translations_data();
    void translations();
    void warningsInEachLanguage_data();
    void warningsInEachLanguage();

private:
    void makeForm(const QLocale &locale);
    template <typename T>
    void findControl(T *&control, const char *name);
    // The Javanese day, the market day and the neton.
    QStringList results() const { return {Label4->text(), Label5->text(), Label10->text()}; }
    void typeEntry(const QString &entry);
    void clickRun();

    // What the form's clock reads. The form lives until cleanup(), so the
    // time it reads belongs to the fixture, not to a test function.
    QDateTime clockTime;
    std::unique_ptr<Form1> form;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *secondAlignment = nullptr;
};

void TestForm1::makeForm(const QLocale &locale)
{
    form = std::make_unique<Form1>([this] { return clockTime; }, locale);
    findControl(Text1, "Text1");
    findControl(Label2, "Label2");
    findControl(Label3, "Label3");
    findControl(Label4, "Label4");
    findControl(Label5, "Label5");
    findControl(Label6, "Label6");
    findControl(Label7, "Label7");
    findControl(Label8, "Label8");
    findControl(Label9, "Label9");
    findControl(Label10, "Label10");
    findControl(Command1, "Command1");
    findControl(Command2, "Command2");
    findControl(Timer1, "Timer1");
    findControl(secondAlignment, "secondAlignment");
}

template <typename T>
void TestForm1::findControl(T *&control, const char *name)
{
    control = form->findChild<T *>(QString::fromLatin1(name));
    QVERIFY2(control, (QByteArray("Form1 has no ") + T::staticMetaObject.className() + " named " + name).constData());
}

void TestForm1::init()
{
    clockTime = FixedNow;
    MAKE_FORM(British);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestForm1::cleanup()
{
    form.reset();
}

void TestForm1::typeEntry(const QString &entry)
{
    Text1->clear();
    // What has no key of its own on a keyboard arrives by pasting.
    const bool typeable = std::all_of(entry.begin(), entry.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
    if (typeable)
        QTest::keyClicks(Text1, entry);
    else
        Text1->insert(entry);
}

void TestForm1::clickRun()
{
    QTest::mouseClick(Command1, Qt::LeftButton);
}

// Places and sizes are the layout's twips divided by 15.
void TestForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");  // horizontal, 0 for controls without one
    QTest::addColumn<QString>("family"); // empty for the window's default font
    QTest::addColumn<double>("pointSize");

    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    // clang-format off
    QTest::newRow("Label1 heading")    << "Label1"   << QRect( 40,  16, 249, 33) << "Ambrelune"                  << centre << "MS Sans Serif" << 18.0;
    QTest::newRow("Label2 prompt")     << "Label2"   << QRect( 16, 152, 153, 25) << "Enter the date (dd/mm/yy):" << left   << ""              <<  0.0;
    QTest::newRow("Text1 entry")       << "Text1"    << QRect(168, 152, 113, 25) << ""                           << 0      << ""              <<  0.0;
    QTest::newRow("Label3 caption")    << "Label3"   << QRect( 16, 208, 105, 25) << "The Javanese day  is:"      << left   << ""              <<  0.0;
    QTest::newRow("Label4 weekday")    << "Label4"   << QRect(144, 208, 161, 17) << "Label4"                     << left   << ""              <<  0.0;
    QTest::newRow("Label5 market day") << "Label5"   << QRect(144, 248, 169, 25) << "Label5"                     << left   << ""              <<  0.0;
    QTest::newRow("Command1 RUN")      << "Command1" << QRect(184, 288, 121, 25) << "RUN"                        << 0      << ""              <<  0.0;
    QTest::newRow("Command2 EXIT")     << "Command2" << QRect(184, 328, 113, 33) << "EXIT"                       << 0      << ""              <<  0.0;
    QTest::newRow("Label6 clock")      << "Label6"   << QRect( 16,  64, 121, 41) << "Label6"                     << centre << "MS Sans Serif" << 13.5;
    QTest::newRow("Label7 today")      << "Label7"   << QRect(152,  64, 153, 41) << ""                           << centre << "MS Sans Serif" << 13.5;
    QTest::newRow("Label8 weekday")    << "Label8"   << QRect(160,  96, 153, 33) << ""                           << centre << "MS Sans Serif" << 12.0;
    QTest::newRow("Label9 caption")    << "Label9"   << QRect( 16, 280,  41, 25) << "Neton ="                    << left   << ""              <<  0.0;
    QTest::newRow("Label10 neton")     << "Label10"  << QRect( 72, 280,  57, 25) << ""                           << left   << ""              <<  0.0;
    // clang-format on
}

void TestForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, family);
    QFETCH(double, pointSize);

    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Text1, Label7 and Label8 are filled at start-up; their other rows check the layout only.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!text.isEmpty() || name == "Label10")
            QCOMPARE(label->text(), text);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    const QFont defaultFont = form->font();
    if (family.isEmpty()) {
        QCOMPARE(widget->font().family(), defaultFont.family());
        QCOMPARE(widget->font().pointSizeF(), defaultFont.pointSizeF());
        QCOMPARE(widget->font().bold(), false);
    } else {
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSizeF(), pointSize);
        QCOMPARE(widget->font().weight(), QFont::Bold);
    }
}

void TestForm1::fontsAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("entry"); // typed and RUN before, to bring the warning

    // clang-format off
    QTest::newRow("Label1 heading, bold")           << "Label1"          << true  << "";
    QTest::newRow("Label6 clock, bold")             << "Label6"          << true  << "";
    QTest::newRow("Label7 today, bold")             << "Label7"          << true  << "";
    QTest::newRow("Label8 weekday, bold")           << "Label8"          << true  << "";
    QTest::newRow("Label2 prompt, regular")         << "Label2"          << false << "";
    QTest::newRow("the warning's message, regular") << "qt_msgbox_label" << false << "1/2/2003";
    // clang-format on
}

// What the screen shows, where layout() checks what the form asks for: the
// face that Qt matched for each label, and the label as it is drawn, at the
// display's scale.
void TestForm1::fontsAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(QString, entry);
    if (QGuiApplication::platformName() == u"offscreen" && QSysInfo::productType() == u"windows")
        QSKIP("Qt's offscreen platform on Windows draws the fonts of a folder with FreeType, not as Windows does");

    if (!entry.isEmpty()) {
        typeEntry(entry);
        clickRun();
    }
    auto *label = form->findChild<QLabel *>(name);
    QVERIFY(label);
    const QFont asGiven = label->font();
    const QFontInfo matched(asGiven);
    const QByteArray face = (matched.family() + u' ' + matched.styleName() + QStringLiteral(" at ")
                             + QString::number(label->devicePixelRatioF() * 100) + u'%')
                                .toUtf8();
    // A bitmap font is drawn at the sizes it has, not at the display's.
    QVERIFY2(QFontDatabase::isSmoothlyScalable(matched.family(), matched.styleName()),
             "matched " + face + ", which does not scale");
    QVERIFY2(matched.bold() == bold, "matched " + face);
    // Bold as drawn: darker than the same text in the same face's regular
    // weight. Wine's Tahoma Bold, for one, is matched as bold and drawn
    // regular above the sizes of its bitmaps.
    if (bold) {
        const double asShown = Ink(label);
        QFont regular = asGiven;
        regular.setWeight(QFont::Normal);
        label->setFont(regular);
        const double asRegular = Ink(label);
        label->setFont(asGiven);
        QVERIFY2(asShown >= 1.25 * asRegular, "matched " + face + ", drawn with "
                                                  + QByteArray::number(asShown / asRegular, 'f', 2)
                                                  + " times the regular weight's ink");
    }
    // Sans-serif as drawn: a serif face's l stands on a foot wider than its
    // stem, a sans-serif face's is one stroke from top to bottom.
    label->setText(QStringLiteral("l"));
    QList<double> rows = InkRows(Drawn(label), label->palette().color(QPalette::Window));
    QVERIFY(!rows.isEmpty());
    std::sort(rows.begin(), rows.end());
    const double stem = rows.at(rows.size() / 2);
    QVERIFY2(rows.last() <= 1.4 * stem, "matched " + face + ", whose l is "
                                            + QByteArray::number(rows.last() / stem, 'f', 2)
                                            + " times as wide at its widest as at its stem");
}

void TestForm1::windowFrame()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral(FORM1_CAPTION));
    QCOMPARE(form->size(), QSize(312, 364));
    QCOMPARE(form->minimumSize(), QSize(312, 364));
    QCOMPARE(form->maximumSize(), QSize(312, 364));
    QCOMPARE(form->font().pointSizeF(), 8.0);
    QVERIFY(!form->windowIcon().pixmap(64).isNull());
    QCOMPARE(Text1->accessibleName(), Label2->text());
}

void TestForm1::tabOrderAndInitialFocus()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), Text1);
    for (const char *next : {"Command1", "Command2", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// Today's date is selected when the window opens, so the first keys typed
// replace it instead of making "26/06/0217/08/45", read as 26 June 2017.
void TestForm1::typingReplacesTodaysDate()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClicks(Text1, QStringLiteral("17/08/45"));
    QCOMPARE(Text1->text(), QStringLiteral("17/08/45"));
    clickRun();
    QCOMPARE(Label4->text(), QStringLiteral("Jum'at"));
}

// Neither button is the window's default or cancel button.
void TestForm1::returnAndEscapeInText1DoNothing()
{
    for (const QPushButton *button : {Command1, Command2})
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    typeEntry("17/08/45");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(Text1, key);
    QCOMPARE(Label4->text(), QStringLiteral("Label4"));
    QVERIFY(form->isVisible());
}

void TestForm1::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void TestForm1::returnPressesTheFocusedButton()
{
    QFETCH(int, key);

    typeEntry("17/08/45");
    Command1->setFocus();
    QTest::keyClick(Command1, Qt::Key(key));
    QCOMPARE(results(), QStringList({"Jum'at", "Legi", "11"}));
}

// Expected days are historical; the neton is the sum of the two weights.
void TestForm1::run_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("marketDay");
    QTest::addColumn<QString>("neton");
    QTest::addColumn<QString>("dateText");

    // clang-format off
    QTest::newRow("17 August 1945")             << "17/08/45"       << "Jum'at" << "Legi"   << "11" << "17/08/45";
    QTest::newRow("spaces around the entry")    << "  26/06/02   "  << "Rabu"   << "Pon"    << "14" << "26/06/02";
    QTest::newRow("the epoch")                  << "01/01/1900"     << "Senin"  << "Pahing" << "13" << "01/01/1900";
    QTest::newRow("last year of the window")    << "31/12/29"       << "Senin"  << "Pon"    << "11" << "31/12/29";
    QTest::newRow("day before the epoch")       << "31/12/1899"     << "Minggu" << "Legi"   << "10" << "31/12/1899";
    QTest::newRow("year 100")                   << "01/01/100"      << "Jum'at" << "Legi"   << "11" << "01/01/100";
    QTest::newRow("rolled-over date")           << "31/02/02"       << "Minggu" << "Pon"    << "12" << "31/02/02";
    // clang-format on
}

void TestForm1::run()
{
    QFETCH(QString, entry);
    QFETCH(QString, weekday);
    QFETCH(QString, marketDay);
    QFETCH(QString, neton);
    QFETCH(QString, dateText);

    typeEntry(entry);
    clickRun();

    QCOMPARE(results(), QStringList({weekday, marketDay, neton}));
    QCOMPARE(form->dateText(), dateText);
    QCOMPARE(form->dayWeight() + form->marketDayWeight(), neton.toInt());
    QCOMPARE(Text1->text(), entry);
    QVERIFY(!form->findChild<QMessageBox *>());
}

void TestForm1::runAgainShowsTheSame()
{
    typeEntry("17/08/45");
    clickRun();
    clickRun();
    QCOMPARE(results(), QStringList({"Jum'at", "Legi", "11"}));
}

void TestForm1::failedEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("empty entry")          << ""            << "No date was typed.";
    QTest::newRow("only spaces")          << "   "         << "No date was typed.";
    QTest::newRow("no month field")       << "01/"         << "The month field is empty.";
    QTest::newRow("no year field")        << "01/01/"      << "The year field is empty.";
    QTest::newRow("one-digit day")        << "1/2/2003"    << "The day field \"1/\" is not a number.";
    QTest::newRow("letters in the month") << "01/ab/02"    << "The month field \"ab\" is not a number.";
    QTest::newRow("month field of tabs")  << "01/\t\t/03"   << "The month field is empty.";
    // A digit where a separator or the entry's end belongs: the fields have moved.
    QTest::newRow("one-digit month")      << "17 8 45"     << "The month field \"8 45\" is longer than two characters.";
    QTest::newRow("day as a fraction")    << "1.5.2003"    << "The day field \"1.5\" is longer than two characters.";
    QTest::newRow("year one place late")  << "17. 8. 1945" << "The year field \" 1945\" is longer than four characters.";
    QTest::newRow("negative year")        << "01/01/-5"    << "The date falls outside the years 100 to 9999.";
    QTest::newRow("past year 9999")       << "01/13/9999"  << "The date falls outside the years 100 to 9999.";
    // Characters that show as nothing are named, or the warning makes no sense.
    QTest::newRow("right-to-left mark")   << "\u200F17/08/45" << "The day field \"‹U+200F›1\" is not a number.";
    QTest::newRow("zero-width space")     << "17/\u200B8/45"  << "The month field \"‹U+200B›8\" is not a number.";
    QTest::newRow("word joiner")          << "17/08/\u206045" << "The year field \"‹U+2060›45\" is not a number.";
    QTest::newRow("no-break space")       << "01/\u00A02/02"  << "The month field \"‹U+00A0›2\" is not a number.";
    QTest::newRow("tab in a field")       << "01/02/\t\t9x"   << "The year field \"‹U+0009›‹U+0009›9x\" is not a number.";
    // clang-format on
}

// A bad entry is explained and changes nothing; the next good one works.
void TestForm1::failedEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);

    typeEntry("17/08/45");
    clickRun();
    typeEntry(entry);
    clickRun();

    auto *box = form->findChild<QMessageBox *>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    QCOMPARE(results(), QStringList({"Jum'at", "Legi", "11"}));
    QCOMPARE(form->dateText(), QStringLiteral("17/08/45"));
    QCOMPARE(form->dayWeight(), 6);
    QCOMPARE(form->marketDayWeight(), 5);
    QCOMPARE(Text1->text(), entry);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!form->findChild<QMessageBox *>());
    QCOMPARE(form->focusWidget(), Text1);
    // Typing replaces the bad entry instead of adding to it.
    QCOMPARE(Text1->selectedText(), entry);

    typeEntry("26/06/02");
    clickRun();
    QCOMPARE(results(), QStringList({"Rabu", "Pon", "14"}));
}

// Dates as people write them, in locales that differ in their decimal
// separator: each shows the day meant or the warning, never another day.
void TestForm1::datesAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("meant");

    const QStringList jumatLegi{"Jum'at", "Legi", "11"};    // 17 August 1945
    const QStringList kamisPahing{"Kamis", "Pahing", "17"}; // 1 May 2003
    const QStringList seninPon{"Senin", "Pon", "11"};       // 1 January 1945
    const QStringList mingguLegi{"Minggu", "Legi", "10"};   // 5 January 2003
    const std::pair<QString, QStringList> entries[] = {
        {"17 8 45", jumatLegi},   {"1 5 2003", kamisPahing},  {"17081945", jumatLegi},
        {"01/1 45", seninPon},    {"17. 8. 1945", jumatLegi}, {"1.5.2003", kamisPahing},
        {"5.1.2003", mingguLegi}, {"17. 8. 45", jumatLegi},   {"1. 5. 2003", kamisPahing},
    };
    for (const char *locale : {"en_US", "en_GB", "id_ID", "de_DE"}) {
        for (const auto &[entry, meant] : entries)
            QTest::addRow("%s in %s", qPrintable(entry), locale) << QString::fromLatin1(locale) << entry << meant;
    }
}

void TestForm1::datesAsPeopleWriteThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, entry);
    QFETCH(QStringList, meant);

    MAKE_FORM(QLocale(locale));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList before = results();
    typeEntry(entry);
    clickRun();

    if (auto *box = form->findChild<QMessageBox *>()) {
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(results(), before);
    } else {
        QCOMPARE(results(), meant);
    }
}

void TestForm1::load_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("javaneseWeekday");

    // clang-format off
    QTest::newRow("26 June 2002, British")        << QDate(2002, 6, 26)  << "en_GB" << "26/06/02"   << "26/06/02" << "Wednesday" << "Rabu";
    QTest::newRow("German dots")                  << QDate(2002, 6, 26)  << "de_DE" << "26.06.02"   << "26.06.02" << "Wednesday" << "Rabu";
    QTest::newRow("Dutch dashes")                 << QDate(2002, 6, 26)  << "nl_NL" << "26-06-02"   << "26-06-02" << "Wednesday" << "Rabu";
    QTest::newRow("American order, slash only")   << QDate(2002, 6, 26)  << "en_US" << "26/06/02"   << "26/06/02" << "Wednesday" << "Rabu";
    QTest::newRow("no single separator: slash")   << QDate(2002, 6, 26)  << "hu_HU" << "26/06/02"   << "26/06/02" << "Wednesday" << "Rabu";
    QTest::newRow("C locale: slash")              << QDate(2002, 6, 26)  << "C"     << "26/06/02"   << "26/06/02" << "Wednesday" << "Rabu";
    QTest::newRow("last day read back from yy")   << QDate(2029, 12, 31) << "en_GB" << "31/12/29"   << "31/12/29" << "Monday"    << "Senin";
    // Two digits would read back as 1930 or 1999: Text1 gets four.
    QTest::newRow("1 January 2030, British")      << QDate(2030, 1, 1)   << "en_GB" << "01/01/2030" << "01/01/30" << "Tuesday"   << "Selasa";
    QTest::newRow("1 January 2030, German")       << QDate(2030, 1, 1)   << "de_DE" << "01.01.2030" << "01.01.30" << "Tuesday"   << "Selasa";
    QTest::newRow("31 December 2099, British")    << QDate(2099, 12, 31) << "en_GB" << "31/12/2099" << "31/12/99" << "Thursday"  << "Kamis";
    QTest::newRow("31 December 2099, German")     << QDate(2099, 12, 31) << "de_DE" << "31.12.2099" << "31.12.99" << "Thursday"  << "Kamis";
    // clang-format on
}

void TestForm1::load()
{
    QFETCH(QDate, today);
    QFETCH(QString, localeName);
    QFETCH(QString, entry);
    QFETCH(QString, shortDate);
    QFETCH(QString, weekday);
    QFETCH(QString, javaneseWeekday);

    clockTime = QDateTime(today, QTime(9, 0));
    MAKE_FORM(QLocale(localeName));
    QCOMPARE(Text1->text(), entry);
    QCOMPARE(Label7->text(), shortDate);
    QCOMPARE(Label8->text(), weekday);
    QCOMPARE(form->dateText(), entry);

    // RUN on what Load wrote reckons today.
    clickRun();
    QVERIFY(!form->findChild<QMessageBox *>());
    QCOMPARE(Label4->text(), javaneseWeekday);
}

void TestForm1::loadLeavesResultsAlone()
{
    QCOMPARE(results(), QStringList({"Label4", "Label5", ""}));
    QCOMPARE(form->dayWeight(), 0);
    QCOMPARE(form->marketDayWeight(), 0);
}

// Each row gives what Label6 may show at 13:45:07, as a reader sees it.
void TestForm1::clockTicks_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QStringList>("readings");

    // clang-format off
    QTest::newRow("24-hour clock")                  << "en_GB" << QStringList{"13:45:07"};
    QTest::newRow("12-hour clock")                  << "en_US" << QStringList{"1:45:07 PM"};
    QTest::newRow("time-zone name before the time") << "zh_CN" << QStringList{"13:45:07"};
    // Label6 holds the long form in a narrow font (Nimbus Sans, a minimal
    // forky root's only one) and not in a wide one (DejaVu Sans): either
    // reads as Canadian French writes the time.
    QTest::newRow("worded long form, Canadian French") << "fr_CA" << QStringList{"13 h 45 min 07 s", "13:45:07"};
    // No font writes Thai's long form in Label6's width; Albanian's fits in
    // a narrow one (MS Sans Serif as Wine has it), not in a wide one.
    QTest::newRow("worded long form, Thai")         << "th_TH" << QStringList{"13:45:07"};
    QTest::newRow("long day period, Albanian")      << "sq_AL" << QStringList{"1:45:07 e pasdites", "13:45:07"};
    // clang-format on
}

void TestForm1::clockTicks()
{
    QFETCH(QString, localeName);
    QFETCH(QStringList, readings);

    MAKE_FORM(QLocale(localeName));
    QVERIFY(Timer1->isActive());
    QCOMPARE(Timer1->interval(), 1000);
    QCOMPARE(Label6->text(), QStringLiteral("Label6"));

    QMetaObject::invokeMethod(Timer1, "timeout");
    const QString shown = AsSeen(Label6->text());
    QVERIFY2(std::ranges::any_of(readings, [&](const QString &reading) { return shown == AsSeen(reading); }),
             qPrintable(shown));
}

// Every locale's clock, morning and evening, in Label6's own font: it fits
// Label6, it shows the seconds, a 12-hour clock shows its day period, and
// nothing is left of the time-zone field.
void TestForm1::clockFitsInEveryLocale()
{
    const auto clockText = [this](QTime time) {
        clockTime = QDateTime(FixedNow.date(), time);
        QMetaObject::invokeMethod(Timer1, "timeout");
        return Label6->text();
    };
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        MAKE_FORM(locale);
        const QString morning = clockText(QTime(10, 58, 58));
        const QString evening = clockText(QTime(22, 58, 58));
        const QString secondLater = clockText(QTime(22, 58, 59));
        const QString zone = locale.toString(clockTime, u"t");
        const QString context = locale.name() + QStringLiteral(": ") + evening;
        for (const QString &text : {morning, evening}) {
            QVERIFY2(Label6->fontMetrics().horizontalAdvance(text) <= Label6->contentsRect().width(),
                     qPrintable(context));
            QVERIFY2(text == text.trimmed() && !text.endsWith(u','), qPrintable(context));
            for (const QChar bracket : {u'(', u')', u'[', u']'})
                QVERIFY2(!text.contains(bracket), qPrintable(context));
            QVERIFY2(zone.isEmpty() || !text.contains(zone), qPrintable(context));
        }
        QVERIFY2(morning != evening, qPrintable(context));
        QVERIFY2(evening != secondLater, qPrintable(context));
    }
}

void TestForm1::ticksFallJustAfterTheSecondBegins_data()
{
    QTest::addColumn<int>("startMs");
    QTest::addColumn<int>("tickMs");
    // What secondAlignment is started with, to 2 ms past the next second; -1: no alignment due.
    QTest::addColumn<int>("alignmentMs");

    QTest::newRow("started on the second, ticking on time") << 0 << 5 << -1;
    QTest::newRow("started mid-second") << 300 << 5 << 702;
    QTest::newRow("a late tick") << 0 << 950 << 52;
    QTest::newRow("an early tick") << 0 << 999 << 3;
}

// Timer1 keeps its 1000 ms; a start or tick away from the beginning of a
// second starts it again just after the next second begins.
void TestForm1::ticksFallJustAfterTheSecondBegins()
{
    QFETCH(int, startMs);
    QFETCH(int, tickMs);
    QFETCH(int, alignmentMs);

    clockTime = FixedNow.addMSecs(startMs);
    MAKE_FORM(British);
    QVERIFY(Timer1->isActive());
    QCOMPARE(Timer1->interval(), 1000);
    QCOMPARE(Timer1->timerType(), Qt::PreciseTimer);
    if (startMs != 0) {
        QVERIFY(secondAlignment->isActive());
        QCOMPARE(secondAlignment->interval(), alignmentMs);
        return;
    }
    QVERIFY(!secondAlignment->isActive());

    clockTime = FixedNow.addMSecs(tickMs);
    QMetaObject::invokeMethod(Timer1, "timeout");
    QCOMPARE(secondAlignment->isActive(), alignmentMs >= 0);
    if (alignmentMs < 0)
        return;
    QCOMPARE(secondAlignment->interval(), alignmentMs);

    // When it is due, Timer1 starts again and the clock shows the new second.
    clockTime = FixedNow.addMSecs(1002);
    QTRY_VERIFY(!secondAlignment->isActive());
    QVERIFY(Timer1->isActive());
    QCOMPARE(Timer1->interval(), 1000);
    QCOMPARE(Label6->text(), QStringLiteral("13:45:08"));
}

void TestForm1::todayMovesOnAtMidnight_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("weekday");

    const QTime lastSeconds(23, 59, 57);
    const QTime firstSeconds(0, 0, 3);
    // clang-format off
    QTest::newRow("a Wednesday into a Thursday")
        << QDateTime(QDate(2002, 6, 26), lastSeconds)  << "26/06/02"
        << QDateTime(QDate(2002, 6, 27), firstSeconds) << "27/06/02" << "Thursday";
    QTest::newRow("out of the two-digit years")
        << QDateTime(QDate(2029, 12, 31), lastSeconds) << "31/12/29"
        << QDateTime(QDate(2030, 1, 1), firstSeconds)  << "01/01/30" << "Tuesday";
    // clang-format on
}

// Label7 and Label8 follow the clock past midnight; Text1 and DateText stay the user's.
void TestForm1::todayMovesOnAtMidnight()
{
    QFETCH(QDateTime, before);
    QFETCH(QString, entry);
    QFETCH(QDateTime, after);
    QFETCH(QString, shortDate);
    QFETCH(QString, weekday);

    clockTime = before;
    MAKE_FORM(British);
    QMetaObject::invokeMethod(Timer1, "timeout");
    QCOMPARE(Label7->text(), entry);

    clockTime = after;
    QMetaObject::invokeMethod(Timer1, "timeout");
    QCOMPARE(Label6->text(), QStringLiteral("00:00:03"));
    QCOMPARE(Label7->text(), shortDate);
    QCOMPARE(Label8->text(), weekday);
    QCOMPARE(Label7->accessibleName(), "Today's date: " + shortDate);
    QCOMPARE(Label8->accessibleName(), "Today's weekday: " + weekday);
    QCOMPARE(Text1->text(), entry);
    QCOMPARE(form->dateText(), entry);
}

void TestForm1::exitEndsTheEventLoop_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("EXIT clicked") << "click";
    QTest::newRow("Return on EXIT") << "return";
    QTest::newRow("window closed") << "close";
}

void TestForm1::exitEndsTheEventLoop()
{
    QFETCH(QString, how);

    typeEntry("17/08/45");
    clickRun();
    QTimer::singleShot(0, this, [this, how] {
        if (how == u"click") {
            QTest::mouseClick(Command2, Qt::LeftButton);
        } else if (how == u"return") {
            Command2->setFocus();
            QTest::keyClick(Command2, Qt::Key_Return);
        } else {
            form->close();
        }
    });
    // Should the loop not end, this ends it with a status that fails the test instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
    guard.start(30'000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!form->findChild<QMessageBox *>());
}

// The user's UI languages in their order, and what the warning for an empty
// entry and the entry box's context menu then say. English, the language the
// program is written in, ends the search; the program's texts and Qt's own
// are each looked for on their own.
void TestForm1::translations_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language"); // the program's texts
    QTest::addColumn<QStringList>("menu"); // Qt's own

    // clang-format off
    const QStringList qtEnglish   {"&Undo",       "&Redo",             "Cu&t",          "&Copy",    "&Paste",    "Delete",  "Select All"};
    const QStringList qtGerman    {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"};
    const QStringList qtIndonesian{"&Urungkan",   "U&langi",           "&Potong",       "&Salin",   "&Tempel",   "Hapus",   "Pilih Semua"};
    const QStringList qtJavanese  {"&Wurung",     "&Balèni",           "&Kethok",       "&Turun",   "Tè&mplèk",  "Busak",   "Pilih Kabèh"};

    QTest::newRow("Indonesian")                        << QStringList{"id-ID"}          << "id" << qtIndonesian;
    QTest::newRow("Javanese")                          << QStringList{"jv", "jv-ID"}    << "jv" << qtJavanese;
    QTest::newRow("German: Qt's own, program English") << QStringList{"de-DE"}          << "en" << qtGerman;
    QTest::newRow("German, then Indonesian")           << QStringList{"de-DE", "id-ID"} << "id" << qtGerman;
    QTest::newRow("English before Indonesian")         << QStringList{"en-GB", "id-ID"} << "en" << qtEnglish;
    QTest::newRow("no translation: English")           << QStringList{"sw-KE"}          << "en" << qtEnglish;
    // clang-format on
}

void TestForm1::translations()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QStringList, menu);

    const QJsonObject said = SaidIn(language);
    const QString title = said.value(QStringLiteral("warning's title")).toString();
    const QString message = said.value(QStringLiteral("warning for an empty entry")).toString();
    QVERIFY2(!title.isEmpty() && !message.isEmpty(),
             (EXPECTED_TEXTS " has no warning's title or message for " + language.toUtf8()).constData());

    const Translations translations(uiLanguages);
    MAKE_FORM(British);
    form->show();
    typeEntry("17/08/45");
    clickRun();
    // The program's fixed texts are the same in every language.
    QCOMPARE(form->windowTitle(), QStringLiteral(FORM1_CAPTION));
    QCOMPARE(Label2->text(), QStringLiteral("Enter the date (dd/mm/yy):"));
    QCOMPARE(Label3->text(), QStringLiteral("The Javanese day  is:"));
    QCOMPARE(Label4->text(), QStringLiteral("Jum'at"));
    QCOMPARE(Label5->text(), QStringLiteral("Legi"));
    QCOMPARE(Label8->text(), QStringLiteral("Wednesday"));
    QCOMPARE(Label9->text(), QStringLiteral("Neton ="));
    QCOMPARE(Command1->text(), QStringLiteral("RUN"));

    typeEntry("");
    clickRun();
    auto *box = form->findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), title);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));

    const std::unique_ptr<QMenu> contextMenu(Text1->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : contextMenu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(entries, menu);
}

// Every sentence of the warning, word for word, in each language, from the
// table that the page's tests hold the page's warning to.
void TestForm1::warningsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");

    const QJsonObject languages = ExpectedTexts();
    QVERIFY2(!languages.isEmpty(), "cannot read " EXPECTED_TEXTS);
    for (const QString &language : languages.keys()) {
        const QJsonObject warnings = languages.value(language).toObject().value(QStringLiteral("warnings")).toObject();
        for (const QString &entry : warnings.keys())
            QTest::addRow("%s: \"%s\"", qPrintable(language), qPrintable(entry)) << language << entry;
    }
}

void TestForm1::warningsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);

    const QJsonObject said = SaidIn(language);
    const Translations translations({language});
    MAKE_FORM(British);
    form->show();
    typeEntry(entry);
    clickRun();
    auto *box = form->findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), said.value(QStringLiteral("warning's title")).toString());
    QCOMPARE(box->text(), said.value(QStringLiteral("warnings")).toObject().value(entry).toString() + QStringLiteral("\n\n")
                              + said.value(QStringLiteral("warning's hint")).toString());
}

int main(int argc, char *argv[])
{
    // The same run with or without a display, and no shared runtime folder.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());

    QApplication app(argc, argv);
    substituteFormFonts();
    TestForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
