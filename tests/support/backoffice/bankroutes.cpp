#include "backoffice.h"

#include <memory>

namespace {
// Banks belong to no company; they sit beside the other public records of a fixture.
const QString kPublic = QStringLiteral("~public");
const QString kBanks = QStringLiteral("global_banks");
} // namespace

void addBankRoutes(BackOffice &office)
{
    // The demo banks come in on the first read unless the fixture seeded banks of its own.
    auto seeded = std::make_shared<bool>(false);
    office.route(
        QStringLiteral("GET"), QStringLiteral("/global_banks"),
        [&office, seeded](const Request &r) {
            if (!*seeded && office.count(kPublic, kBanks) == 0)
                office.seedFile(QStringLiteral(":/backoffice/banks.json"));
            *seeded = true;
            return office.listPage(r, kPublic, kBanks);
        },
        RouteOptions{.needsSlug = false});
}
