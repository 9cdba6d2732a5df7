#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// What the push-notification service knows of this device.
struct PushDeviceState
{
    std::optional<QString> subscriptionId; // none until the service has enrolled the device
};

// The push-notification service of phones and tablets. The system's own (desktop Linux) has no
// such service: every call does nothing and no message is ever opened.
class PushService
{
public:
    // Receives the opened message's additional data (empty when it carries none).
    using OpenedHandler = std::function<void(const QJsonObject &additionalData)>;

    virtual ~PushService() = default;

    virtual QCoro::Task<> setAppId(QString appId);
    virtual QCoro::Task<PushDeviceState> deviceState();
    virtual void sendTags(const QVariantMap &tags);
    virtual void addTriggers(const QVariantMap &triggers);
    // A message arriving while the application is in front is shown like any other.
    virtual void showInForeground();
    virtual void setOpenedHandler(OpenedHandler handler);

    static PushService *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(PushService *service);
};
