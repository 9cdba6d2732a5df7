/*
 * Looks up the home controller, the drawer's controller and the route argument afresh on each
 * call, keeping no pointer of its own.
 */
#include "modules/home/homescope.h"

#include "core/container.h"
#include "ui/navigation/navigator.h"

namespace home {

HomeController *HomeScope::home() const
{
    HomeController *h = Container::instance().findOrPut<HomeController>();
    // Explicit C++ ownership keeps QML's garbage collector from deleting an object the container
    // still holds.
    QJSEngine::setObjectOwnership(h, QJSEngine::CppOwnership);
    return h;
}

FancyDrawerController *HomeScope::drawer() const
{
    FancyDrawerController *d = FancyDrawerController::to();
    QJSEngine::setObjectOwnership(d, QJSEngine::CppOwnership);
    return d;
}

QVariant HomeScope::routeArgument() const
{
    return Navigator::instance().currentArgument();
}

} // namespace home
