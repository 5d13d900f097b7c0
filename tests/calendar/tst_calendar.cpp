// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "datetext.h"
#include "daytables.h"

#include <QTest>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono;
using calendar::CalendarDate;
using calendar::EntryField;
using calendar::FailureKind;
using calendar::FieldFailure;

// QTest::addColumn and QFETCH carry values through Qt's metatype system, so an enum used as a
// column type in the failure tables is declared to it here. The macro specialises a Qt template,
// which is why these lines stand at global scope and not in the unnamed namespace below.
Q_DECLARE_METATYPE(FailureKind)
Q_DECLARE_METATYPE(FieldFailure)
Q_DECLARE_METATYPE(EntryField)

namespace {

// Makes the expected dates straight from chrono, without BuildDate, so that the code under test
// does not check itself. The month must be 1 to 12, since chrono gives no defined day for any
// other; nothing here rolls over a year end.
CalendarDate Date(int y, unsigned m, unsigned d)
{
    return sys_days{year_month_day{year{y}, month{m}, day{d}}};
}

// Takes the first code point, not the first UTF-16 unit, so a separator outside the basic plane
// would come through whole. The text must not be empty, because front() on an empty list is
// undefined; each table row gives one character.
char32_t Separator(const QString &text)
{
    return static_cast<char32_t>(text.toUcs4().front());
}

// Writes the date as year-month-day, with the year filled up to four digits ("0100-01-01"), so a
// failed comparison shows two readable dates. The result is never empty, which lets buildDate use
// an empty string for "no date".
QString Describe(CalendarDate date)
{
    const year_month_day civil{date};
    return QString::asprintf("%04d-%02u-%02u", static_cast<int>(civil.year()), static_cast<unsigned>(civil.month()),
                             static_cast<unsigned>(civil.day()));
}

// Hands `check` a date written day first in every way of the generator: the
// day and the month with one digit (below 10) or two, the year with two
// digits (where they mean it, 1930 to 2029) or four, and any two of the
// separators. Stops, and returns false, once `check` returns false.
template <typename Check>
bool ForEachWayPeopleWrite(CalendarDate date, Check check)
{
    // The empty separator makes entries whose digits run together, such as "17081945", and mixed
    // ones such as "17/081945". Eleven separators give 121 pairs: a date with day and month below
    // 10 inside the two-digit window is written in 2 * 2 * 2 * 121 = 968 ways, one with neither
    // small field nor short year in 121.
    constexpr std::u32string_view separators[]
        = {U"/", U"-", U".", U",", U" ", U"", U". ", U"/ ", U" / ", U" - ", U" . "};
    // Writes the last `width` decimal digits of n, with leading zeros: digits(5, 2) is "05" and
    // digits(1945, 4) is "1945". Digits above the width are dropped without notice, so the caller
    // must not ask for one digit of a number from 10 up. Widths other than 4 and 2 count as 1.
    const auto digits = [](unsigned n, unsigned width) {
        std::u32string text;
        // The place starts at the highest digit wanted and ends when 1 / 10 gives 0. For n = 45
        // and width 2, place 10 gives 4 and place 1 gives 5.
        for (unsigned place = width == 4 ? 1000 : width == 2 ? 10 : 1; place > 0; place /= 10)
            text += static_cast<char32_t>(U'0' + n / place % 10);
        return text;
    };
    const auto ways = [&](unsigned n, std::initializer_list<unsigned> widths) {
        std::vector<std::u32string> written;
        for (const unsigned width : widths)
            written.push_back(digits(n, width));
        return written;
    };
    const year_month_day civil{date};
    const auto d = static_cast<unsigned>(civil.day());
    const auto m = static_cast<unsigned>(civil.month());
    const int y = static_cast<int>(civil.year());
    // One digit is offered only below 10; for 17 it would write "7" and so name another day, and
    // the check would then blame the reader for it.
    const auto dayWays = d < 10 ? ways(d, {1, 2}) : ways(d, {2});
    const auto monthWays = m < 10 ? ways(m, {1, 2}) : ways(m, {2});
    // The cast and the width of four need a year from 0 to 9999. The list is not const because the
    // two-digit form may join it below.
    auto yearWays = ways(static_cast<unsigned>(y), {4});
    // Outside this window two digits mean another year: 1929 written as "29" reads as 2029. Such
    // an entry would count as misread although the reader had followed its rule, so those years
    // are written with four digits only.
    if (y >= 1930 && y <= 2029)
        yearWays.push_back(digits(static_cast<unsigned>(y) % 100, 2));

    // One buffer for every entry: the walk makes millions of them.
    std::u32string entry;
    for (const auto &day : dayWays)
        for (const auto first : separators)
            for (const auto &month : monthWays)
                for (const auto second : separators)
                    for (const auto &year : yearWays) {
                        // assign replaces the previous entry but can go on using the memory
                        // already held. The view handed to `check` looks into this buffer, so it
                        // is good only during that call; a check that wants to keep the entry must
                        // copy it.
                        entry.assign(day).append(first).append(month).append(second).append(year);
                        if (!check(std::u32string_view(entry)))
                            return false;
                    }
    return true;
}

} // namespace

