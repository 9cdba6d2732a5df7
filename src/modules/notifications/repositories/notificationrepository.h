#pragma once

#include "core/config.h"
#include "core/http/dioservice.h"
#include "core/models/company.h"
#include "modules/notifications/models/notification.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// The body that registers (or removes) this device at the notification service.
struct NotificationModel
{
    QString appId;
    QString playerId;
    std::optional<QString> email;
    std::optional<QString> zadadiride; // the access token
    QString companyid;
    QString appversion;
    QString isActive; // "1" at login, "0" at logout

    QJsonObject toJson() const;
};

// The slug's part before its first "." (the whole slug without one).
QString companyIdOfSlug(const QString &slug);

// The calls to the notification service: device registration and the inbox.
class NotificationRepository
{
public:
    // On phones and tablets only; sends nothing while the push service has no subscription id.
    // The explicit values win over the stored ones, so a caller clearing the preferences right
    // after still sends the company it leaves.
    QCoro::Task<> setNotificationService(Flag flag, std::optional<QString> companyEmail = {},
                                         std::optional<QString> accessToken = {},
                                         std::optional<QString> companySlug = {});
    // The same on a repository of its own, for callers that start it and do not wait
    // (runDetached): nothing of the caller needs to outlive the call.
    static QCoro::Task<> registerDevice(Flag flag, std::optional<QString> companyEmail = {},
                                        std::optional<QString> accessToken = {},
                                        std::optional<QString> companySlug = {});
    // Any answer below 500 counts as done; 500 and above raise the server's message.
    QCoro::Task<QJsonValue> sendNotificationServiceAPI(NotificationModel model, Flag flag);
    // "player_id is not found" also starts a new registration.
    QCoro::Task<Notification> get();
    QCoro::Task<> setNotificationRead(Messages message);

    static const QString playerNotFound;

private:
    DioService m_dio;
    QJsonValue m_answer;
    Company m_company;
    Notification m_inbox;
};
