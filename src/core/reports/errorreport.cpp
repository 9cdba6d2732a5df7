#include "core/reports/errorreport.h"

#include "core/config.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/platform.h"

#include <QUrl>

#ifndef POS_INTERNAL_BUILD_CODE
#define POS_INTERNAL_BUILD_CODE "0"
#endif

namespace {

const QString kMasked = QStringLiteral("********");

// A stored record as JSON; none when stored but unreadable.
std::optional<QJsonObject> storedObject(const QString &key, bool *present)
{
    const auto text = Preferences::instance()->optString(key);
    *present = text.has_value();
    if (!text)
        return QJsonObject();
    bool ok = false;
    const QJsonObject o = Json::parseObject(text->toUtf8(), &ok);
    if (!ok)
        return std::nullopt;
    return o;
}

QString reportSetting(const char *key)
{
    return InstallSettings::instance().value(QStringLiteral("reports"), QString::fromLatin1(key));
}

} // namespace

std::optional<ReportContext> ReportContext::load()
{
    ReportContext c;
    bool outletStored = false;
    const auto outlet = storedObject(QStringLiteral("outlet"), &outletStored);
    bool companyStored = false;
    const auto company = storedObject(QStringLiteral("company"), &companyStored);
    if (!outlet || !company)
        return std::nullopt;
    if (outletStored)
        c.outletName = Json::text(*outlet, QStringLiteral("name"));
    Preferences *prefs = Preferences::instance();
    c.signedIn = !prefs->getString(QStringLiteral("access_token")).isEmpty();
    c.expiredAt = prefs->getString(QStringLiteral("expired_at"));
    c.hasCompany = c.signedIn && companyStored;
    c.companySlug = Json::text(*company, QStringLiteral("slug"));
    c.companyEmail = Json::text(*company, QStringLiteral("email"));
    Platform *platform = Platform::instance();
    c.appVersion = platform->appVersion();
    c.buildNumber = platform->buildNumber();
    c.internalBuildCode = QStringLiteral(POS_INTERNAL_BUILD_CODE);
    c.brandDevice = platform->deviceBrand();
    c.deviceName = platform->deviceName();
    return c;
}

namespace ErrorReports {

QString scrub(const QString &text)
{
    QString out = Mask::text(text);
    Preferences *prefs = Preferences::instance();
    const QStringList secrets{prefs->getString(QStringLiteral("access_token")),
                              prefs->getString(QStringLiteral("refresh_token")),
                              prefs->getString(QStringLiteral("password")),
                              Config::clientSecret(),
                              Config::password(),
                              reportSetting("CHAT_BOT_TOKEN")};
    for (const QString &secret : secrets) {
        // Very short values would mask ordinary words; real secrets are longer.
        if (secret.size() >= 6)
            out.replace(secret, kMasked);
    }
    return out;
}

QString sqlBody(const QString &errorText, const ReportContext &c)
{
    QStringList lines;
    lines << QStringLiteral("message: ") + scrub(errorText) << QString()
          << QStringLiteral("- department: ") + c.outletName.value_or(QStringLiteral("-"))
          << QStringLiteral("- slug: ") + (c.hasCompany ? c.companySlug : QStringLiteral("-"))
          << QStringLiteral("- buildNumber: ") + c.internalBuildCode
          << QStringLiteral("- email: ") + (c.hasCompany ? c.companyEmail : QStringLiteral("-"));
    if (!c.hasCompany)
        lines << QStringLiteral("- phone: -");
    return lines.join(u'\n') + QStringLiteral("\n\n");
}

QCoro::Task<bool> sendToChat(QString title, QString body)
{
    const QString base = reportSetting("CHAT_BOT_URL");
    const QString token = reportSetting("CHAT_BOT_TOKEN");
    const QString chatId = reportSetting("CHAT_ID");
    if (base.isEmpty() || token.isEmpty() || chatId.isEmpty()) {
        qCDebug(lcApp) << "error-report chat is not configured; report dropped";
        co_return false;
    }
    const QString text = title + QStringLiteral("\n__________\n\n") + body;
    HttpRequest request;
    request.method = QStringLiteral("POST");
    QString root = base;
    while (root.endsWith(u'/'))
        root.chop(1);
    request.path = root + QStringLiteral("/bot") + QString::fromLatin1(QUrl::toPercentEncoding(token, ":"))
                   + QStringLiteral("/sendMessage?chat_id=") + QString::fromLatin1(QUrl::toPercentEncoding(chatId))
                   + QStringLiteral("&text=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
    try {
        co_await sendPlain(request);
        co_return true;
    } catch (...) {
        // The address holds the bot token, so the failure's text is not logged.
        qCDebug(lcApp) << "error report not delivered";
    }
    co_return false;
}

} // namespace ErrorReports

QCoro::Task<> GFunction::sendErrorSQL(QString errorText)
{
    const auto context = ReportContext::load();
    if (!context)
        co_return;
    co_await ErrorReports::sendToChat(QStringLiteral("API ERROR"), ErrorReports::sqlBody(errorText, *context));
}
