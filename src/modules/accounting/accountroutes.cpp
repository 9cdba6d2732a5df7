#include "modules/accounting/accountingroutes.h"

#include "modules/accounting/accountscreens.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerAccountScreenRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/") + QLatin1String(file));
    };
    // Every account screen shares the registered AccountsController (one is registered when none is).
    navigator.addRoute(Routes::accounts, page("AccountsView.qml"),
                       [](const QVariant &) { AccountScreens::registerListControllers(); });
    const auto form = [](const QVariant &) { AccountScreens::registerFormControllers(); };
    navigator.addRoute(Routes::addAccount, page("AccountCreateView.qml"), form);
    navigator.addRoute(Routes::editAccount, page("AccountEditView.qml"), form);
    navigator.addRoute(Routes::detailPaymentMethod, page("AccountDetailView.qml"));
}
