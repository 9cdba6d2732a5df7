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
}
