/*
 * Sends the small server calls of the dashboard, language, company and notification classes, and
 * keeps a few dashboard values in memory. Each request is awaited while its client or request
 * object lives in the coroutine's frame, so nothing has to outlive the call. Failures are handled
 * by place: the migration check ends quietly, the notification call swallows answers below 500,
 * and the remaining requests let the exception reach whoever awaits them.
 */
#include "modules/home/standins.h"

#include "core/http/dioservice.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/platform.h"

#include <QJsonDocument>

namespace home {

QCoro::Task<> DashboardsController::convertCartOrder()
{
    DioService dio;
    co_await dio.post(QStringLiteral("/cart_correction"), std::nullopt, RequestHeaders::general());
}

QCoro::Task<> DashboardsController::isMigrateData(int attempt)
{
    DioService dio;
    // The header has no step because only an answer without a version uses up a try. Starting from
    // 0, four such answers end the loop; starting from 3, one does.
    for (int tries = attempt; tries < 4;) {
        HttpResponse r;
        try {
            r = co_await dio.post(QStringLiteral("/migration?"), std::nullopt, RequestHeaders::general());
        } catch (const std::exception &) {
            co_return;
        }
        const QJsonObject version = r.body.toObject().value(QStringLiteral("version")).toObject();
        if (version.isEmpty()) {
            ++tries;
            continue;
        }
        // A current of 3 against a last of 5 posts again, while 5 against 5 finishes. A value that
        // is missing or not a number reads as 0.
        if (version.value(QStringLiteral("current")).toDouble() >= version.value(QStringLiteral("last")).toDouble())
            co_return;
    }
}

QCoro::Task<QJsonObject> DashboardsController::getSummaryCashier()
{
    // Text that does not parse as a JSON object yields an empty object here, not an error.
    const QJsonObject held =
        QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("cashierManagement")).toUtf8()).object();
    co_return held;
}

void DashboardsController::get(int, int, const QString &, const QString &) {}

void DashboardsController::getSelectedTime(const QString &name, const QString &)
{
    m_periodName = name;
}

void DashboardsController::setEmpty(bool empty, bool noProducts)
{
    // Both flags are set before the one signal that notifies for both, so a binding never reads a
    // half-updated pair.
    m_isEmpty = empty;
    m_isNoProducts = noProducts;
    emit dashboardSection();
}

QCoro::Task<> UserRepository::loginWithEmail(QString, QString)
{
    // The sign-in module brings the real call; until then a refresh is refused.
    throw std::runtime_error("sign-in is not available");
    // Never reached, but its presence makes this function a coroutine: the exception is kept in
    // the task and surfaces when that is awaited, not at the call.
    co_return;
}

QCoro::Task<QJsonValue> UserRepository::getLanguageSetting()
{
    DioService dio;
    const HttpResponse r = co_await dio.get(QStringLiteral("/user_settings/language"), RequestHeaders::general());
    co_return r.body;
}

QCoro::Task<> CompanyCalls::isAutoReferenceNumber()
{
    DioService dio;
    const QJsonObject body{{QStringLiteral("is_auto"), false}, {QStringLiteral("reason"), QStringLiteral("Updated from Mobile Apps")}};
    co_await dio.patch(QStringLiteral("/reference_numbers/sales_invoices?"), body, RequestHeaders::general());
}

QCoro::Task<> NotificationRepository::setNotificationService(Flag flag, QString companyEmail, QString accessToken,
                                                             QString companySlug)
{
    if (PlatformType::isDesktop())
        co_return;
    // The companyid is the part of the slug before its first dot: "kiosk.pos" gives "kiosk", and a
    // slug without a dot is sent whole.
    const QJsonObject body{
        {QStringLiteral("app_id"), Config::onesignalAppId()},
        {QStringLiteral("player_id"), Preferences::instance()->getString(QStringLiteral("player_id"))},
        {QStringLiteral("email"), companyEmail},
        {QStringLiteral("companyid"), companySlug.section(QLatin1Char('.'), 0, 0)},
        {QStringLiteral("appversion"), Platform::instance()->appVersion()},
        {QStringLiteral("isActive"), flag == Flag::login ? QStringLiteral("1") : QStringLiteral("0")}};
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.baseUrl = Config::notificationUrl();
    // The flag decides both the path and isActive, and the two must agree: login goes with "1",
    // anything else with "0".
    request.path = flag == Flag::login ? QStringLiteral("/login-service/") : QStringLiteral("/logout-service/");
    // This request goes through sendPlain with its own base URL, so the token handed in by the
    // caller is attached here.
    request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + accessToken);
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    request.body = body;
    try {
        const HttpResponse r = co_await sendPlain(request);
        qCDebug(lcApp).noquote() << "Response service auth notification " << r.raw;
    } catch (const HttpFailure &f) {
        // Below 500 the service has answered; its word is not needed here.
        if (!f.response() || f.response()->status >= 500)
            throw;
    }
}

MenuModuleController::MenuModuleController()
    : version(Platform::instance()->appVersion())
    , buildNumber(Platform::instance()->buildNumber())
{
}

} // namespace home
