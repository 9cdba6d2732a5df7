/*
 * Talks to the notification service: it registers the device at login or logout, reads the inbox
 * and marks messages as read. setNotificationService() gathers the stored data and the
 * subscription id, then sends them through sendNotificationServiceAPI(). get() depends on the
 * player_id which that registration stores, and starts a new registration when the service does
 * not know the id. HTTP failures are turned into exceptions for the caller, except that
 * registration accepts answers below 500.
 */
#include "modules/notifications/repositories/notificationrepository.h"

#include "core/detached.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "platform/pushservice.h"

const QString NotificationRepository::playerNotFound = QStringLiteral("player_id is not found");

namespace {
const QString kPlayerId = QStringLiteral("player_id");

// Each request is directed to the notification service by the customUrl header. The registration
// calls also set withoutslug; the inbox calls leave it out.
Headers serviceHeaders(bool withoutSlug)
{
    Headers h{{QStringLiteral("customUrl"), Config::notificationUrl()}};
    if (withoutSlug)
        h.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    return h;
}

// The message of an error answer ({"error": {"message": ...}}), else the failure's own text.
QString answerMessage(const HttpFailure &failure)
{
    // Without a response there is no body to parse, so this test must come first.
    if (!failure.hasResponse())
        return failure.message();
    return FetchError::fromJson(failure.response()->body.toObject()).error.message;
}
} // namespace

QJsonObject NotificationModel::toJson() const
{
    return {{QStringLiteral("app_id"), appId},
            {QStringLiteral("player_id"), playerId},
            {QStringLiteral("email"), Json::orNull(email)},
            {QStringLiteral("zadadiride"), Json::orNull(zadadiride)},
            {QStringLiteral("companyid"), companyid},
            {QStringLiteral("appversion"), appversion},
            {QStringLiteral("isActive"), isActive}};
}

QString companyIdOfSlug(const QString &slug)
{
    // "demo.shop.test" gives "demo" and "demo" stays "demo". A slug that starts with a dot gives
    // an empty id.
    const qsizetype dot = slug.indexOf(QLatin1Char('.'));
    return dot < 0 ? slug : slug.left(dot);
}

QCoro::Task<> NotificationRepository::setNotificationService(Flag flag, std::optional<QString> companyEmail,
                                                             std::optional<QString> accessToken,
                                                             std::optional<QString> companySlug)
{
    if (PlatformType::isDesktop())
        co_return;
    // Read before the first wait: what the caller does to the preferences next must not matter.
    Preferences *prefs = Preferences::instance();
    const std::optional<Company> stored = Company::stored();
    m_company = stored.value_or(Company{});
    NotificationModel model;
    model.appId = Config::onesignalAppId();
    // An explicit value wins, then the stored company, and with neither the email stays unset.
    model.email = companyEmail ? companyEmail : (stored ? std::optional<QString>(stored->email) : std::nullopt);
    model.zadadiride = accessToken ? accessToken : prefs->optString(QStringLiteral("access_token"));
    model.companyid = companyIdOfSlug(companySlug ? *companySlug : (stored ? stored->slug : QString()));
    model.appversion = Platform::instance()->appVersion();
    model.isActive = flag == Flag::login ? QStringLiteral("1") : QStringLiteral("0");

    const PushDeviceState state = co_await PushService::instance()->deviceState();
    // Nothing is sent or stored without a subscription id, so an earlier player_id stays in the
    // preferences.
    if (!state.subscriptionId || state.subscriptionId->isEmpty())
        co_return;
    prefs->setString(kPlayerId, *state.subscriptionId);
    model.playerId = *state.subscriptionId;

    // The model holds the access token, so the log gets the masked form.
    qCDebug(lcHttp).noquote() << "NOtificationMOdel " + Json::compact(Mask::json(model.toJson()));
    co_await sendNotificationServiceAPI(model, flag);
}

QCoro::Task<> NotificationRepository::registerDevice(Flag flag, std::optional<QString> companyEmail,
                                                     std::optional<QString> accessToken,
                                                     std::optional<QString> companySlug)
{
    // The repository lives in this coroutine's frame, which the await keeps alive until the call
    // has finished.
    NotificationRepository repository;
    co_await repository.setNotificationService(flag, companyEmail, accessToken, companySlug);
}

QCoro::Task<QJsonValue> NotificationRepository::sendNotificationServiceAPI(NotificationModel model, Flag flag)
{
    const QString path = flag == Flag::login ? QStringLiteral("/login-service/") : QStringLiteral("/logout-service/");
    HttpResponse r;
    try {
        const QJsonValue body = model.toJson();
        Headers headers = serviceHeaders(true);
        r = co_await m_dio.post(path, body, headers);
    } catch (const HttpFailure &f) {
        // Must come before the status test, which reads the response.
        if (!f.hasResponse())
            rethrowRepositoryFailure(f);
        if (f.response()->status < 500) {
            // A refusal such as 404 is handled like a success and its body is returned, while 503
            // takes the other branch and throws.
            r = *f.response();
        } else {
            const QString message = answerMessage(f);
            qCDebug(lcHttp).noquote() << "Response service auth notification " + message;
            throw FailureMessage(message);
        }
    }
    qCDebug(lcHttp).noquote() << "Response service auth notification " + Json::compact(r.body);
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<Notification> NotificationRepository::get()
{
    const std::optional<Company> company = Company::stored();
    if (!company)
        throw FailureMessage(QStringLiteral("No company is stored"));
    // The company is read again on each call, so a switch of company takes effect with the next
    // read.
    m_company = *company;
    const QString playerId = Preferences::instance()->getString(kPlayerId);
    const QString path = QStringLiteral("/show-messages-by-email?email=%1&companyid=%2&player_id=%3")
                             .arg(encodeQueryValue(company->email),
                                  encodeQueryValue(companyIdOfSlug(company->company.slug)),
                                  encodeQueryValue(playerId));
    HttpResponse r;
    try {
        Headers headers = serviceHeaders(false);
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        // Connection errors pass through unchanged, so callers can tell them from an answer of the
        // service.
        if (f.isSocketError())
            throw;
        const QString message = answerMessage(f);
        // The registration runs on a repository of its own and is not awaited. This read still
        // fails with the message below; a later one can use the id that the registration stores.
        if (message == playerNotFound)
            runDetached(registerDevice(Flag::login), QStringLiteral("device registration"));
        // An empty message would tell the user nothing, so the original failure is passed on
        // instead.
        if (message.isEmpty())
            rethrowRepositoryFailure(f);
        throw FailureMessage(message);
    }
    qCDebug(lcHttp).noquote() << "Response get notification " + Json::compact(r.body);
    m_inbox = Notification::fromJson(r.body.toObject());
    Notification inbox = m_inbox;
    co_return inbox;
}

QCoro::Task<> NotificationRepository::setNotificationRead(Messages message)
{
    // Without a stored company the request still goes out, with the email of a default Company.
    const Company company = Company::stored().value_or(Company{});
    const QJsonObject body{{QStringLiteral("appid"), message.appId},
                           {QStringLiteral("companyid"), message.companyId},
                           {QStringLiteral("userid"), company.email},
                           {QStringLiteral("notificationid"), message.id}};
    try {
        const QString path = QStringLiteral("/update-read-messages/");
        const QJsonValue json = body;
        Headers headers = serviceHeaders(false);
        const HttpResponse r = co_await m_dio.post(path, json, headers);
        m_answer = r.body;
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}
