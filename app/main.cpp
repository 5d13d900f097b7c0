// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "appidentity.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(AppIdentity::name);
    QApplication::setApplicationVersion(AppIdentity::version);
    QApplication::setOrganizationDomain(AppIdentity::organizationDomain);
    // On Wayland this is the window's app_id, by which a dock finds the menu entry.
    QApplication::setDesktopFileName(AppIdentity::desktopId);
    QApplication app(argc, argv);
    const Translations translations(QLocale::system().uiLanguages());
    Form1 form;
    // At its size also where Qt would show a window full screen, as in a
    // browser, where the page is the screen.
    form.showNormal();
#ifdef Q_OS_WASM
    // In a browser exec() hands the page back its thread at once and never
    // returns: when EXIT (or closing the window) ends Qt's event loop, the
    // page is told, once the click has been handled, so that it can say that
    // the program has ended.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
    });
#endif
    return app.exec();
}
