/*
 * Loads the inbox, turns its messages into rows for QML and opens one message in the detail page.
 * The coroutines do the work, while reload() and openMessage() start them detached for the
 * screens. Opening a message selects it, sends its read mark, waits for the detail page and then
 * loads the inbox again.
 */
#include "modules/notifications/controllers/notificationscontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
const QString kDetail = QStringLiteral("/notification_detail");

QVariantMap rowOf(const Messages &m)
{
    return {{QStringLiteral("title"), m.title},
            {QStringLiteral("message"), m.message},
            {QStringLiteral("unread"), m.isUnread()},
            {QStringLiteral("sentOn"), m.sentOn.isEmpty() ? QString() : m.sentOnText()},
            {QStringLiteral("images"), m.images}};
}
} // namespace

NotificationsController::NotificationsController(QObject *parent)
    : QObject(parent)
{
}

QVariantList NotificationsController::messageRows() const
{
    QVariantList rows;
    if (m_inbox) {
        for (const Messages &m : m_inbox->messages)
            rows.append(rowOf(m));
    }
    return rows;
}

QVariantMap NotificationsController::selectedRow() const
{
    return rowOf(m_selected);
}

void NotificationsController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

QCoro::Task<> NotificationsController::getNotif()
{
    QPointer<NotificationsController> self(this);
    // Dropping the old inbox first makes hasInbox false and the rows empty while the request runs.
    m_inbox.reset();
    emit inboxChanged();
    setLoading(true);
    const std::shared_ptr<NotificationRepository> repository = m_repository;
    try {
        Notification answer = co_await repository->get();
        // The controller may be destroyed during the wait; the QPointer is then null and no member
        // may be touched.
        if (!self)
            co_return;
        m_inbox = std::move(answer);
        emit inboxChanged();
        setLoading(false);
    } catch (...) {
        // Loading ends on failure too, and the exception still reaches the caller.
        if (self)
            setLoading(false);
        throw;
    }
}

QCoro::Task<> NotificationsController::readNotification(Messages message)
{
    const std::shared_ptr<NotificationRepository> repository = m_repository;
    co_await repository->setNotificationRead(message);
}

Messages NotificationsController::sendNotificationDetail(const Messages &message)
{
    m_selected = message;
    emit selectedChanged();
    return m_selected;
}

QCoro::Task<> NotificationsController::redirectToDetailNotification(Messages message)
{
    QPointer<NotificationsController> self(this);
    sendNotificationDetail(message);
    // Not awaited, so a slow or failing read mark does not hold back the detail page.
    runDetached(readNotification(message), QStringLiteral("read mark of a notification"));
    co_await Navigator::instance().push(kDetail);
    if (!self)
        co_return;
    co_await getNotif();
}

void NotificationsController::reload()
{
    runDetached(getNotif(), QStringLiteral("inbox read"));
}

void NotificationsController::openMessage(int index)
{
    // The index comes from the screen and may be out of date, for instance after a reload has
    // emptied the inbox.
    if (!m_inbox || index < 0 || index >= m_inbox->messages.size())
        return;
    // The coroutine takes the message by value, so its copy survives the later reset of the inbox.
    runDetached(redirectToDetailNotification(m_inbox->messages.at(index)), QStringLiteral("notification detail"));
}
