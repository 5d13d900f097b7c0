// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "appidentity.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

#ifdef Q_OS_WASM
#include <QEvent>
#include <QInputMethod>
#include <QLineEdit>
#include <QWindow>
#include <emscripten.h>

namespace {

// In a browser, showing the window hands the focus to RUN and the keyboard to
// the window's canvas, where Qt's input context does not read it. Once the
// window is first drawn, the entry gets both back, as a tap on it gives them,
// so that typing reaches it at once with its text selected, as on a desktop.
class KeyboardToEntry : public QObject {
public:
    explicit KeyboardToEntry(QLineEdit *entry)
        : entry(entry)
    {
    }

    bool eventFilter(QObject *window, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            window->removeEventFilter(this);
            entry->setFocus();
            QGuiApplication::inputMethod()->show();
        }
        return false;
    }

private:
    QLineEdit *const entry;
};

} // namespace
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
    KeyboardToEntry keyboardToEntry(form.findChild<QLineEdit *>());
    form.windowHandle()->installEventFilter(&keyboardToEntry);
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
