#pragma once

#include "modules/home/fancydrawercontroller.h"
#include "modules/home/homecontroller.h"

#include <QObject>
#include <QQmlEngine>

namespace home {

// What the home screens bind to: the route's home controller and the drawer's, both owned by
// the container (the route's scope and the whole run).
class HomeScope : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeControllers)
    QML_SINGLETON
    Q_PROPERTY(home::HomeController *home READ home CONSTANT)
    Q_PROPERTY(home::FancyDrawerController *drawer READ drawer CONSTANT)
public:
    HomeController *home() const;
    FancyDrawerController *drawer() const;
    // The argument "/home" was opened with.
    Q_INVOKABLE QVariant routeArgument() const;
};

} // namespace home
