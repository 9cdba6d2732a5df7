#include "modules/promo/promoroutes.h"

#include "modules/promo/controllers/promodatacontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerPromoRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Promo/") + QLatin1String(file));
    };
    // Every promotion screen shares the one controller: a page or flag loaded on one is what the next sees.
    const auto shared = [](const QVariant &) { PromoDataController::to(); };
    navigator.addRoute(QStringLiteral("/promo_data"), page("PromoDataView.qml"), shared);
    navigator.addRoute(QStringLiteral("/promo_discount_list_view"), page("PromoDiscountListView.qml"), shared);
    navigator.addRoute(QStringLiteral("/promo_discount_detail_view"), page("PromoDataDetailView.qml"), shared);
    // The form page lives in the form's block of this module.
    navigator.addRoute(QStringLiteral("/promo_data_form_view"), page("PromoDataFormView.qml"), shared);
}
