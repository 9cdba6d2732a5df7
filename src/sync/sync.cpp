#include "sync/sync.h"

#include "core/clock.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/downloadsets.h"
#include "sync/localtables.h"
#include "sync/setdownload.h"
#include "sync/userroles.h"

#include <QPointer>
#include <QScopeGuard>
#include <QRegularExpression>

namespace {
QList<Sync::Step> &steps()
{
    static QList<Sync::Step> s;
    return s;
}
} // namespace

void Sync::setDownloadSteps(QList<Step> s)
{
    steps() = std::move(s);
}

const QList<Sync::Step> &Sync::downloadSteps()
{
    return steps();
}

QCoro::Task<> Sync::onlineFirst()
{
    // The walk outlives no controller: once the one it reports to is gone, it stops.
    QPointer<ConnectivityController> c = ConnectivityController::to();
    // Tested and set with no wait between, so overlapping starts run one download.
    if (c->isSync())
        co_return;
    c->onChange(QStringLiteral("isSync"), true);

    const QList<Step> plan = steps();
    for (const Step &step : plan) {
        qCDebug(lcApp).noquote() << step.log;
        try {
            co_await step.run();
        } catch (const std::exception &e) {
            if (c)
                handleSyncError(step.key, QString::fromUtf8(e.what()));
        } catch (...) {
            if (c)
                handleSyncError(step.key, QStringLiteral("unknown failure"));
        }
        if (!c)
            co_return;
    }

    std::exception_ptr failure;
    try {
        co_await refreshRoleAndOpenOrders();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!c)
        co_return;
    c->onChange(QStringLiteral("isSync"), false);
    c->clearSync();
    if (failure)
        std::rethrow_exception(failure);
}

void Sync::handleSyncError(const QString &key, const QString &failure)
{
    qCWarning(lcApp).noquote() << "Error sync " + key + " === " + Mask::text(failure);
    ConnectivityController *c = ConnectivityController::to();
    ManualSync *row = c->row(key);
    if (!row)
        return;
    row->errorMessage = Lang::t(QStringLiteral("something_went_wrong_please_resync"));
    row->isSynced = false;
    row->status = Lang::t(QStringLiteral("failed"));
    row->lastSyncDate = Clock::instance()->now();
    emit c->changed();
}

QCoro::Task<> Sync::refreshRoleAndOpenOrders()
{
    const auto company = Company::stored();
    if (!company)
        co_return;
    DioService dio;
    Preferences *prefs = Preferences::instance();
    const UserRole role = co_await fetchUserRole(dio, company->email);
    HttpResponse orders;
    try {
        const QJsonObject outlet = Json::parseObject(prefs->getString(QStringLiteral("outlet")).toUtf8());
        const QString path =
            QStringLiteral("/orders?search[customer.name,description,dine_in_table_code,total_amount]=&status[$nin]=finished"
                           "&includes[line_items,waybill_manifests,dine_in_tables,others]=true&sort[date]=-1"
                           "&sort[created.time]=-1&page=1&per_page=10&department[id]=")
            + encodeQueryValue(Json::text(outlet, QStringLiteral("id"))) + QStringLiteral("&status=on_process");
        orders = co_await dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    prefs->setInt(QStringLiteral("count_orders"), Json::integer(orders.body.toObject(), QStringLiteral("count")));
    prefs->setString(QStringLiteral("userRole"), Json::compact(role.toJson()));
}

void Sync::resetDownloadBookkeeping()
{
    static const QRegularExpression completion(QStringLiteral("^is[A-Za-z]+SyncComplete$"));
    Preferences *prefs = Preferences::instance();
    for (const QString &key : prefs->keys()) {
        if (completion.match(key).hasMatch() || key.contains(QStringLiteral("lastNextLoadmore"))
            || key.startsWith(QStringLiteral("last_deleted_time_")))
            prefs->remove(key);
    }
}

void Sync::wipeLocalStore(bool discardUnsyncedDocuments)
{
    DBProvider::db().deleteAll(discardUnsyncedDocuments);
    resetDownloadBookkeeping();
}

namespace {
int g_runningSets = 0;
} // namespace

int Sync::runningSets()
{
    return g_runningSets;
}

QCoro::Task<> Sync::runSet(QString setKey)
{
    ++g_runningSets;
    const auto ended = qScopeGuard([] { --g_runningSets; });
    auto table = LocalTables::forSet(setKey);
    DioService dio;
    SetDownload download(DownloadSets::describe(setKey), *table, dio);
    co_await download.exec();
}
