/*
 * Loads a paged list of sessions as raw JSON, appends further pages, ends single sessions and
 * turns the records into rows for the page. The device's own session, read in onInit, is what the
 * row marks and the revoke check compare ids with. Loads can overlap, so each notes the shared
 * generation counter before its request and compares it afterwards to see whether its answer is
 * still wanted. A successful revoke finishes by loading the first page again.
 */
#include "modules/settings/controllers/devicecontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/preferences.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kDash = QStringLiteral("-");

QString orDash(const QString &text)
{
    // Blank text counts as missing, but text with content is returned as it came, outer spaces
    // included.
    return text.trimmed().isEmpty() ? kDash : text;
}

QJsonObject emptySessions()
{
    // It has the shape of a server page with no next link, so before the first load hasMore is
    // false and sessionRows is empty without a special case.
    return QJsonObject{{QStringLiteral("links"), QJsonObject{{QStringLiteral("next"), QJsonValue::Null}}},
                       {QStringLiteral("results"), QJsonArray()}};
}
} // namespace

DeviceController::DeviceController(QObject *parent)
    : QObject(parent)
    , m_sessions(emptySessions())
{
}

void DeviceController::onInit()
{
    m_currentSession = Json::parseObject(Preferences::instance()->getString(QStringLiteral("user_session")).toUtf8());
    emit changed();
    refresh();
}

QCoro::Task<> DeviceController::getUserSessions()
{
    QPointer<DeviceController> self(this);
    // Raising the counter makes the loads already under way stale. If a further page was asked for
    // at generation 3 and this makes it 4, that answer finds 3 and 4 unequal and is dropped.
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    emit changed();
    try {
        // Without a stored company the slug is empty, and the request is still made.
        const QString slug = Company::stored().value_or(Company()).slug;
        const QJsonObject answer = co_await m_repository.getUserSessions(slug);
        if (self && generation == m_generation)
            m_sessions = answer;
    } catch (const std::exception &e) {
        // The list keeps what it held; the request layer has shown what it shows.
        qCWarning(lcApp).noquote() << "sessions not read:" << e.what();
    }
    // An overtaken load leaves the flags alone, since the newer one is responsible for lowering
    // them.
    if (!self || generation != m_generation)
        co_return;
    m_isLoading = false;
    // A further page overtaken by this load returns without lowering its own flag. Left up, the
    // flag would block later calls of loadmoreUserSessions.
    m_isLoadingMore = false;
    emit changed();
}

bool DeviceController::hasMore() const
{
    // A null link and an absent one both fail isString, so either ends the paging.
    return m_sessions.value(QStringLiteral("links")).toObject().value(QStringLiteral("next")).isString();
}

QCoro::Task<> DeviceController::loadmoreUserSessions()
{
    if (m_isLoadingMore || !hasMore())
        co_return;
    QPointer<DeviceController> self(this);
    // The counter is read and not raised, because a further page belongs to the list it extends.
    const quint64 generation = m_generation;
    const QString next = m_sessions.value(QStringLiteral("links")).toObject().value(QStringLiteral("next")).toString();
    m_isLoadingMore = true;
    emit changed();
    try {
        const QJsonObject answer = co_await m_repository.loadmoreUserSessions(next);
        if (self && generation == m_generation) {
            // QJsonObject::value gives a copy, so the rows are extended aside and put back with
            // insert.
            QJsonArray results = m_sessions.value(QStringLiteral("results")).toArray();
            for (const QJsonValue &row : answer.value(QStringLiteral("results")).toArray())
                results.append(row);
            // The link has to move on with the rows; with the old one kept, the next call would
            // fetch and append the same page again.
            m_sessions.insert(QStringLiteral("links"), answer.value(QStringLiteral("links")));
            m_sessions.insert(QStringLiteral("results"), results);
        }
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "more sessions not read:" << e.what();
    }
    if (!self || generation != m_generation)
        co_return;
    m_isLoadingMore = false;
    emit changed();
}

