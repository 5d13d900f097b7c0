// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "localeformats.h"

#include <QList>

#include <algorithm>

namespace {

char32_t dateSeparatorOfFormat(const QString &format)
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
    // Numbers set apart by spaces alone ("13 12 26": the C locale of Qt 6.11,
    // Latin) do not read as one date, least of all under a prompt for
    // dd/mm/yy.
    if (separator.isLetterOrNumber() || separator.isSpace() || separator.isSurrogate() || separator == u'\'')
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
bool isFieldLetter(QChar c)
{
    return c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u'z' || c == u'a' || c == u'A' || c == u't'
           || c == u'B';
}

bool isDayPeriodLetter(QChar c)
{
    return c == u'a' || c == u'A' || c == u'p' || c == u'P';
}

QList<Token> tokensOf(const QString &format)
{
    QList<Token> tokens;
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar first = format[at];
        qsizetype end = at + 1;
        if (first == u'\'') {
            end = format.indexOf(u'\'', end);
            end = end < 0 ? format.size() : end + 1;
        } else if (isFieldLetter(first)) {
            const bool dayPeriod = first == u'a' || first == u'A';
            while (end < format.size() && (format[end] == first || (dayPeriod && isDayPeriodLetter(format[end]))))
                ++end;
        } else {
            while (end < format.size() && format[end] != u'\'' && !isFieldLetter(format[end]))
                ++end;
        }
        tokens.append({format.mid(at, end - at), first != u'\'' && isFieldLetter(first)});
        at = end;
    }
    return tokens;
}

QString joined(const QList<Token> &tokens)
{
    QString format;
    for (const Token &token : tokens)
        format += token.text;
    return format;
}

bool isPlainLiteral(const Token &token)
{
    return !token.isField && !token.text.startsWith(u'\'');
}

bool hasLetter(const Token &token)
{
    return std::any_of(token.text.begin(), token.text.end(), [](QChar c) { return c.isLetter(); });
}

bool startsWith(const Token &token, QChar letter)
{
    return token.isField && token.text.startsWith(letter);
}

bool isHour(const Token &token)
{
    return startsWith(token, u'h') || startsWith(token, u'H');
}

// The locale's format without its time-zone field and the spaces, commas and
// brackets that set the field off ("HH:mm:ss t", "H:mm:ss (t)",
// "h:mm:ss AP, t", "APh:mm:ss [t]"), and with Qt's day period in place of
// "B".
QList<Token> withoutZone(const QString &format)
{
    QList<Token> tokens = tokensOf(format);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (startsWith(tokens[i], u'B'))
            tokens[i].text = QStringLiteral("AP");
        if (!startsWith(tokens[i], u't'))
            continue;
        if (i > 0 && isPlainLiteral(tokens[i - 1])) {
            QString &before = tokens[i - 1].text;
            while (!before.isEmpty() && (before.back().isSpace() || QStringLiteral(",([").contains(before.back())))
                before.chop(1);
        }
        if (i + 1 < tokens.size() && isPlainLiteral(tokens[i + 1])) {
            QString &after = tokens[i + 1].text;
            while (!after.isEmpty() && (after.front().isSpace() || QStringLiteral(")]").contains(after.front())))
                after.remove(0, 1);
        }
        tokens.removeAt(i--);
    }
    const auto isBlank = [](const Token &token) { return isPlainLiteral(token) && token.text.trimmed().isEmpty(); };
    while (!tokens.isEmpty() && isBlank(tokens.front()))
        tokens.removeFirst();
    while (!tokens.isEmpty() && isBlank(tokens.back()))
        tokens.removeLast();
    return tokens;
}

// The separator between the hours and the minutes where it is plain
// punctuation (":" or "."), otherwise ":".
QString hourMinuteSeparator(const QList<Token> &tokens)
{
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        if (isHour(tokens[i]) && isPlainLiteral(tokens[i + 1]) && !hasLetter(tokens[i + 1])
            && startsWith(tokens[i + 2], u'm'))
            return tokens[i + 1].text;
    }
    return QStringLiteral(":");
}

// The short format with the seconds after the minutes, set off by
// `separator`, which also takes the place of a worded separator between the
// hours and the minutes ("HH 'h' mm"). Empty where the format has no hours
// followed by minutes.
QString withSeconds(QList<Token> tokens, const QString &separator)
{
    if (std::any_of(tokens.begin(), tokens.end(), [](const Token &t) { return startsWith(t, u's'); }))
        return joined(tokens);
    const auto minutes = std::find_if(tokens.begin(), tokens.end(), [](const Token &t) { return startsWith(t, u'm'); });
    if (minutes == tokens.begin() || minutes == tokens.end())
        return {};
    const qsizetype at = minutes - tokens.begin();
    const qsizetype hours = isHour(tokens[at - 1]) ? at - 1 : at - 2;
    if (hours < 0 || !isHour(tokens[hours]))
        return {};
    if (hours == at - 2)
        tokens[at - 1] = {separator, false};
    tokens.insert(at + 1, {separator, false});
    tokens.insert(at + 2, {QStringLiteral("ss"), true});
    return joined(tokens);
}

} // namespace

char32_t dateSeparatorOf(const QLocale &locale)
{
    return dateSeparatorOfFormat(locale.dateFormat(QLocale::ShortFormat));
}

char32_t decimalSeparatorOf(const QLocale &locale)
{
    const QList<uint> characters = locale.decimalPoint().toUcs4();
    return characters.size() == 1 ? char32_t{characters.front()} : U'.';
}

ClockFormat chooseClockFormat(const QLocale &locale, const std::function<bool(const QString &text)> &fits)
{
    const QList<Token> shortFormat = withoutZone(locale.timeFormat(QLocale::ShortFormat));
    const QString separator = hourMinuteSeparator(shortFormat);
    const ClockFormat candidates[] = {
        {locale, joined(withoutZone(locale.timeFormat(QLocale::LongFormat)))},
        {locale, withSeconds(shortFormat, separator)},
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
