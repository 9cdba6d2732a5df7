#include "backoffice.h"

#include <QJsonObject>
#include <QUuid>

namespace {
const QString kPromos = QStringLiteral("promos");

std::optional<Reply> refusedBody(const Request &r)
{
    if (!r.json().isObject())
        return Reply::error(400, QStringLiteral("The body must be a JSON object"));
    return std::nullopt;
}

// Edits and deletions carry the reason the client's interceptor adds.
std::optional<Reply> missingReason(const Request &r)
{
    if (r.json().toObject().value(QStringLiteral("reason")).toString().trimmed().isEmpty())
        return Reply::error(422, QStringLiteral("The reason field is required."));
    return std::nullopt;
}
} // namespace

void addPromoRoutes(BackOffice &office)
{
    office.route(QStringLiteral("GET"), QStringLiteral("/promos"),
                 [&office](const Request &r) { return office.listPage(r, r.slug, kPromos); });
    office.route(QStringLiteral("GET"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        const auto doc = office.find(r.slug, kPromos, r.captures.value(1));
        return doc ? Reply::json(*doc) : Reply::error(404, QStringLiteral("Promo not found"));
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/promos"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        body.remove(QStringLiteral("reason"));
        body.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        const auto stored = office.insert(r.slug, kPromos, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A promo with this id already exists"));
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("PATCH"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        if (const auto refused = missingReason(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        body.remove(QStringLiteral("reason"));
        body.remove(QStringLiteral("id"));
        const auto stored = office.update(r.slug, kPromos, r.captures.value(1), body);
        return stored ? Reply::json(*stored) : Reply::error(404, QStringLiteral("Promo not found"));
    });
    office.route(QStringLiteral("DELETE"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        if (const auto refused = missingReason(r))
            return *refused;
        if (!office.remove(r.slug, kPromos, r.captures.value(1)))
            return Reply::error(404, QStringLiteral("Promo not found"));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    });
}
