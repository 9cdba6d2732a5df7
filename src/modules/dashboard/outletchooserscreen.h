#pragma once

#include "modules/dashboard/dashboardscontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the outlet chooser sheet and its openers reach from QML: the registered controllers (each
// registered now when none is) and the sheet itself.
class OutletChooserScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE DashboardsController *dashboards() const;
    Q_INVOKABLE OutletsController *outlets() const;
    // Opens the sheet without a handler of its own: a choice switches the outlet in use.
    Q_INVOKABLE void open(bool showAllData = true) const;

    static const QString page;
};
