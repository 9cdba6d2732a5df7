#pragma once
// A push service that answers with a chosen subscription id, keeps the tags and triggers it is
// given and lets the test open a message.
#include "platform/pushservice.h"

class FakePushService : public PushService
{
public:
    std::optional<QString> subscriptionId;
    QString appId;
    bool foreground = false;
    OpenedHandler handler;
    QVariantMap tags;
    QVariantMap triggers;

    QCoro::Task<> setAppId(QString id) override
    {
        appId = id;
        co_return;
    }
    QCoro::Task<PushDeviceState> deviceState() override { co_return PushDeviceState{subscriptionId}; }
    void showInForeground() override { foreground = true; }
    void sendTags(const QVariantMap &t) override { tags.insert(t); }
    void addTriggers(const QVariantMap &t) override { triggers.insert(t); }
    void setOpenedHandler(OpenedHandler h) override { handler = std::move(h); }

    // What the system does when the user opens a push message.
    void open(const QJsonObject &additionalData)
    {
        if (handler)
            handler(additionalData);
    }
};
