/*
 * Binds "/create-form-view" to its QML page and a setup callback that finds or registers two
 * controllers. The form controller's constructor fills the start values itself, so the route's
 * argument is not read.
 */
#include "modules/company/form/companyformroutes.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/company/form/companiesformcontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerCompanyFormRoutes(Navigator &navigator)
{
    navigator.addRoute(QStringLiteral("/create-form-view"), QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/CompanyForm/CompaniesFormView.qml")),
                       [](const QVariant &) {
                           Container &c = Container::instance();
                           c.findOrPut<PanelGlobalController>();
                           c.findOrPut<CompaniesFormController>();
                       });
}
