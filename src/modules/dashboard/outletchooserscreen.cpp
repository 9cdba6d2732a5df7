#include "modules/dashboard/outletchooserscreen.h"

#include "modules/dashboard/dashboardscontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "ui/navigation/navigator.h"

#include <QQmlEngine>

const QString OutletChooserScreen::page = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/ModalOutletView.qml");

DashboardsController *OutletChooserScreen::dashboards() const
{
    DashboardsController *c = DashboardsController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

OutletsController *OutletChooserScreen::outlets() const
{
    OutletsController *c = &OutletsController::to();
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void OutletChooserScreen::open(bool showAllData) const
{
    // Registered before the sheet is built, which reads both.
    dashboards();
    outlets();
    Navigator::instance().goDialog(QUrl(page), {{QStringLiteral("showAllData"), showAllData}});
}