// Qt Test runs the private slots one after another. A slot with a partner named with _data runs
// once for every row that partner adds; the last two have no table and run once. The tables pin
// single results and the edges of each rule, while the two walks check laws over whole ranges of
// dates. The class has no fields, so no slot depends on another having run before it.
class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    void readEntryDate_data();
    void readEntryDate();
    void readEntryDateFailure_data();
    void readEntryDateFailure();
    void trimEntry_data();
    void trimEntry();
    void readField_data();
    void readField();
    void readFieldFailure_data();
    void readFieldFailure();
    void buildDate_data();
    void buildDate();
    void formatDate_data();
    void formatDate();
    void dayTables_data();
    void dayTables();
    void everyDayFromYear100To9999();
    void datesAsPeopleWriteThem();
};

// Expected day counts are the days from 1 January 1900 as counted by an
// independent date library; weekdays and market days are historical.
void TestCalendar::readEntryDate_data()
{
    // Each row must supply its values in the order and with the types of these columns, and QFETCH
    // finds them again by these names. The y, m and d columns hold the date expected after any
    // rolling, not the numbers typed in the entry.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("dayCount");

    // clang-format off
    QTest::newRow("17 August 1945")                     << "17/08/45"       << "." << 1945 <<  8 << 17 <<   16664;
    QTest::newRow("four-digit year")                    << "17/08/1945"     << "." << 1945 <<  8 << 17 <<   16664;
    QTest::newRow("year field 0045 is 1945")            << "17/08/0045"     << "." << 1945 <<  8 << 17 <<   16664;
    QTest::newRow("two-digit 00 is 2000")               << "01/01/00"       << "." << 2000 <<  1 <<  1 <<   36524;
    QTest::newRow("two-digit 29 is 2029")               << "31/12/29"       << "." << 2029 << 12 << 31 <<   47481;
    QTest::newRow("two-digit 30 is 1930")               << "01/01/30"       << "." << 1930 <<  1 <<  1 <<   10957;
    QTest::newRow("two-digit 99 is 1999")               << "31/12/99"       << "." << 1999 << 12 << 31 <<   36523;
    // 100 is the first number that the two-digit window leaves alone, and this is also the first
    // date allowed. The year field holds only three characters because the text ends there.
    QTest::newRow("year 100 is itself")                 << "01/01/100"      << "." <<  100 <<  1 <<  1 << -657436;
    QTest::newRow("last supported day")                 << "31/12/9999"     << "." << 9999 << 12 << 31 << 2958463;
    QTest::newRow("separator slash")                    << "26/06/02"       << "." << 2002 <<  6 << 26 <<   37431;
    QTest::newRow("separator dash")                     << "26-06-02"       << "." << 2002 <<  6 << 26 <<   37431;
    QTest::newRow("separator dot")                      << "26.06.02"       << "." << 2002 <<  6 << 26 <<   37431;
    QTest::newRow("separators are never read")          << "26x06y02"       << "." << 2002 <<  6 << 26 <<   37431;
    // The middle dot takes two bytes in UTF-8 but is one code point. Counting bytes would shift
    // the month and the year, so this row holds the reader to code point positions.
    QTest::newRow("non-ASCII separators keep places")   << "26·06·02"       << "." << 2002 <<  6 << 26 <<   37431;
    // February 2002 has 28 days, so day 31 lies 31 - 28 = 3 days into March.
    QTest::newRow("31 February rolls into March")       << "31/02/02"       << "." << 2002 <<  3 <<  3 <<   37316;
    QTest::newRow("day 0 is last of month before")      << "00/03/02"       << "." << 2002 <<  2 << 28 <<   37313;
    QTest::newRow("day 32 of January")                  << "32/01/02"       << "." << 2002 <<  2 <<  1 <<   37286;
    // Day 1 is 1 January 2002, day 0 is 31 December 2001, day -1 is the 30th and day -2 the 29th.
    // The sign takes one of the field's two characters, so -9 is the lowest day an entry can hold.
    QTest::newRow("negative day")                       << "-2/01/02"       << "." << 2001 << 12 << 29 <<   37252;
    QTest::newRow("month 13 is next January")           << "01/13/02"       << "." << 2003 <<  1 <<  1 <<   37620;
    QTest::newRow("month 0 is December before")         << "01/00/02"       << "." << 2001 << 12 <<  1 <<   37224;
    QTest::newRow("month -1 is November before")        << "01/-1/02"       << "." << 2001 << 11 <<  1 <<   37194;
    QTest::newRow("epoch")                              << "01/01/1900"     << "." << 1900 <<  1 <<  1 <<       0;
    QTest::newRow("day before epoch")                   << "31/12/1899"     << "." << 1899 << 12 << 31 <<      -1;
    QTest::newRow("space and digit in month field")     << "01/ 2/02"       << "." << 2002 <<  2 <<  1 <<   37286;
    QTest::newRow("space and digit in day field")       << " 1/02/02"       << "." << 2002 <<  2 <<  1 <<   37286;
    QTest::newRow("signed day")                         << "+1/02/02"       << "." << 2002 <<  2 <<  1 <<   37286;
    // Character 11 is a space here, not a digit, so the year counts as ended at character 10 and
    // the rest is left alone. A digit in that place would make the entry TooLong, as in
    // "17/08/19451".
    QTest::newRow("nothing after character 10 read")    << "17/08/1945 x y" << "." << 1945 <<  8 << 17 <<   16664;
    // The year field takes characters 7 to 10, "45.9". It is cut down to 45 first and only then
    // placed in the window, which gives 1945.
    QTest::newRow("year fraction is cut down")          << "17/08/45.9"     << "." << 1945 <<  8 << 17 <<   16664;
    QTest::newRow("locale decimal comma")               << "17/08/45,9"     << "," << 1945 <<  8 << 17 <<   16664;
    // clang-format on
}

