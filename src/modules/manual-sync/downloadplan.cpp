#include "modules/manual-sync/downloadplan.h"

#include "modules/company/repositories/companiesrepository.h"
#include "sync/downloadsets.h"

namespace {

QCoro::Task<> syncCompanySettings()
{
    CompaniesRepository repo;
    co_await repo.syncCompanySettings(true);
}

} // namespace

QList<Sync::Step> DownloadPlan::steps()
{
    QList<Sync::Step> out;
    out << Sync::Step{QStringLiteral("company_settings"), QStringLiteral("=== sync company settings ==="),
                      [] { return syncCompanySettings(); }};
    for (const SetDescription &set : DownloadSets::pull()) {
        const QString key = set.name;
        // Plain lambdas that hand back the task: nothing of a step outlives its closure.
        out << Sync::Step{key, set.stepLog, [key] { return Sync::runSet(key); }};
    }
    return out;
}
