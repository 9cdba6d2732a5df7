#include "app/live/liveorderneighbours.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/order/controllers/orderscontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QCoreApplication>
#include <QSet>
#include <QUrl>

namespace {

const QString kUnitSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/MenuUnitSheet.qml");
const QString kTaxSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/TaxListBuilder.qml");

// The menu's routes on the navigator's stack, by their names there: the sheets open over the
// menu (unit, tax, product summary) and the menu's side sheets. Only these are closed by the
// menu's back action, never another dialog that happens to be on top.
struct MenuRoutes
{
    QSet<QString> sheets;
    QSet<QString> sideSheets;
};

MenuRoutes &menuRoutes()
{
    static MenuRoutes routes;
    return routes;
}

QString topRoute()
{
    const QStringList names = Navigator::instance().stackNames();
    return names.isEmpty() ? QString() : names.last();
}

// Whoever opens them (QML's goDialog too), the menu's dialogs are known by their page.
void watchMenuDialogs()
{
    Navigator &nav = Navigator::instance();
    QObject::connect(&nav, &Navigator::pagePushed, &nav, [](const QUrl &page, const QVariantMap &, const QString &, bool dialog, int) {
        if (!dialog)
            return;
        const QString file = page.fileName();
        if (file == u"ShowMenuProductLandscape.qml")
            menuRoutes().sideSheets.insert(topRoute());
        else if (file == u"MenuUnitSheet.qml" || file == u"MenuProductSummary.qml")
            menuRoutes().sheets.insert(topRoute());
    });
    QObject::connect(&nav, &Navigator::routePopped, &nav, [](const QString &popped, bool, const QString &, bool) {
        menuRoutes().sheets.remove(popped);
        menuRoutes().sideSheets.remove(popped);
    });
}
Q_COREAPP_STARTUP_FUNCTION(watchMenuDialogs)

QCoro::Task<> runTaxSheet(QString title)
{
    QCoro::Task<QVariant> closed = Navigator::instance().showDialog(QUrl(kTaxSheet), {{QStringLiteral("title"), title}});
    const QString name = topRoute();
    menuRoutes().sheets.insert(name);
    const QVariant tax = co_await std::move(closed);
    menuRoutes().sheets.remove(name);
    const QVariantMap chosen = tax.toMap();
    if (chosen.isEmpty())
        co_return;
    if (OrdersController *cart = Container::instance().find<OrdersController>())
        cart->selectProductTax(chosen);
}

} // namespace

void LiveOrderNeighbours::openUnitSheet(const QString &title, const QList<UnitConversions> &choices)
{
    QVariantList rows;
    for (const UnitConversions &c : choices)
        rows.append(c.toJson().toVariantMap());
    Navigator::instance().goDialog(QUrl(kUnitSheet), {{QStringLiteral("title"), title}, {QStringLiteral("choices"), rows}});
}

void LiveOrderNeighbours::openTaxSheet(const QString &title)
{
    runDetached(runTaxSheet(title), QStringLiteral("menu tax sheet"));
}

bool LiveOrderNeighbours::closeOpenSheet()
{
    if (!menuRoutes().sheets.contains(topRoute()))
        return false;
    Navigator::instance().close();
    return true;
}

void LiveOrderNeighbours::closeMenu()
{
    const QString top = topRoute();
    if (top == Routes::menuProductPortrait || menuRoutes().sideSheets.contains(top))
        Navigator::instance().close();
}