void TestCalendar::readEntryDate()
{
    QFETCH(QString, entry);
    QFETCH(QString, decimalSeparator);
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, dayCount);

    // The variant is kept in a named variable because get_if returns a pointer into it, and that
    // pointer is used until the end of the test.
    const auto read = calendar::ReadEntryDate(entry.toStdU32String(), Separator(decimalSeparator));
    const auto *date = std::get_if<CalendarDate>(&read);
    // QVERIFY2 leaves the function when it fails, so the dereferences below it are never reached
    // with a null pointer.
    QVERIFY2(date, "the entry did not read as a date");
    QCOMPARE(Describe(*date), Describe(Date(y, static_cast<unsigned>(m), static_cast<unsigned>(d))));
    QCOMPARE(calendar::DaysSinceEpoch(*date), dayCount);
}

void TestCalendar::readEntryDateFailure_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<EntryField>("field");
    QTest::addColumn<QString>("fieldText");

    const auto empty = FailureKind::Empty;
    const auto notANumber = FailureKind::NotANumber;
    const auto tooLong = FailureKind::TooLong;
    const auto outOfRange = FailureKind::OutOfRange;
    // clang-format off
    QTest::newRow("empty entry fails at its day")       << ""            << "." << empty      << EntryField::Day       << "";
    // The year starts at character 7, one past the end of this six-character text. That gives an
    // empty field and not an error of its own kind.
    QTest::newRow("six characters: year field empty")   << "01/01/"      << "." << empty      << EntryField::Year      << "";
    // The failure is Empty, yet its text still holds the two tabs: fieldText gives the characters
    // as they were read, before any spaces or tabs around the number are passed over.
    QTest::newRow("month field of tabs is empty")       << "01/\t\t/03"  << "." << empty      << EntryField::Month     << "\t\t";
    QTest::newRow("year field of spaces is empty")      << "01/01/  "    << "." << empty      << EntryField::Year      << "  ";
    QTest::newRow("one-digit day holds a separator")    << "1/2/2003"    << "." << notANumber << EntryField::Day       << "1/";
    QTest::newRow("letters in the day")                 << "ab/01/02"    << "." << notANumber << EntryField::Day       << "ab";
    QTest::newRow("letters in the month")               << "01/xy/02"    << "." << notANumber << EntryField::Month     << "xy";
    QTest::newRow("letter inside the year")             << "01/01/19x5"  << "." << notANumber << EntryField::Year      << "19x5";
    QTest::newRow("another locale's decimal point")     << "17/08/45.5"  << "," << notANumber << EntryField::Year      << "45.5";
    // Full-width digits are digits to Unicode but not to the reader, which takes ASCII digits
    // only. Each is one code point, so the fields after them keep their places.
    QTest::newRow("full-width digits")                  << "１７/08/45"    << "." << notANumber << EntryField::Day       << "１７";
    QTest::newRow("bare sign")                          << "-/01/02"     << "." << notANumber << EntryField::Day       << "-/";
    QTest::newRow("no-break space is no space")         << "01/\u00A02/02" << "." << notANumber << EntryField::Month   << "\u00A02";
    // Character 6 is the digit 2, which would also make the month TooLong. NotANumber is expected
    // because the rule about places speaks only once every field has been read as a number.
    QTest::newRow("not a number before out of place")   << "17/x/2003"   << "." << notANumber << EntryField::Month     << "x/";
    // A digit where a separator or the entry's end belongs: read by position,
    // each of these gave another date without a word.
    QTest::newRow("spaces, one-digit month")            << "17 8 45"     << "." << tooLong    << EntryField::Month     << "8 45";
    // By position the day is "1 ", the month " 2" and the year "03", which would be 1 February
    // 2003 instead of 1 May. The digit 5 at character 3 gives it away, and the reported text stops
    // at the space after that digit.
    QTest::newRow("spaces, one-digit day")              << "1 5 2003"    << "." << tooLong    << EntryField::Day       << "1 5";
    // There are digits at characters 3 and 6 alike, so both day and month are wider than their
    // places. The day is reported because it comes first, and its text runs to the end since no
    // other character stops the digits.
    QTest::newRow("no separators")                      << "17081945"    << "." << tooLong    << EntryField::Day       << "17081945";
    QTest::newRow("one-digit month, then a space")      << "01/1 45"     << "." << tooLong    << EntryField::Month     << "1 45";
    // The year field holds " 194", a valid number, and the 5 at character 11 shows that it was cut
    // short. The reported text starts at the field's first character, so it keeps the space.
    QTest::newRow("German dots and spaces, full year")  << "17. 8. 1945" << "," << tooLong    << EntryField::Year      << " 1945";
    QTest::newRow("space before a full year")           << "17/08/ 2003" << "." << tooLong    << EntryField::Year      << " 2003";
    // "1." reads as 1, ".2" as 0 and "03" as 2003, so by position this would be 1 December 2002:
    // month 0 of 2003. The 5 at character 3 prevents that.
    QTest::newRow("day read as a fraction")             << "1.5.2003"    << "." << tooLong    << EntryField::Day       << "1.5";
    QTest::newRow("month read as a fraction")           << "17.8.2003"   << "." << tooLong    << EntryField::Month     << "8.2003";
    QTest::newRow("five-digit year")                    << "17/08/19451" << "." << tooLong    << EntryField::Year      << "19451";
    // By its first four year digits this is day 32 of December 9999, which is out of range as
    // well. The digit at character 11 is looked at before the date is built, so TooLong is the
    // failure given.
    QTest::newRow("out of place before out of range")   << "32/12/99999" << "." << tooLong    << EntryField::Year      << "99999";
    QTest::newRow("negative year")                      << "01/01/-5"    << "." << outOfRange << EntryField::WholeDate << "";
    // Flooring takes -0.5 to -1, a year below 0. Cutting towards zero would give 0 and so quietly
    // the year 2000.
    QTest::newRow("negative fraction floors below 0")   << "01/01/-0.5"  << "." << outOfRange << EntryField::WholeDate << "";
    QTest::newRow("day rolls past 9999")                << "32/12/9999"  << "." << outOfRange << EntryField::WholeDate << "";
    QTest::newRow("month rolls past 9999")              << "01/13/9999"  << "." << outOfRange << EntryField::WholeDate << "";
    // Day 0 of January 100 is 31 December 99, one day before the first date allowed, although the
    // year field itself is in range.
    QTest::newRow("day rolls before year 100")          << "00/01/100"   << "." << outOfRange << EntryField::WholeDate << "";
    // clang-format on
}

