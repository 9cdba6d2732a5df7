#pragma once

#include "modules/notifications/models/notification.h"
#include "modules/notifications/repositories/notificationrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// The inbox and the message opened from it; one instance serves the list and the detail.
class NotificationsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("taken from the container")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasInbox READ hasInbox NOTIFY inboxChanged)
    // Each: title, message, unread, sentOn (as shown), images.
    Q_PROPERTY(QVariantList messages READ messageRows NOTIFY inboxChanged)
    Q_PROPERTY(QVariantMap selected READ selectedRow NOTIFY selectedChanged)

public:
    explicit NotificationsController(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool hasInbox() const { return m_inbox.has_value(); }
    const std::optional<Notification> &inbox() const { return m_inbox; }
    const Messages &selectedMessage() const { return m_selected; }
    QVariantList messageRows() const;
    QVariantMap selectedRow() const;

    // The inbox is none while it loads and stays none when the read fails (the failure is passed on).
    QCoro::Task<> getNotif();
    QCoro::Task<> readNotification(Messages message);
    Messages sendNotificationDetail(const Messages &message);
    // Selects the message, starts its read mark, shows the detail and reads the inbox again once
    // the detail is closed.
    QCoro::Task<> redirectToDetailNotification(Messages message);

    // For the screens: the same without waiting; failures go to the log.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openMessage(int index);

signals:
    void loadingChanged();
    void inboxChanged();
    void selectedChanged();

private:
    void setLoading(bool loading);

    // Shared with the calls in flight, which may outlive a closed screen's controller.
    std::shared_ptr<NotificationRepository> m_repository = std::make_shared<NotificationRepository>();
    bool m_loading = false;
    std::optional<Notification> m_inbox = Notification{};
    Messages m_selected;
};
