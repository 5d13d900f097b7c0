// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "appidentity.h"
#include "form1.h"
#include "formfonts.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(AppIdentity::name);
    QApplication::setApplicationVersion(AppIdentity::version);
    QApplication::setOrganizationDomain(AppIdentity::organizationDomain);
    // On Wayland this is the window's app_id, by which a dock finds the menu entry.
    QApplication::setDesktopFileName(AppIdentity::desktopId);
    QApplication app(argc, argv);
    substituteFormFonts();
    const Translations translations(QLocale::system().uiLanguages());
    Form1 form;
    form.show();
    return app.exec();
}
