// The dashboards' outlet choices: the dropdown of the tablet and phone layouts and the chooser sheet.
#include "modules/dashboard/dashboardscontroller.h"

#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletchoice.h"
#include "modules/outlet/outletsettings.h"

#include <QPointer>

namespace {
QString outletInUse()
{
    const std::optional<Outlet> stored = DashboardsController::storedOutlet();
    return stored ? stored->id : QString();
}

// Another outlet than the one in use changes what the store must hold (its stock, its settings):
// that goes the outlet screen's way and leaves for home; false then. The one in use is read again
// and stored with the chosen entry's other fields; a failed read passes on with nothing changed.
QCoro::Task<bool> reloadOutletInUse(Outlet chosen)
{
    // The all-outlets entry is no outlet to work in.
    if (chosen.id.isEmpty())
        co_return false;
    if (chosen.id != outletInUse()) {
        co_await OutletChoice::to().handleChooseOutlet(chosen, OutletChoice::From::Session);
        co_return false;
    }
    QPointer<OutletsController> outlets(&OutletsController::to());
    co_await outlets->getOutletData(chosen);
    Outlet loaded = outlets ? outlets->detailOutlet().value_or(chosen) : chosen;
    if (!loaded.setting)
        loaded.setting = Setting();
    Preferences::instance()->setString(QStringLiteral("outlet"), Json::compact(loaded.toJson()));
    inputDataOtherFieldOutletIntoSettingTransaction(chosen);
    co_return true;
}

Outlet outletOf(const QVariantMap &map)
{
    return Outlet::fromJson(QJsonObject::fromVariantMap(map));
}
} // namespace

QCoro::Task<> DashboardsController::selectOutlet(Outlet outlet)
{
    QPointer<DashboardsController> self(this);
    const bool inUse = co_await reloadOutletInUse(outlet);
    if (!inUse || !self)
        co_return;
    co_await get(newQuery());
    if (!self)
        co_return;
    co_await reapplyPeriod();
    if (self)
        refresh(QString());
}

void DashboardsController::selectOutlet(const QVariantMap &outlet)
{
    runDetached(selectOutlet(outletOf(outlet)), QStringLiteral("outlet choice"));
}

QCoro::Task<> DashboardsController::handleChooseOutlet(Outlet outlet)
{
    QPointer<DashboardsController> self(this);
    const bool inUse = co_await reloadOutletInUse(outlet);
    if (!inUse || !self)
        co_return;
    get(1, 10, QString(), QString());
    emit outletChooserDone();
}

void DashboardsController::chooseOutlet(const QVariantMap &outlet)
{
    runDetached(handleChooseOutlet(outletOf(outlet)), QStringLiteral("outlet choice"));
}

