#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

// Reacts to an opened push message: back to sign-in or the company list when the session is
// incomplete, else to the order it names or to the inbox. Also runs the push set-up.
class NotificationController : public QObject
{
    Q_OBJECT
public:
    explicit NotificationController(QObject *parent = nullptr);
    ~NotificationController() override;

    // On phones and tablets: installs the opened-message handler (on desktop nothing).
    void init();
    // On phones and tablets: the app id, the foreground display and the stored subscription id.
    static QCoro::Task<> setUpPush();

    void handleOpened(const QJsonObject &additionalData);

    // What a signed-out device keeps of its preferences, as sign-out leaves them.
    static const QStringList keptAfterSignOut;

private:
    bool m_handlerInstalled = false;
};
