#include "modules/drawer/sessionrefresh.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/account/repositories/userrepository.h"

std::optional<QDateTime> SessionRefresh::threshold(const QString &expiredAt)
{
    QDateTime expiry = QDateTime::fromString(expiredAt, Qt::ISODateWithMs);
    if (!expiry.isValid())
        expiry = QDateTime::fromString(expiredAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!expiry.isValid())
        return std::nullopt;
    QDateTime t = expiry.toLocalTime().addSecs(-600);
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

bool SessionRefresh::isDue()
{
    Preferences *prefs = Preferences::instance();
    const auto expiredAt = prefs->optString(QStringLiteral("expired_at"));
    if (!expiredAt)
        return false;
    const auto limit = threshold(*expiredAt);
    if (!limit || !(Clock::instance()->now().toLocalTime() > *limit))
        return false;
    return !prefs->getString(QStringLiteral("refresh_token")).isEmpty();
}

QCoro::Task<> SessionRefresh::initRefreshToken()
{
    if (!isDue())
        co_return;
    UserRepository *users = Container::instance().findOrPut<UserRepository>(true);
    const LoginInput grant{QStringLiteral("refresh_token"), Preferences::instance()->getString(QStringLiteral("refresh_token"))};
    co_await users->loginWithEmail(grant);
}

