// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

#include "announcement.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcement::Announcement(QWidget *window)
    : sourceWindow(window)
{
}

void Announcement::say(const QString &text)
{
    QAccessibleAnnouncementEvent event(sourceWindow, text);
    QAccessible::updateAccessibility(&event);
}

#else

#include <QAccessibleWidget>

namespace {

const QString notificationName = QStringLiteral("announcement");

// Qt asks the factories once for each object and keeps what they answer, so
// the notification is named before it joins the window and anything asks.
QAccessibleInterface *notificationAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == notificationName)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

QWidget *makeNotification(QWidget *window)
{
    QAccessible::installFactory(notificationAccessible);
    auto *notification = new QWidget;
    notification->setObjectName(notificationName);
    notification->setParent(window);
    notification->hide();
    return notification;
}

} // namespace

Announcement::Announcement(QWidget *window)
    : notification(makeNotification(window))
{
}

void Announcement::say(const QString &text)
{
    notification->setAccessibleName(text);
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

#endif
