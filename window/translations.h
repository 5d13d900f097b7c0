// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// The program's texts and Qt's own (the entry box's context menu, the
// message box's button) in the user's language. Each of the two comes from
// the first of the user's UI languages, in their order, that has a
// translation of it. English is the language the program is written in: met
// in the list before any translated language, it ends the search, and a list
// with no translated language leaves everything in English.
//
// Qt's own translation comes from where Qt keeps it
// (QLibraryInfo::TranslationsPath); for a language Qt has none of, from the
// few Qt texts that the program translates itself (translations/qtbase_*.ts).
// Both are installed on the application while the object lives.
//
//     QApplication app(argc, argv);
//     const Translations translations(QLocale::system().uiLanguages());

#include <QStringList>
#include <QTranslator>

class Translations {
public:
    explicit Translations(const QStringList &uiLanguages);

private:
    QTranslator qt;
    QTranslator program;
};