void TestCalendar::readEntryDateFailure()
{
    QFETCH(QString, entry);
    QFETCH(QString, decimalSeparator);
    QFETCH(FailureKind, kind);
    QFETCH(EntryField, field);
    QFETCH(QString, fieldText);

    const auto read = calendar::ReadEntryDate(entry.toStdU32String(), Separator(decimalSeparator));
    const auto *failure = std::get_if<calendar::EntryFailure>(&read);
    QVERIFY2(failure, "the entry read as a date");
    QCOMPARE(failure->kind, kind);
    QCOMPARE(failure->field, field);
    QCOMPARE(QString::fromStdU32String(failure->fieldText), fieldText);
}

// The entry's ends lose what a text box's trimming takes: Unicode's white
// space. Inside the entry nothing is touched.
void TestCalendar::trimEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("trimmed");

    // clang-format off
    QTest::newRow("nothing to trim")                << "17/08/45"                  << "17/08/45";
    QTest::newRow("spaces and tabs at both ends")   << " \t17/08/45\t "            << "17/08/45";
    QTest::newRow("line ends")                      << "\r\n17/08/45\n"            << "17/08/45";
    QTest::newRow("no-break and ideographic space") << "\u00A017/08/45\u3000"       << "17/08/45";
    // These two characters count as white space in Unicode although they are not ASCII line ends.
    // As above, the escape ends after four hexadecimal digits, so the 17 that follows 2028 belongs
    // to the entry.
    QTest::newRow("line and paragraph separators")  << "\u202817/08/45\u2029"       << "17/08/45";
    QTest::newRow("spaces inside are kept")         << " 01/ 2/02 "                << "01/ 2/02";
    QTest::newRow("only white space")               << " \t\u00A0"                 << "";
    // The zero-width space does not have Unicode's White_Space property in spite of its name, so
    // it stays and the text comes back unchanged. The same holds for the right-to-left mark in the
    // next row.
    QTest::newRow("zero-width space is no space")   << "\u200B17/08/45"             << "\u200B17/08/45";
    QTest::newRow("right-to-left mark stays")       << "17/08/45\u200F"             << "17/08/45\u200F";
    // clang-format on
}

void TestCalendar::trimEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, trimmed);

    // TrimEntry takes and returns a view, so the characters are held in a named string that
    // outlives the result. The view is copied into a string for the comparison because
    // fromStdU32String takes no view.
    const std::u32string text = entry.toStdU32String();
    QCOMPARE(QString::fromStdU32String(std::u32string(calendar::TrimEntry(text))), trimmed);
}

