#include "backoffice.h"

// Records of no company sit under this key of a fixture's "data"; it sorts after every company's
// slug, so readers of a fixture's first company still find one.
const QString kNoCompany = QStringLiteral("~public");

void addBusinessRoutes(BackOffice &office)
{
    // Public, as at sign-up there is neither a session nor a company; the list filters its
    // "consumer" field by the "customer" key of the query.
    office.route(
        QStringLiteral("GET"), QStringLiteral("/businesses"),
        [&office](const Request &r) {
            Request renamed = r;
            for (auto &item : renamed.query)
                if (item.first.startsWith(QStringLiteral("customer")))
                    item.first.replace(0, 8, QStringLiteral("consumer"));
            return office.listPage(renamed, kNoCompany, QStringLiteral("businesses"));
        },
        RouteOptions{.needsSlug = false, .isPublic = true});
}
