// The calls of the start routing: the signed-in user's role record and the switch of the
// automatic sales-invoice numbering.
#include "backoffice.h"

#include <QJsonDocument>

void addStartRoutes(BackOffice &office)
{
    // Role records are seeded per company in "user_roles", found by their "email".
    office.route(QStringLiteral("GET"), QStringLiteral("/users/([^/]+)"), [&office](const Request &r) {
        const QString email = r.captures.value(1);
        for (const QJsonObject &record : office.records(r.slug, QStringLiteral("user_roles"))) {
            if (record.value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
                return Reply::json(record);
        }
        return Reply::error(404, QStringLiteral("User not found"));
    });

    // The numbering setting is one record, "sales_invoices" of "reference_number_settings".
    office.route(QStringLiteral("PATCH"), QStringLiteral("/reference_numbers/sales_invoices"),
                 [&office](const Request &r) {
                     const QJsonObject body = r.json().toObject();
                     if (!body.value(QStringLiteral("is_auto")).isBool())
                         return Reply::error(422, QStringLiteral("is_auto must be true or false"));
                     const QString resource = QStringLiteral("reference_number_settings");
                     const QJsonObject fields{{"is_auto", body.value(QStringLiteral("is_auto"))}};
                     std::optional<QJsonObject> saved = office.update(r.slug, resource, QStringLiteral("sales_invoices"), fields);
                     if (!saved) {
                         QJsonObject doc = fields;
                         doc.insert(QStringLiteral("id"), QStringLiteral("sales_invoices"));
                         saved = office.insert(r.slug, resource, doc, r.userEmail);
                     }
                     return Reply::json(saved.value_or(fields));
                 });
}