// The entry's fields are at most four characters, so the 16-bit limits are
// reached only through longer fields.
void TestCalendar::readField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");

    // clang-format off
    QTest::newRow("plain number")                << "42"      <<  1 <<  2 <<     42;
    QTest::newRow("spaces around")               << " 42 "    <<  1 <<  4 <<     42;
    QTest::newRow("plus sign")                   << "+7"      <<  1 <<  2 <<      7;
    QTest::newRow("fraction cut down")           << "1.5"     <<  1 <<  3 <<      1;
    // Flooring goes down, not towards zero, so -1.5 becomes -2. The next row shows the other half
    // of the rule: a fraction of nothing but zeros leaves -1 as it is.
    QTest::newRow("negative fraction floors")    << "-1.5"    <<  1 <<  4 <<     -2;
    QTest::newRow("negative zero fraction")      << "-1.0"    <<  1 <<  4 <<     -1;
    QTest::newRow("fraction without whole part") << ".5"      <<  1 <<  2 <<      0;
    QTest::newRow("whole part with separator")   << "5."      <<  1 <<  2 <<      5;
    // The limits apply to the floored value: 32767.9 becomes 32767 and fits. At the other end
    // -32768.5 becomes -32769 and is TooLarge, as the failure table has it.
    QTest::newRow("greatest 16-bit value")       << "32767.9" <<  1 <<  7 <<  32767;
    QTest::newRow("least 16-bit value")          << "-32768"  <<  1 <<  6 << -32768;
    // Characters 3 to 5 are "123". The letters on both sides lie outside the field and must not
    // make it NotANumber.
    QTest::newRow("from a middle position")      << "ab123cd" <<  3 <<  3 <<    123;
    QTest::newRow("text ends early")             << "7"       <<  1 <<  2 <<      7;
    // clang-format on
}

void TestCalendar::readField()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, value);

    // The string passed here is a temporary that is gone after this statement. That does no harm,
    // since the result holds a number or an enum value and no view into the text.
    const auto read = calendar::ReadField(text.toStdU32String(), static_cast<std::size_t>(start),
                                          static_cast<std::size_t>(length), U'.');
    QVERIFY2(std::holds_alternative<std::int16_t>(read), "the field did not read as a number");
    QCOMPARE(std::get<std::int16_t>(read), value);
}

void TestCalendar::readFieldFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<FieldFailure>("failure");

    // clang-format off
    QTest::newRow("one past the greatest")  << "32768"                <<  1 <<  5 << FieldFailure::TooLarge;
    QTest::newRow("one below the least")    << "-32769"               <<  1 <<  6 << FieldFailure::TooLarge;
    QTest::newRow("floors below the least") << "-32768.5"             <<  1 <<  8 << FieldFailure::TooLarge;
    // This value is greater than the largest unsigned 64-bit number, 18446744073709551615. It must
    // come back as TooLarge and not as whatever an overflowing sum would leave.
    QTest::newRow("twenty digits")          << "99999999999999999999" <<  1 << 20 << FieldFailure::TooLarge;
    QTest::newRow("empty")                  << ""                     <<  1 <<  2 << FieldFailure::Empty;
    QTest::newRow("only spaces")            << "   "                  <<  1 <<  3 << FieldFailure::Empty;
    QTest::newRow("only tabs")              << "\t\t"                 <<  1 <<  2 << FieldFailure::Empty;
    // A start past the end is an ordinary empty field. The standard substr throws for such a
    // position, so the reader has to deal with it before taking a part of the text.
    QTest::newRow("start past the end")     << "abc"                  <<  7 <<  4 << FieldFailure::Empty;
    QTest::newRow("sign alone")             << "-"                    <<  1 <<  1 << FieldFailure::NotANumber;
    // At least one digit is needed on either side of the separator: ".5" and "5." are numbers, "."
    // is not.
    QTest::newRow("separator alone")        << "."                    <<  1 <<  1 << FieldFailure::NotANumber;
    QTest::newRow("space inside")           << "1 2"                  <<  1 <<  3 << FieldFailure::NotANumber;
    QTest::newRow("two signs")              << "--1"                  <<  1 <<  3 << FieldFailure::NotANumber;
    // Library parsers such as strtod accept an exponent and a 0x prefix. Here the letters simply
    // make the field NotANumber, in this row and the next.
    QTest::newRow("exponent")               << "1e3"                  <<  1 <<  3 << FieldFailure::NotANumber;
    QTest::newRow("hexadecimal")            << "0x10"                 <<  1 <<  4 << FieldFailure::NotANumber;
    // clang-format on
}

void TestCalendar::readFieldFailure()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(FieldFailure, failure);

    const auto read = calendar::ReadField(text.toStdU32String(), static_cast<std::size_t>(start),
                                          static_cast<std::size_t>(length), U'.');
    // The alternative is checked first because std::get throws when the variant holds the other
    // one; on failure QVERIFY2 leaves the function before that line.
    QVERIFY2(std::holds_alternative<FieldFailure>(read), "the field read as a number");
    QCOMPARE(std::get<FieldFailure>(read), failure);
}

