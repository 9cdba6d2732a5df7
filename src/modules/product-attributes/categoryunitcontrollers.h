#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The controllers of the category and unit pickers and forms, registered on first use: a picker
// shown inside another module's page finds one even when that page's route registered none.
class CategoryUnitControllers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The registered UnitsController, or a new one registered now.
    Q_INVOKABLE QObject *units() const;
    // The shared ProductCategoriesController, or a new one registered now.
    Q_INVOKABLE QObject *categories() const;
};
