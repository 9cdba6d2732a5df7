#include "app/screentracking.h"

#include "core/analytics/analytic.h"
#include "core/detached.h"
#include "ui/navigation/navigator.h"

namespace {
TrackedRoute tracked(const QString &name, bool isPage)
{
    return TrackedRoute{name.isEmpty() ? std::nullopt : std::optional<QString>(name), isPage};
}
} // namespace

void ScreenTracking::attach(Navigator &navigator)
{
    const QString what = QStringLiteral("screen view");
    QObject::connect(&navigator, &Navigator::routePushed, &navigator, [what](const QString &name, bool isPage) {
        runDetached(ScreenObserver::didPush(tracked(name, isPage)), what);
    });
    QObject::connect(&navigator, &Navigator::routeReplaced, &navigator, [what](const QString &name, bool isPage) {
        runDetached(ScreenObserver::didReplace(tracked(name, isPage)), what);
    });
    QObject::connect(&navigator, &Navigator::routePopped, &navigator,
                     [what](const QString &popped, bool poppedIsPage, const QString &top, bool topIsPage) {
                         runDetached(ScreenObserver::didPop(tracked(popped, poppedIsPage), tracked(top, topIsPage)),
                                     what);
                     });
    QObject::connect(&navigator, &Navigator::routingChanged, &navigator, [](const QString &current) {
        ScreenObserver::sendScreenView(current.isEmpty() ? std::nullopt : std::optional<QString>(current));
    });
}
