#pragma once

#include <QCoroTask>
#include <QDir>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QObject>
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

// A push channel for a system without one (the desktop demo): each "*.json" file that appears in a
// folder is a message the user has just opened; its object is handed to the opened handler and the
// file removed. A file that is not a JSON object is removed unread, so a writer moves a file in whole.
class FolderPushService : public QObject, public PushService
{
    Q_OBJECT
public:
    explicit FolderPushService(const QString &folder, QObject *parent = nullptr);

    void setOpenedHandler(OpenedHandler handler) override;
    const QString &folder() const { return m_folder; }

private:
    void deliver();

    QString m_folder;
    QFileSystemWatcher m_watcher;
    OpenedHandler m_handler;
};
