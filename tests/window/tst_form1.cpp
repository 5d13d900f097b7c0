// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// 26 June 2002, a Wednesday.
const QDateTime FixedNow{QDate(2002, 6, 26), QTime(13, 45, 7)};

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowFrame();
    void tabOrderAndInitialFocus();
    void enterAndEscapeDoNothing();

    void run_data();
    void run();
    void runAgainShowsTheSame();
    void failedEntry_data();
    void failedEntry();

    void load_data();
    void load();
    void loadLeavesResultsAlone();
    void clockTicks_data();
    void clockTicks();
    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();

private:
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = form->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    QString labelText(const char *name) const { return child<QLabel>(name)->text(); }
    void typeEntry(const QString &entry);
    void clickRun();

    std::unique_ptr<Form1> form;
};

void TestForm1::init()
{
    form = std::make_unique<Form1>([] { return FixedNow; }, QLocale(QLocale::English, QLocale::UnitedKingdom));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestForm1::cleanup()
{
    form.reset();
}

void TestForm1::typeEntry(const QString &entry)
{
    auto *Text1 = child<QLineEdit>("Text1");
    Text1->clear();
    QTest::keyClicks(Text1, entry);
}

void TestForm1::clickRun()
{
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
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

void TestForm1::windowFrame()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Corvessa University, Japan"));
    QCOMPARE(form->size(), QSize(312, 364));
    QCOMPARE(form->font().pointSizeF(), 8.0);
    QVERIFY(!form->windowIcon().pixmap(64).isNull());
    QCOMPARE(child<QLineEdit>("Text1")->accessibleName(), labelText("Label2"));
}

void TestForm1::tabOrderAndInitialFocus()
{
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
    for (const char *next : {"Command1", "Command2", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void TestForm1::enterAndEscapeDoNothing()
{
    for (const char *name : {"Command1", "Command2"}) {
        QVERIFY(!child<QPushButton>(name)->isDefault());
        QVERIFY(!child<QPushButton>(name)->autoDefault());
    }
    typeEntry("17/08/45");
    QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Escape);
    QCOMPARE(labelText("Label4"), QStringLiteral("Label4"));
    QVERIFY(form->isVisible());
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

    QCOMPARE(labelText("Label4"), weekday);
    QCOMPARE(labelText("Label5"), marketDay);
    QCOMPARE(labelText("Label10"), neton);
    QCOMPARE(form->dateText(), dateText);
    QCOMPARE(form->dayWeight() + form->marketDayWeight(), neton.toInt());
    QCOMPARE(child<QLineEdit>("Text1")->text(), entry);
    QVERIFY(!form->findChild<QMessageBox *>());
}

void TestForm1::runAgainShowsTheSame()
{
    typeEntry("17/08/45");
    clickRun();
    clickRun();
    QCOMPARE(labelText("Label4"), QStringLiteral("Jum'at"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Legi"));
    QCOMPARE(labelText("Label10"), QStringLiteral("11"));
}

void TestForm1::failedEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("empty entry")          << ""            << "The day field is empty.";
    QTest::newRow("no year field")        << "01/01/"      << "The year field is empty.";
    QTest::newRow("one-digit day")        << "1/2/2003"    << "The day field \"1/\" is not a number.";
    QTest::newRow("letters in the month") << "01/ab/02"    << "The month field \"ab\" is not a number.";
    QTest::newRow("negative year")        << "01/01/-5"    << "The date falls outside the years 100 to 9999.";
    QTest::newRow("past year 9999")       << "01/13/9999"  << "The date falls outside the years 100 to 9999.";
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
    QCOMPARE(labelText("Label4"), QStringLiteral("Jum'at"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Legi"));
    QCOMPARE(labelText("Label10"), QStringLiteral("11"));
    QCOMPARE(form->dateText(), QStringLiteral("17/08/45"));
    QCOMPARE(form->dayWeight(), 6);
    QCOMPARE(form->marketDayWeight(), 5);
    QCOMPARE(child<QLineEdit>("Text1")->text(), entry);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!form->findChild<QMessageBox *>());
    QCOMPARE(form->focusWidget(), child<QWidget>("Text1"));

    typeEntry("26/06/02");
    clickRun();
    QCOMPARE(labelText("Label4"), QStringLiteral("Rabu"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Pon"));
    QCOMPARE(labelText("Label10"), QStringLiteral("14"));
}

void TestForm1::load_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("weekday");

    // clang-format off
    QTest::newRow("26 June 2002, British")          << QDate(2002, 6, 26) << "en_GB" << "26/06/02" << "Wednesday";
    QTest::newRow("1 January 2030 is a Tuesday")    << QDate(2030, 1, 1)  << "en_GB" << "01/01/30" << "Tuesday";
    QTest::newRow("German dots")                    << QDate(2002, 6, 26) << "de_DE" << "26.06.02" << "Wednesday";
    QTest::newRow("Dutch dashes")                   << QDate(2002, 6, 26) << "nl_NL" << "26-06-02" << "Wednesday";
    QTest::newRow("American order, slash only")     << QDate(2002, 6, 26) << "en_US" << "26/06/02" << "Wednesday";
    QTest::newRow("no single separator: slash")     << QDate(2002, 6, 26) << "hu_HU" << "26/06/02" << "Wednesday";
    QTest::newRow("month name format: slash")       << QDate(2002, 6, 26) << "C"     << "26/06/02" << "Wednesday";
    // clang-format on
}

void TestForm1::load()
{
    QFETCH(QDate, today);
    QFETCH(QString, localeName);
    QFETCH(QString, shortDate);
    QFETCH(QString, weekday);

    form = std::make_unique<Form1>([today] { return QDateTime(today, QTime(9, 0)); }, QLocale(localeName));
    QCOMPARE(child<QLineEdit>("Text1")->text(), shortDate);
    QCOMPARE(labelText("Label7"), shortDate);
    QCOMPARE(labelText("Label8"), weekday);
    QCOMPARE(form->dateText(), shortDate);

    // What Load wrote is an entry that RUN can read.
    clickRun();
    QVERIFY(!form->findChild<QMessageBox *>());
}

void TestForm1::loadLeavesResultsAlone()
{
    QCOMPARE(labelText("Label4"), QStringLiteral("Label4"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Label5"));
    QCOMPARE(labelText("Label10"), QString());
    QCOMPARE(form->dayWeight(), 0);
    QCOMPARE(form->marketDayWeight(), 0);
}

void TestForm1::clockTicks_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("time");

    QTest::newRow("24-hour clock") << "en_GB"
                                   << "13:45:07";
    QTest::newRow("12-hour clock") << "en_US"
                                   << "1:45:07 PM";
    QTest::newRow("time-zone name before the time") << "zh_CN"
                                                    << "13:45:07";
}

void TestForm1::clockTicks()
{
    QFETCH(QString, localeName);
    QFETCH(QString, time);

    form = std::make_unique<Form1>([] { return FixedNow; }, QLocale(localeName));
    auto *Timer1 = child<QTimer>("Timer1");
    QVERIFY(Timer1->isActive());
    QCOMPARE(Timer1->interval(), 1000);
    QCOMPARE(labelText("Label6"), QStringLiteral("Label6"));

    QMetaObject::invokeMethod(Timer1, "timeout");
    QCOMPARE(labelText("Label6"), time);
}

void TestForm1::exitEndsTheEventLoop_data()
{
    QTest::addColumn<bool>("byExitButton");

    QTest::newRow("EXIT clicked") << true;
    QTest::newRow("window closed") << false;
}

void TestForm1::exitEndsTheEventLoop()
{
    QFETCH(bool, byExitButton);

    typeEntry("17/08/45");
    clickRun();
    QTimer::singleShot(0, this, [this, byExitButton] {
        if (byExitButton)
            QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        else
            form->close();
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

int main(int argc, char *argv[])
{
    // The same run with or without a display, and no shared runtime folder.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());

    QApplication app(argc, argv);
    TestForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