void TestCalendar::buildDate_data()
{
    // The columns are int, but the test casts them to the 16-bit parameters of BuildDate, so a row
    // must stay within -32768 to 32767 or it would test another number than the one written.
    QTest::addColumn<int>("yearField");
    QTest::addColumn<int>("monthField");
    QTest::addColumn<int>("dayField");
    QTest::addColumn<QString>("expected"); // empty when out of range

    // clang-format off
    QTest::newRow("plain date")                      <<   1945 <<      8 <<     17 << "1945-08-17";
    QTest::newRow("first day")                       <<    100 <<      1 <<      1 << "0100-01-01";
    QTest::newRow("day before first day")            <<    100 <<      1 <<      0 << "";
    QTest::newRow("last day")                        <<   9999 <<     12 <<     31 << "9999-12-31";
    QTest::newRow("year 10000")                      <<  10000 <<      1 <<      1 << "";
    // Day 0 is 31 December 9999, so day -5 is the 26th. The range rule looks at the finished date
    // and not at the year field, which is why a year of 10000 can still give a result.
    QTest::newRow("year 10000 rolled back by days")  <<  10000 <<      1 <<     -5 << "9999-12-26";
    // Month -32768 lies 32769 months before January, that is 2730 years and 9 months. From January
    // 12730 this leads to January 10000 and then to April 9999, so the months must be carried in
    // something wider than 16 bits.
    QTest::newRow("least month from far ahead")      <<  12730 << -32768 <<      1 << "9999-04-01";
    // The months alone add 2730 years, which takes the year to 35497, beyond the 32767 that
    // std::chrono::year can hold. The result must be empty and not a date made from a wrapped
    // year.
    QTest::newRow("greatest of every field")         <<  32767 <<  32767 <<  32767 << "";
    QTest::newRow("least month and day")             <<   2000 << -32768 << -32768 << "";
    // 32766 months after January 2000 is July 4730, and 32766 days after its first day is 16 March
    // 4820. The months are carried first and the days counted from there.
    QTest::newRow("greatest month and day")          <<   2000 <<  32767 <<  32767 << "4820-03-16";
    QTest::newRow("negative year")                   <<     -1 <<      6 <<     15 << "";
    QTest::newRow("leap day 2000")                   <<      0 <<      2 <<     29 << "2000-02-29";
    // The year 1900 can be divided by 100 but not by 400, so its February has 28 days and day 29
    // is 1 March. In the row above, year 0 stands for 2000, which is a leap year.
    QTest::newRow("no leap day 1900")                <<   1900 <<      2 <<     29 << "1900-03-01";
    // clang-format on
}

void TestCalendar::buildDate()
{
    QFETCH(int, yearField);
    QFETCH(int, monthField);
    QFETCH(int, dayField);
    QFETCH(QString, expected);

    const auto date = calendar::BuildDate(static_cast<std::int16_t>(yearField), static_cast<std::int16_t>(monthField),
                                          static_cast<std::int16_t>(dayField));
    // A missing date becomes a null QString, which Qt treats as equal to the empty text of the
    // table.
    QCOMPARE(date ? Describe(*date) : QString(), expected);
}

// The short date is what Label7 shows; the entry date is what Text1 gets at
// start-up, and reads back as the very day.
void TestCalendar::formatDate_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("entryDate");

    // clang-format off
    QTest::newRow("slash")                    << 2002 <<  6 << 26 << "/" << "26/06/02" << "26/06/02";
    QTest::newRow("dot")                      << 2002 <<  6 << 26 << "." << "26.06.02" << "26.06.02";
    QTest::newRow("first year of the window") << 1930 <<  1 <<  1 << "/" << "01/01/30" << "01/01/30";
    QTest::newRow("last day of the window")   << 2029 << 12 << 31 << "/" << "31/12/29" << "31/12/29";
    // "01/01/30" would read back as 1930, so from this day on the entry text needs all four
    // digits. The row before it is the last day on which both texts agree.
    QTest::newRow("day after the window")     << 2030 <<  1 <<  1 << "/" << "01/01/30" << "01/01/2030";
    QTest::newRow("day before the window")    << 1929 << 12 << 31 << "-" << "31-12-29" << "31-12-1929";
    QTest::newRow("end of the century")       << 2099 << 12 << 31 << "." << "31.12.99" << "31.12.2099";
    QTest::newRow("leading zeros")            << 1900 <<  1 <<  1 << "-" << "01-01-00" << "01-01-1900";
    // The entry text has "0100" and not "100", and it reads back as the number 100, which is the
    // year itself. The short text's "00" would mean 2000.
    QTest::newRow("year 100")                 <<  100 <<  1 <<  5 << "/" << "05/01/00" << "05/01/0100";
    QTest::newRow("year 9999")                << 9999 << 12 << 31 << "/" << "31/12/99" << "31/12/9999";
    QTest::newRow("non-ASCII separator")      << 2030 <<  1 <<  1 << "·" << "01·01·30" << "01·01·2030";
    // clang-format on
}

void TestCalendar::formatDate()
{
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QString, separator);
    QFETCH(QString, shortDate);
    QFETCH(QString, entryDate);

    const CalendarDate date = Date(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    QCOMPARE(QString::fromStdU32String(calendar::FormatShortDate(date, Separator(separator))), shortDate);
    QCOMPARE(QString::fromStdU32String(calendar::FormatEntryDate(date, Separator(separator))), entryDate);
}

