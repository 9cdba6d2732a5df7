#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the tax and warehouse pickers register when they are built, wherever they are opened
// from: their list's controller and, for the tax rows' check mark, the cart. Each call hands back
// the instance the container already holds, or registers a new one.
class TaxWarehousePickers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QObject *taxController() const;
    Q_INVOKABLE QObject *warehousesController() const;
    Q_INVOKABLE QObject *cart() const;
};
