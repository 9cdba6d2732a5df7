#include "backoffice.h"

#include <QJsonObject>

// The calls of the home start: the company picture (a small PNG anyone may download, as picture
// links are fetched without a session), the cart correction (a post without a body) and the user's
// language setting. The migration check is migrationroutes.cpp's.
void addHomeRoutes(BackOffice &office)
{
    office.route(QStringLiteral("POST"), QStringLiteral("/cart_correction"),
                 [](const Request &) { return Reply::json(QJsonObject{{"message", "ok"}}); });
    // Seeded per company in "user_settings" under the id "language"; Indonesian otherwise.
    office.route(QStringLiteral("GET"), QStringLiteral("/user_settings/language"), [&office](const Request &r) {
        const std::optional<QJsonObject> stored = office.find(r.slug, QStringLiteral("user_settings"), QStringLiteral("language"));
        return Reply::json(stored.value_or(QJsonObject{{"id", "language"}, {"key", "language"}, {"value", "id"}}));
    });

    static const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
    RouteOptions open;
    open.isPublic = true;
    office.route(QStringLiteral("GET"), QStringLiteral("/files/company_logo\\.png"), [](const Request &) {
        Reply r;
        r.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")});
        r.body = png;
        return r;
    }, open);
}
