#pragma once

#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the promotion screens reach outside QML: the shared screens' controller and the form's
// controller (each registered when no screen has registered it yet).
class PromoScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PromoScreens(QObject *parent = nullptr);
    Q_INVOKABLE PromoDataController *controller() const;
    Q_INVOKABLE PromoDataFormController *formController() const;
};
