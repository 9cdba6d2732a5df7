/*
 * Serves listing, reading, creating, editing and deleting promotions, with quota figures worked
 * out at reply time. Handlers check the body first, then the required fields, and then touch the
 * store. Promotions sent back go through withCountedQuota, which adds recent sales to the stored
 * counts in a copy, so the computed figures are not written back and are not counted twice on the
 * next read.
 */
#include "backoffice.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace {
const QString kPromos = QStringLiteral("promos");

// An engaged result is the refusal to send; nullopt lets the handler go on. It runs before the
// field checks because toObject() turns a non-object body into an empty object, which would then
// be reported as a missing field.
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
// The server counts a quota itself: the counts it holds (as seeded; a client's save sends none)
// moved by the company's sales of the current cycle (the last "day_cycle" days, today included)
// that carry the promotion.
QJsonObject withCountedQuota(const BackOffice &office, const QString &slug, QJsonObject promo)
{
    QJsonObject quota = promo.value(QStringLiteral("quota")).toObject();
    const double allocation = quota.value(QStringLiteral("allocation")).toDouble();
    const double heldUsed = quota.value(QStringLiteral("used")).toDouble();
    const QJsonValue heldRemaining = quota.value(QStringLiteral("remaining"));
    // A missing or zero day_cycle becomes 1, which counts today's sales alone.
    const int cycle = std::max(1, quota.value(QStringLiteral("reset")).toObject().value(QStringLiteral("day_cycle")).toInt());
    // With a cycle of 7 on the 10th, addDays(-6) gives the 4th, so seven days count, both ends
    // included.
    const QString from = office.now().toLocalTime().date().addDays(1 - cycle).toString(Qt::ISODate);
    const QString id = promo.value(QStringLiteral("id")).toString();
    int used = 0;
    for (const QJsonObject &sale : office.records(slug, QStringLiteral("sales_invoices"))) {
        // ISO dates sort as text in calendar order, and left(10) cuts off a time part. A sale
        // without a date yields empty text, which sorts before any date and is skipped.
        if (sale.value(QStringLiteral("date")).toString().left(10) < from)
            continue;
        for (const QJsonValue &u : sale.value(QStringLiteral("used_promos")).toArray()) {
            if (u.toObject().value(QStringLiteral("promo")).toObject().value(QStringLiteral("id")).toString() == id) {
                ++used;
                // A sale counts once even if it lists the promotion several times.
                break;
            }
        }
    }
    // A stored numeric remaining wins; otherwise it is derived. With allocation 10, used 3, no
    // remaining and 2 sales, remaining starts at 7 and the reply shows used 5 and remaining 5.
    const double remaining = heldRemaining.isDouble() ? heldRemaining.toDouble() : allocation - heldUsed;
    quota.insert(QStringLiteral("used"), heldUsed + used);
    // Sales beyond the quota leave remaining at 0, while used goes on rising.
    quota.insert(QStringLiteral("remaining"), std::max(0.0, remaining - used));
    promo.insert(QStringLiteral("quota"), quota);
    return promo;
}

// Rewrites the results of a finished page and keeps its other keys, such as any totals. A reply
// with a status other than 200 passes through untouched.
Reply countedPage(const BackOffice &office, const QString &slug, Reply page)
{
    if (page.status != 200)
        return page;
    QJsonObject body = QJsonDocument::fromJson(page.body).object();
    QJsonArray results;
    for (const QJsonValue &v : body.value(QStringLiteral("results")).toArray())
        results.append(withCountedQuota(office, slug, v.toObject()));
    body.insert(QStringLiteral("results"), results);
    return Reply::json(body);
}
} // namespace

void addPromoRoutes(BackOffice &office)
{
    office.route(QStringLiteral("GET"), QStringLiteral("/promos"),
                 [&office](const Request &r) { return countedPage(office, r.slug, office.listPage(r, r.slug, kPromos)); });
    office.route(QStringLiteral("GET"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        const auto doc = office.find(r.slug, kPromos, r.captures.value(1));
        // One promotion comes with the products it names, as the promotion screens show them.
        return doc ? Reply::json(withCountedQuota(office, r.slug, office.withReferences(r.slug, *doc)))
                   : Reply::error(404, QStringLiteral("Promo not found"));
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/promos"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        // The reason belongs to the request, so it is taken out before the document is stored.
        body.remove(QStringLiteral("reason"));
        // Replaces any id the client sent.
        body.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        const auto stored = office.insert(r.slug, kPromos, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A promo with this id already exists"));
        return Reply::json(withCountedQuota(office, r.slug, *stored));
    });
    office.route(QStringLiteral("PATCH"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        if (const auto refused = missingReason(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        body.remove(QStringLiteral("reason"));
        // The path decides which record is edited; an id in the body must not change the stored
        // one.
        body.remove(QStringLiteral("id"));
        const auto stored = office.update(r.slug, kPromos, r.captures.value(1), body);
        return stored ? Reply::json(withCountedQuota(office, r.slug, *stored))
                      : Reply::error(404, QStringLiteral("Promo not found"));
    });
    office.route(QStringLiteral("DELETE"), QStringLiteral("/promos/([^/]+)"), [&office](const Request &r) {
        if (const auto refused = refusedBody(r))
            return *refused;
        // Checked before the lookup, so a deletion without a reason gets 422 even when the id is
        // unknown.
        if (const auto refused = missingReason(r))
            return *refused;
        if (!office.remove(r.slug, kPromos, r.captures.value(1)))
            return Reply::error(404, QStringLiteral("Promo not found"));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    });
}
