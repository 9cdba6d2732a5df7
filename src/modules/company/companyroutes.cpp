/*
 * Registers the two company pages, each with a callback that sets up controllers in the shared
 * container and ignores the route's argument.
 */
#include "modules/company/companyroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/account/sessionsteps.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"
#include "modules/company/dashboardcalls.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerCompanyRoutes(Navigator &navigator)
{
    // Joins a page's file name to the resource folder of the company module.
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Company/") + QLatin1String(file));
    };
    // The outlet and dashboard set-up belongs to the list page alone, where a company is chosen.
    navigator.addRoute(QStringLiteral("/companies"), page("CompaniesView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        c.findOrPut<ModulesGlobalController>();
        SessionSteps::prepareOutlets();
        CompaniesController::to();
        DashboardCalls::prepare();
        CompanyChoice::to();
    });
    // The settings page shares the company controller type with the list, and findOrPut reuses one
    // already registered.
    navigator.addRoute(QStringLiteral("/setting_company_name"), page("CompaniesSettingView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        c.findOrPut<PanelGlobalController>();
        c.findOrPut<CompaniesController>();
    });
}
