// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "localeformats.h"

#include <QList>

#include <algorithm>

namespace {

char32_t DateSeparatorOf(const QString &format)
{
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

// A time format cut into its fields ("HH", "AP", "t") and the literal text
// between them, quoted or not.
struct Token {
    QString text; // as it stands in the format, quotes included
    bool isField;
};

// Qt's time fields, and the flexible day period "B" that some locales' data
// carries but Qt does not know, so that it would be written out as a letter.
bool IsFieldLetter(QChar c)
{
    return c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u'z' || c == u'a' || c == u'A' || c == u't'
           || c == u'B';
}

bool IsDayPeriodLetter(QChar c)
{
    return c == u'a' || c == u'A' || c == u'p' || c == u'P';
}

QList<Token> Tokens(const QString &format)
{
    QList<Token> tokens;
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar first = format[at];
        qsizetype end = at + 1;
        if (first == u'\'') {
            end = format.indexOf(u'\'', end);
            end = end < 0 ? format.size() : end + 1;
        } else if (IsFieldLetter(first)) {
            const bool dayPeriod = first == u'a' || first == u'A';
            while (end < format.size() && (format[end] == first || (dayPeriod && IsDayPeriodLetter(format[end]))))
                ++end;
        } else {
            while (end < format.size() && format[end] != u'\'' && !IsFieldLetter(format[end]))
                ++end;
        }
        tokens.append({format.mid(at, end - at), first != u'\'' && IsFieldLetter(first)});
        at = end;
    }
    return tokens;
}

QString Joined(const QList<Token> &tokens)
{
    QString format;
    for (const Token &token : tokens)
        format += token.text;
    return format;
}

bool IsPlainLiteral(const Token &token)
{
    return !token.isField && !token.text.startsWith(u'\'');
}

bool HasLetter(const Token &token)
{
    return std::any_of(token.text.begin(), token.text.end(), [](QChar c) { return c.isLetter(); });
}

bool StartsWith(const Token &token, QChar letter)
{
    return token.isField && token.text.startsWith(letter);
}

bool IsHour(const Token &token)
{
    return StartsWith(token, u'h') || StartsWith(token, u'H');
}

// The locale's format without its time-zone field and the spaces, commas and
// brackets that set the field off ("HH:mm:ss t", "H:mm:ss (t)",
// "h:mm:ss AP, t", "APh:mm:ss [t]"), and with Qt's day period in place of
// "B".
QList<Token> WithoutZone(const QString &format)
{
    QList<Token> tokens = Tokens(format);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (StartsWith(tokens[i], u'B'))
            tokens[i].text = QStringLiteral("AP");
        if (!StartsWith(tokens[i], u't'))
            continue;
        if (i > 0 && IsPlainLiteral(tokens[i - 1])) {
            QString &before = tokens[i - 1].text;
            while (!before.isEmpty() && (before.back().isSpace() || QStringLiteral(",([").contains(before.back())))
                before.chop(1);
        }
        if (i + 1 < tokens.size() && IsPlainLiteral(tokens[i + 1])) {
            QString &after = tokens[i + 1].text;
            while (!after.isEmpty() && (after.front().isSpace() || QStringLiteral(")]").contains(after.front())))
                after.remove(0, 1);
        }
        tokens.removeAt(i--);
    }
    const auto isBlank = [](const Token &token) { return IsPlainLiteral(token) && token.text.trimmed().isEmpty(); };
    while (!tokens.isEmpty() && isBlank(tokens.front()))
        tokens.removeFirst();
    while (!tokens.isEmpty() && isBlank(tokens.back()))
        tokens.removeLast();
    return tokens;
}

// The separator between the hours and the minutes where it is plain
// punctuation (":" or "."), otherwise ":".
QString HourMinuteSeparator(const QList<Token> &tokens)
{
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        if (IsHour(tokens[i]) && IsPlainLiteral(tokens[i + 1]) && !HasLetter(tokens[i + 1])
            && StartsWith(tokens[i + 2], u'm'))
            return tokens[i + 1].text;
    }
    return QStringLiteral(":");
}

// The short format with the seconds after the minutes, set off by
// `separator`, which also takes the place of a worded separator between the
// hours and the minutes ("HH 'h' mm"). Empty where the format has no hours
// followed by minutes.
QString WithSeconds(QList<Token> tokens, const QString &separator)
{
    if (std::any_of(tokens.begin(), tokens.end(), [](const Token &t) { return StartsWith(t, u's'); }))
        return Joined(tokens);
    const auto minutes = std::find_if(tokens.begin(), tokens.end(), [](const Token &t) { return StartsWith(t, u'm'); });
    if (minutes == tokens.begin() || minutes == tokens.end())
        return {};
    const qsizetype at = minutes - tokens.begin();
    const qsizetype hours = IsHour(tokens[at - 1]) ? at - 1 : at - 2;
    if (hours < 0 || !IsHour(tokens[hours]))
        return {};
    if (hours == at - 2)
        tokens[at - 1] = {separator, false};
    tokens.insert(at + 1, {separator, false});
    tokens.insert(at + 2, {QStringLiteral("ss"), true});
    return Joined(tokens);
}

} // namespace

char32_t DateSeparator(const QLocale &locale)
{
    return DateSeparatorOf(locale.dateFormat(QLocale::ShortFormat));
}

ClockFormat ChooseClockFormat(const QLocale &locale, const std::function<bool(const QString &text)> &fits)
{
    const QList<Token> shortFormat = WithoutZone(locale.timeFormat(QLocale::ShortFormat));
    const QString separator = HourMinuteSeparator(shortFormat);
    const ClockFormat candidates[] = {
        {locale, Joined(WithoutZone(locale.timeFormat(QLocale::LongFormat)))},
        {locale, WithSeconds(shortFormat, separator)},
        {locale, QStringLiteral("HH") + separator + QStringLiteral("mm") + separator + QStringLiteral("ss")},
    };
    // Two-digit hours, morning and evening: the widest texts of a day.
    const auto fitsAllDay = [&](const ClockFormat &clock) {
        return !clock.format.isEmpty() && fits(clock.text(QTime(10, 58, 58))) && fits(clock.text(QTime(22, 58, 58)));
    };
    for (const ClockFormat &candidate : candidates) {
        if (fitsAllDay(candidate))
            return candidate;
    }
    return {QLocale::c(), QStringLiteral("HH:mm:ss")};
}