void TestCalendar::dayTables_data()
{
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<QString>("javanese");
    QTest::addColumn<int>("dayWeight");
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("marketWeight");
    QTest::addColumn<int>("neton");
    QTest::addColumn<QString>("english");

    // clang-format off
    QTest::newRow("epoch, 1 Jan 1900")         <<       0 << "Senin"  << 4 << "Pahing" << 9 << 13 << "Monday";
    QTest::newRow("4 Jan 1900")                <<       3 << "Kamis"  << 8 << "Kliwon" << 8 << 16 << "Thursday";
    QTest::newRow("greatest neton, 6 Jan 1900") <<      5 << "Sabtu"  << 9 << "Pahing" << 9 << 18 << "Saturday";
    // 35 is the least common multiple of 7 and 5, so weekday, market day and neton all return to
    // the epoch's after that many days.
    QTest::newRow("35 days after the epoch")   <<      35 << "Senin"  << 4 << "Pahing" << 9 << 13 << "Monday";
    QTest::newRow("17 Aug 1945")               <<   16664 << "Jum'at" << 6 << "Legi"   << 5 << 11 << "Friday";
    QTest::newRow("26 Jun 2002")               <<   37431 << "Rabu"   << 7 << "Pon"    << 7 << 14 << "Wednesday";
    QTest::newRow("1 Jan 2000")                <<   36524 << "Sabtu"  << 9 << "Legi"   << 5 << 14 << "Saturday";
    // 47482 leaves 1 when divided by 7 and 2 when divided by 5, which are the rows Selasa and
    // Wage: 3 + 4 = 7.
    QTest::newRow("least neton, 1 Jan 2030")   <<   47482 << "Selasa" << 3 << "Wage"   << 4 <<  7 << "Tuesday";
    QTest::newRow("1 Jan 1930")                <<   10957 << "Rabu"   << 7 << "Wage"   << 4 << 11 << "Wednesday";
    // In C++ -1 % 7 is -1. Adding the cycle length and taking the remainder again gives row 6,
    // Minggu, and in the same way row 4, Legi, for the market week.
    QTest::newRow("31 Dec 1899")               <<      -1 << "Minggu" << 5 << "Legi"   << 5 << 10 << "Sunday";
    QTest::newRow("35 days before the epoch")  <<     -35 << "Senin"  << 4 << "Pahing" << 9 << 13 << "Monday";
    QTest::newRow("1 Jan 100")                 << -657436 << "Jum'at" << 6 << "Legi"   << 5 << 11 << "Friday";
    // clang-format on
}

void TestCalendar::dayTables()
{
    QFETCH(int, dayCount);
    QFETCH(QString, javanese);
    QFETCH(int, dayWeight);
    QFETCH(QString, market);
    QFETCH(int, marketWeight);
    QFETCH(int, neton);
    QFETCH(QString, english);

    const auto weekday = calendar::JavaneseWeekday(dayCount);
    const auto marketDay = calendar::MarketDay(dayCount);
    // The name is a string_view, which does not promise a closing zero, so its length is passed
    // along with the pointer.
    QCOMPARE(QString::fromUtf8(weekday.name.data(), static_cast<qsizetype>(weekday.name.size())), javanese);
    QCOMPARE(weekday.weight, dayWeight);
    QCOMPARE(QString::fromUtf8(marketDay.name.data(), static_cast<qsizetype>(marketDay.name.size())), market);
    QCOMPARE(marketDay.weight, marketWeight);
    QCOMPARE(calendar::Neton(weekday.weight, marketDay.weight), neton);
    const auto englishName = calendar::EnglishWeekday(dayCount);
    QCOMPARE(QString::fromUtf8(englishName.data(), static_cast<qsizetype>(englishName.size())), english);

    // RUN's answer is the same two rows and their neton.
    const calendar::DayAnswer answer = calendar::JavaneseDay(dayCount);
    QCOMPARE(answer.weekday, weekday);
    QCOMPARE(answer.marketDay, marketDay);
    QCOMPARE(answer.neton, neton);
}

