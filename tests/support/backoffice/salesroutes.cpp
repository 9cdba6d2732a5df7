#include "backoffice.h"

void addSalesRoutes(BackOffice &office)
{
    // "is_exclude_beginning_balance" asks to leave out the opening-balance documents, not to
    // match a field of that name.
    office.route(QStringLiteral("GET"), QStringLiteral("/sales_invoices"), [&office](const Request &request) {
        Request r = request;
        bool exclude = false;
        r.query.removeIf([&exclude](const QPair<QString, QString> &item) {
            if (item.first != u"is_exclude_beginning_balance")
                return false;
            exclude = item.second == u"true";
            return true;
        });
        QList<QPair<QString, QString>> conditions;
        if (exclude)
            conditions.append({QStringLiteral("is_beginning_balance[$ne]"), QStringLiteral("true")});
        return office.listPage(r, r.slug, QStringLiteral("sales_invoices"), conditions);
    });

    // The answer to a sale stored or changed is the sale as the server shows it: its customer,
    // products, units and payment methods in full, not by id only. (Read back by id without
    // includes, it is as stored.)
    const QString sales = QStringLiteral("sales_invoices");
    office.route(QStringLiteral("POST"), QStringLiteral("/sales_invoices"), [&office, sales](const Request &r) {
        const QJsonValue body = r.json();
        if (!body.isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        const std::optional<QJsonObject> stored = office.insert(r.slug, sales, body.toObject(), r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A record with id %1 already exists")
                                         .arg(body.toObject().value(QStringLiteral("id")).toString()));
        return Reply::json(office.withReferences(r.slug, *stored));
    });
    const auto change = [&office, sales](const Request &r) {
        const QJsonValue body = r.json();
        if (!body.isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        const std::optional<QJsonObject> doc = office.update(r.slug, sales, r.captures.value(1), body.toObject());
        return doc ? Reply::json(office.withReferences(r.slug, *doc))
                   : Reply::error(404, QStringLiteral("%1 with id %2 not found").arg(sales, r.captures.value(1)));
    };
    office.route(QStringLiteral("PUT"), QStringLiteral("/sales_invoices/([^/]+)"), change);
    office.route(QStringLiteral("PATCH"), QStringLiteral("/sales_invoices/([^/]+)"), change);
}
