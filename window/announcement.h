// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#pragma once

// Has a screen reader say a short text once, without moving the keyboard
// focus: the answer of RUN, which the window shows in labels that never take
// the focus.
//
// Qt 6.8 and later send it as an announcement. Older Qt has none; there the
// window gets a hidden child that a screen reader knows as a notification,
// and each text is the notification's name as it appears, which Orca speaks
// once. Never both, or the text would be heard twice.
//
//     Announcement announcement(form);
//     announcement.say(Form1::tr("%1, %2, neton %3").arg(...));

#include <QString>
#include <QtGlobal>

class QWidget;

class Announcement {
public:
    // The window must outlive the announcement. The application must exist.
    explicit Announcement(QWidget *window);

    void say(const QString &text);

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget *const sourceWindow;
#else
    QWidget *const notification;
#endif
};
