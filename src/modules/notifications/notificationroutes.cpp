/*
 * Registers the inbox and detail pages with one shared build step, so the page opened second finds
 * the controller of the first, and with it the message selected in the list.
 */
#include "modules/notifications/notificationroutes.h"

#include "core/container.h"
#include "modules/notifications/controllers/notificationscontroller.h"
#include "ui/navigation/navigator.h"

void registerNotificationRoutes(Navigator &navigator)
{
    static const QString inbox = QStringLiteral("/notification");
    static const QString detail = QStringLiteral("/notification_detail");
    const auto build = [](const QVariant &) { Container::instance().findOrPut<NotificationsController>(); };
    navigator.addRoute(inbox, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Notifications/NotificationView.qml")), build);
    navigator.addRoute(detail, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Notifications/NotificationDetail.qml")),
                       build);
}
