#include "modules/promo/promoscreens.h"

#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

#include <QQmlEngine>

PromoScreens::PromoScreens(QObject *parent)
    : QObject(parent)
{
}

PromoDataController *PromoScreens::controller() const
{
    PromoDataController *c = PromoDataController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

PromoDataFormController *PromoScreens::formController() const
{
    PromoDataFormController *c = &PromoDataFormController::to();
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}
