// Feeds arbitrary text to the entry reader the way Form1 does (the box's
// text, trimmed, as code points) and checks what must hold for every entry:
// it is a date from 1 January 100 to 31 December 9999 or one of the three
// failures, and a date written as short text reads back as the same day.
//
// Input: the first byte picks the locale's decimal separator ("," for a
// comma, anything else a point); the rest is the entry, as UTF-8.

#include "datetext.h"
#include "daytables.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

std::size_t FieldLength(calendar::EntryField field)
{
    return field == calendar::EntryField::Year ? 4 : 2;
}

void CheckDate(calendar::CalendarDate date, char32_t decimalSeparator)
{
    using namespace std::chrono;
    Require(date.ok(), "a date that does not exist");
    Require(sys_days{date} >= sys_days{calendar::FirstDate} && sys_days{date} <= sys_days{calendar::LastDate},
            "a date outside the years 100 to 9999");

    const calendar::DayCount count = calendar::DaysSinceEpoch(date);
    const int neton = calendar::Neton(calendar::JavaneseWeekday(count).weight, calendar::MarketDay(count).weight);
    Require(neton >= 7 && neton <= 18, "a neton outside 7 to 18");

    const auto readBack = calendar::ReadEntryDate(calendar::FormatShortDate(date, U'/'), decimalSeparator);
    const auto *again = std::get_if<calendar::CalendarDate>(&readBack);
    Require(again != nullptr, "a short date text that does not read back");
    const int y = static_cast<int>(date.year());
    const int readBackYear = static_cast<int>(again->year());
    Require(again->month() == date.month() && again->day() == date.day(), "read back as another day");
    Require(readBackYear >= 1930 && readBackYear <= 2029 && (readBackYear - y) % 100 == 0,
            "read back outside 1930 to 2029 or in another year of the century");
}

void CheckFailure(const calendar::EntryFailure &failure, std::u32string_view entry)
{
    using calendar::EntryField;
    using calendar::FailureKind;
    const bool wholeDate = failure.field == EntryField::WholeDate;
    Require(wholeDate == (failure.kind == FailureKind::OutOfRange), "a failure blamed on the wrong part");
    if (wholeDate) {
        Require(failure.fieldText.empty(), "field text for the whole date");
        return;
    }
    Require(failure.kind == FailureKind::NotANumber || failure.kind == FailureKind::TooLarge, "an unknown failure");
    const std::size_t start = failure.field == EntryField::Day ? 0 : failure.field == EntryField::Month ? 3 : 6;
    const auto expected = start < entry.size() ? entry.substr(start, FieldLength(failure.field)) : std::u32string_view{};
    Require(failure.fieldText == expected, "field text from another place than the field's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char32_t decimalSeparator = data[0] == ',' ? U',' : U'.';
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const std::u32string entry = typed.trimmed().toStdU32String();

    const auto read = calendar::ReadEntryDate(entry, decimalSeparator);
    if (const auto *date = std::get_if<calendar::CalendarDate>(&read))
        CheckDate(*date, decimalSeparator);
    else
        CheckFailure(std::get<calendar::EntryFailure>(read), entry);
    return 0;
}
