#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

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

    // Where an opened reservation message's order id goes before the order-loading page opens (the
    // sales-order controller, which the app installs); without one the id is only logged.
    using PushedOrderTarget = std::function<void(const QString &orderId)>;
    static void setPushedOrderTarget(PushedOrderTarget target);

    // What a signed-out device keeps of its preferences, as sign-out leaves them.
    static const QStringList keptAfterSignOut;

private:
    bool m_handlerInstalled = false;
};
