// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The ":/" prefix is a Qt resource path, so these files are read from inside the executable.
const QString embeddedFolder = QStringLiteral(":/i18n");

// Folders are the inner loop: a language is tried in each folder before the next language gets a
// turn.
bool loadFirst(QTranslator &translator, const QStringList &uiLanguages, const QString &name, const QStringList &folders)
{
    for (const QString &language : uiLanguages) {
        const QLocale locale(language);
        // Compares the language alone, so "en_GB" stops here just as "en_US" does.
        if (locale.language() == QLocale::English)
            return false;
        for (const QString &folder : folders) {
            // For "de_AT", load() also falls back to a file named for plain "de".
            if (translator.load(locale, name, QStringLiteral("_"), folder))
                return true;
        }
    }
    return false;
}

} // namespace

Translations::Translations(const QStringList &uiLanguages)
{
    if (loadFirst(qt, uiLanguages, QStringLiteral("qtbase"),
                  {QLibraryInfo::path(QLibraryInfo::TranslationsPath), embeddedFolder}))
        QCoreApplication::installTranslator(&qt);
    // Installed last, so Qt searches it before `qt`.
    if (loadFirst(program, uiLanguages, QStringLiteral("ambrelune"), {embeddedFolder}))
        QCoreApplication::installTranslator(&program);
}
