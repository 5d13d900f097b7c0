// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "formfonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

// MS Sans Serif is a bitmap face on Windows and MS Shell Dlg (the dialog
// font) no face at all: Microsoft Sans Serif is Windows' outline face of that
// design; DejaVu Sans is the face Debian's fontconfig gives Wine, whose own
// faces lack a bold.
void substituteFormFonts()
{
    for (const QString &name : {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Shell Dlg")})
        QFont::insertSubstitutions(name, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")});
}