QCoro::Task<> DeviceController::deleteUserSession(QString id)
{
    // The exception is stored in the task and comes out at the caller's co_await, so revokeSession
    // handles it like a failed request.
    if (id.isEmpty() || id == currentSessionId())
        throw FailureMessage(QStringLiteral("This device's own session is not ended here"));
    co_await m_repository.deleteUserSession(id);
}

// The id is taken by value because the coroutine can outlive the call in revoke, where it is just
// a reference.
QCoro::Task<> DeviceController::revokeSession(QString id)
{
    if (isOwnSession(id) || isRevoking())
        co_return;
    QPointer<DeviceController> self(this);
    // While this holds an id, isRevoking is true and a second revoke returns at the check above,
    // so one runs at a time.
    m_revoking = id;
    emit changed();
    std::exception_ptr failure;
    try {
        co_await deleteUserSession(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_revoking.clear();
    emit changed();
    // The failure goes to the log and not to the caller, and the loaded pages stay as they are.
    if (failure) {
        qCWarning(lcApp).noquote() << "session not ended:" << failureText(failure);
        co_return;
    }
    co_await getUserSessions();
}

void DeviceController::refresh()
{
    runDetached(getUserSessions(), QStringLiteral("sessions"));
}

void DeviceController::loadMore()
{
    runDetached(loadmoreUserSessions(), QStringLiteral("more sessions"));
}

void DeviceController::revoke(const QString &id)
{
    runDetached(revokeSession(id), QStringLiteral("session revoke"));
}

bool DeviceController::isOwnSession(const QString &id) const
{
    const QString own = currentSessionId();
    return own.isEmpty() || id == own;
}

QVariantMap DeviceController::sessionRow(const QJsonObject &session)
{
    const QJsonObject location = session.value(QStringLiteral("location")).toObject();
    const QString ip = location.value(QStringLiteral("ip_address")).toString().trimmed();
    QStringList place;
    for (const QString &part : {location.value(QStringLiteral("city")).toString().trimmed(),
                                location.value(QStringLiteral("country")).toObject().value(QStringLiteral("name")).toString().trimmed()}) {
        if (!part.isEmpty())
            place << part;
    }
    // City Oslo and country Norway become "Oslo, Norway", set behind the IP address with one
    // space. With no part present the line stays empty, and orDash turns it into a dash.
    QStringList line;
    if (!ip.isEmpty())
        line << ip;
    if (!place.isEmpty())
        line << place.join(QStringLiteral(", "));

    QString accessDate = kDash;
    const QString accessTime = session.value(QStringLiteral("access_time")).toString();
    if (!accessTime.isEmpty()) {
        try {
            accessDate = GFunction::convertDate(accessTime, QStringLiteral("yyyy-MM-dd"));
        } catch (const std::exception &) {
            // An unreadable time shows as none.
        }
    }
    return {{QStringLiteral("id"), Json::text(session, QStringLiteral("id"))},
            {QStringLiteral("email"), orDash(session.value(QStringLiteral("user")).toObject().value(QStringLiteral("email")).toString())},
            {QStringLiteral("device"), orDash(session.value(QStringLiteral("device")).toObject().value(QStringLiteral("os")).toString())},
            {QStringLiteral("location"), orDash(line.join(QLatin1Char(' ')))},
            {QStringLiteral("accessDate"), accessDate}};
}

QVariantList DeviceController::sessionRows() const
{
    QVariantList out;
    for (const QJsonValue &v : m_sessions.value(QStringLiteral("results")).toArray()) {
        QVariantMap row = sessionRow(v.toObject());
        // The mark is added here because sessionRow is static and cannot know the device's own
        // session.
        row.insert(QStringLiteral("own"), isOwnSession(row.value(QStringLiteral("id")).toString()));
        out << row;
    }
    return out;
}