// Walks the calendar with its own month lengths, independent of the code
// under test, and checks every day: the count steps by one, both cycles step
// by one row, the short date text reads back as the same day with its year
// moved into 1930 to 2029, and the entry text reads back as the very day.
void TestCalendar::everyDayFromYear100To9999()
{
    constexpr std::array<std::string_view, 7> english{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
    constexpr std::array<std::string_view, 7> javanese{"Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu", "Minggu"};
    constexpr std::array<std::string_view, 5> market{"Pahing", "Pon", "Wage", "Kliwon", "Legi"};
    // Takes m from 1 to 12 and uses the Gregorian leap rule: 1900 has 28 days in February, 2000
    // has 29. It is written out here so that the walk does not lean on chrono or BuildDate for
    // where a month ends.
    const auto daysInMonth = [](int y, int m) {
        constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : lengths[m - 1];
    };

    // 1 January 100 was a Friday and a Legi.
    std::size_t weekdayRow = 4;
    std::size_t marketRow = 4;
    // The count belonging to 1 January 100. Together with the two rows it must describe the first
    // day walked; if the starting year changes, all three have to change with it.
    calendar::DayCount expectedCount = -657436;
    long walked = 0;
    for (int y = 100; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= daysInMonth(y, m); ++d) {
                // QFAIL records the failure and then returns, but inside a lambda it leaves only
                // the lambda. Callers therefore write `return fail(...)`, which also ends the test
                // at the first wrong day and keeps it from reporting millions more.
                const auto fail = [&](const char *what) {
                    QFAIL(qPrintable(QString::asprintf("%04d-%02d-%02d: %s", y, m, d, what)));
                };
                const CalendarDate date = Date(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
                const auto built = calendar::BuildDate(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m),
                                                       static_cast<std::int16_t>(d));
                if (!built || *built != date)
                    return fail("BuildDate gives another day");
                const calendar::DayCount count = calendar::DaysSinceEpoch(date);
                if (count != expectedCount)
                    return fail("day count does not step by one");
                if (calendar::EnglishWeekday(count) != english[weekdayRow]
                    || calendar::JavaneseWeekday(count).name != javanese[weekdayRow])
                    return fail("weekday out of step");
                if (calendar::MarketDay(count).name != market[marketRow])
                    return fail("market day out of step");

                // The added 10000 is a multiple of 100, so it leaves the remainder alone and only
                // keeps it from going negative. Year 100 gives 8170 % 100 = 70 and so 2000; 1929
                // gives 99 and so 2029.
                const int readBackYear = 1930 + (y - 1930 + 10000) % 100; // [1930, 2029]
                const auto readBack = calendar::ReadEntryDate(calendar::FormatShortDate(date, U'/'), U'.');
                const auto *readDate = std::get_if<CalendarDate>(&readBack);
                // 29 February always finds a real day here. A leap year and its year in the window
                // differ by a multiple of 100, and the window's only century year is 2000, so 29
                // February 1604 reads back as 29 February 2004.
                if (!readDate || *readDate != Date(readBackYear, static_cast<unsigned>(m), static_cast<unsigned>(d)))
                    return fail("short date text does not read back");
                const auto entryReadBack = calendar::ReadEntryDate(calendar::FormatEntryDate(date, U'/'), U'.');
                const auto *entryDate = std::get_if<CalendarDate>(&entryReadBack);
                if (!entryDate || *entryDate != date)
                    return fail("entry text does not read back as the same day");

                // The expected values step only after every check of the day has passed, so during
                // the checks they belong to that day and afterwards to the next.
                ++expectedCount;
                weekdayRow = (weekdayRow + 1) % 7;
                marketRow = (marketRow + 1) % 5;
                ++walked;
            }
        }
    }
    // After the loop the count stands one past the last day, hence the - 1. The number of days
    // walked below is 2958463 + 657436 + 1 and shows that no day was left out.
    QCOMPARE(expectedCount - 1, 2958463); // 31 December 9999
    QCOMPARE(walked, 3615900L);
}

// Dates written day first as people write them: one or two digits for the
// day and the month, two or four for the year, the common separators with
// and without spaces, under either decimal separator. Each entry reads as the
// very date meant or is refused; read by position alone, thousands of them
// ("17 8 45", "1.5.2003", "17081945") gave another date.
void TestCalendar::datesAsPeopleWriteThem()
{
    // Filled inside the callback and reported outside it: the callback must return a bool to stop
    // the generator, so it cannot end the test itself.
    QString misread;
    // The two-digit year window's ends, the centuries' turns and dates between.
    for (const int y : {1899, 1900, 1929, 1930, 1945, 1999, 2000, 2003, 2029, 2030, 2100}) {
        for (CalendarDate meant = Date(y, 1, 1); meant <= Date(y, 12, 31); meant += days{1}) {
            const bool allRight = ForEachWayPeopleWrite(meant, [&](std::u32string_view entry) {
                // The separator changes what is a number: the day "1." of "1.5.2003" reads as 1
                // under the dot and is not a number under the comma. Each entry therefore has to
                // hold under both.
                for (const char32_t decimalSeparator : {U'.', U','}) {
                    const auto read = calendar::ReadEntryDate(entry, decimalSeparator);
                    const auto *date = std::get_if<CalendarDate>(&read);
                    // A refused entry leaves `date` null and passes, since the rule tested is that
                    // no entry reads as a wrong date. Which entries must be read, and which
                    // refused, is fixed by the tables above.
                    if (date && *date != meant) {
                        misread = QStringLiteral("\"%1\" with the decimal separator \"%2\" reads as %3, not %4")
                                      .arg(QString::fromStdU32String(std::u32string(entry)),
                                           QString::fromUcs4(&decimalSeparator, 1), Describe(*date), Describe(meant));
                        return false;
                    }
                }
                return true;
            });
            if (!allRight)
                QFAIL(qPrintable(misread));
        }
    }
}

// Makes a main function without an application object, as nothing here needs an event loop. The
// .moc file is included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
