#include "modules/manual-sync/downloadplan.h"

#include "modules/company/repositories/companiesrepository.h"
#include "sync/downloadsets.h"
#include "sync/localtables.h"

namespace {

const QList<QPair<QString, QString>> kLogs = {
    {QStringLiteral("contacts"), QStringLiteral("=== sync contacts ===")},
    {QStringLiteral("product_prices"), QStringLiteral("=== sync product prices/multi prices ===")},
    {QStringLiteral("units"), QStringLiteral("=== sync units ===")},
    {QStringLiteral("taxes"), QStringLiteral("=== sync taxes ===")},
    {QStringLiteral("accounts"), QStringLiteral("=== sync accounts ===")},
    {QStringLiteral("payment_methods"), QStringLiteral("=== sync payment methods ===")},
    {QStringLiteral("warehouses"), QStringLiteral("=== sync warehouse ===")},
    {QStringLiteral("promos"), QStringLiteral("=== sync product discount ===")},
    {QStringLiteral("add_ons"), QStringLiteral("=== sync add ons ===")},
    {QStringLiteral("product_categories"), QStringLiteral("=== sync product categories ===")},
    {QStringLiteral("product_catalogs"), QStringLiteral("=== sync products ===")},
};

QCoro::Task<> syncCompanySettings()
{
    CompaniesRepository repo;
    co_await repo.syncCompanySettings(true);
}

} // namespace

QCoro::Task<> DownloadPlan::runSet(QString setKey)
{
    auto table = LocalTables::forSet(setKey);
    DioService dio;
    SetDownload download(DownloadSets::spec(setKey), *table, dio);
    co_await download.exec();
}

QList<Sync::Step> DownloadPlan::steps()
{
    QList<Sync::Step> out;
    out << Sync::Step{QStringLiteral("company_settings"), QStringLiteral("=== sync company settings ==="),
                      [] { return syncCompanySettings(); }};
    for (const auto &set : kLogs) {
        const QString key = set.first;
        // Plain lambdas that hand back the task: nothing of a step outlives its closure.
        out << Sync::Step{key, set.second, [key] { return runSet(key); }};
    }
    return out;
}
