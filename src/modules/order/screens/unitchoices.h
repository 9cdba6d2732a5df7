#pragma once
// The rows of the unit choosers: a sellable item's own unit, then the conversions into it, by the
// cart's rule (OrdersController::unitChoices).

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class UnitChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit UnitChoices(QObject *parent = nullptr);

    // The conversions to offer for the item (a sellable item's JSON map), as JSON maps.
    Q_INVOKABLE QVariantList of(const QVariantMap &item) const;
};
