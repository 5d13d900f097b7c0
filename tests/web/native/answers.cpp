// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The native calendar's answers, one line each, as tests/web/reckoning.test.mjs
// writes the page's module's:
//
//     answers days       every day from 1 January 100 to 31 December 9999:
//                        Y-M-D, its entry, its short date and English weekday
//                        (each with "/"), then the reading of that entry
//     answers entries    the reading of each line of the input: the entry's
//                        code points in hexadecimal, then after a tab the
//                        decimal separator's
//
// A reading is "date", the trimmed entry, the weekday and its weight, the
// market day and its weight, the neton; or "nothing", the trimmed entry; or
// "failure", the trimmed entry, the failure's kind and field and the field's
// text. Texts that may hold any character are written as code points in
// hexadecimal, separated by spaces; fields are separated by tabs.

#include "datetext.h"
#include "daytables.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

namespace {

std::string Hex(std::u32string_view text)
{
    std::ostringstream out;
    out << std::hex;
    for (std::size_t i = 0; i < text.size(); ++i)
        out << (i ? " " : "") << static_cast<unsigned long>(text[i]);
    return out.str();
}

std::string Ascii(std::u32string_view text)
{
    return {text.begin(), text.end()};
}

const char *NameOf(calendar::FailureKind kind)
{
    switch (kind) {
    case calendar::FailureKind::Empty:
        return "Empty";
    case calendar::FailureKind::NotANumber:
        return "NotANumber";
    case calendar::FailureKind::TooLong:
        return "TooLong";
    case calendar::FailureKind::OutOfRange:
        break;
    }
    return "OutOfRange";
}

const char *NameOf(calendar::EntryField field)
{
    switch (field) {
    case calendar::EntryField::Day:
        return "Day";
    case calendar::EntryField::Month:
        return "Month";
    case calendar::EntryField::Year:
        return "Year";
    case calendar::EntryField::WholeDate:
        break;
    }
    return "WholeDate";
}

// What RUN does with the entry, as the window does it: trimmed, then read.
std::string Reading(std::u32string_view typed, char32_t decimalSeparator)
{
    const std::u32string_view entry = calendar::TrimEntry(typed);
    if (entry.empty())
        return "nothing\t" + Hex(entry);
    const auto read = calendar::ReadEntryDate(entry, decimalSeparator);
    if (const auto *failure = std::get_if<calendar::EntryFailure>(&read))
        return "failure\t" + Hex(entry) + '\t' + NameOf(failure->kind) + '\t' + NameOf(failure->field) + '\t'
               + Hex(failure->fieldText);
    const auto answer = calendar::JavaneseDay(calendar::DaysSinceEpoch(std::get<calendar::CalendarDate>(read)));
    return "date\t" + Hex(entry) + '\t' + std::string(answer.weekday.name) + '\t' + std::to_string(answer.weekday.weight)
           + '\t' + std::string(answer.marketDay.name) + '\t' + std::to_string(answer.marketDay.weight) + '\t'
           + std::to_string(answer.neton);
}

void Days()
{
    for (calendar::CalendarDate date = calendar::FirstDate; date <= calendar::LastDate; date += std::chrono::days{1}) {
        const std::chrono::year_month_day civil{date};
        const std::u32string entry = calendar::FormatEntryDate(date, U'/');
        std::printf("%d-%u-%u\t%s\t%s\t%s\t%s\n", static_cast<int>(civil.year()),
                    static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()), Ascii(entry).c_str(),
                    Ascii(calendar::FormatShortDate(date, U'/')).c_str(),
                    std::string(calendar::EnglishWeekday(calendar::DaysSinceEpoch(date))).c_str(),
                    Reading(entry, U'.').c_str());
    }
}

std::u32string FromHex(const std::string &text)
{
    std::u32string codePoints;
    std::istringstream in(text);
    unsigned long codePoint = 0;
    while (in >> std::hex >> codePoint)
        codePoints += static_cast<char32_t>(codePoint);
    return codePoints;
}

void Entries()
{
    for (std::string line; std::getline(std::cin, line);) {
        const auto tab = line.find('\t');
        const std::u32string separator = FromHex(line.substr(tab + 1));
        std::cout << Reading(FromHex(line.substr(0, tab)), separator.empty() ? U'.' : separator.front()) << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "days")
        Days();
    else if (mode == "entries")
        Entries();
    else {
        std::fputs("usage: answers days|entries\n", stderr);
        return 2;
    }
    return 0;
}
