// The portrait order screen, its product list and the custom-order sheet (qml/tst_portrait*.qml
// beside this file), offscreen on a phone, over the one cart with lines and products set here.
#include "quicksetup.h"

#include "cartfixture.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/orderroutes.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)

// What the cases drive outside QML: the cart's products and lines, the open-order count, the
// route stack and the shared panel.
class Harness : public QObject
{
    Q_OBJECT
public:
    // No route, no controller, an empty cart and a manual clock.
    Q_INVOKABLE void reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(&m_clock);
        Navigator::instance().clearAndPush(Routes::order);
    }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    // Catalogue entries into the cart's feed: {id, name (absent: none), items: number of sellable items}.
    Q_INVOKABLE void setProducts(const QVariantList &entries)
    {
        QList<Product> feed;
        for (const QVariant &v : entries) {
            const QVariantMap e = v.toMap();
            const QString id = e.value("id").toString();
            QJsonArray items;
            for (int i = 0; i < e.value("items", 1).toInt(); ++i)
                items.append(cart_fixture::itemJson(i == 0 ? id : QStringLiteral("%1-%2").arg(id).arg(i), 12000, id));
            Product p = cart_fixture::entry(id, items);
            if (e.contains("price"))
                p.products.first().unitPrice = e.value("price").toDouble();
            if (e.contains("name"))
                p.name = e.value("name").toString();
            else
                p.name.reset();
            feed << p;
        }
        OrdersController *cart = OrdersController::to();
        cart->product = feed;
        cart->totalProducts = int(feed.size());
        cart->update({QStringLiteral("order_section")});
    }
    // Cart lines: {item, quantity, parent (line number, absent: top level), entry (parent_product_id)}.
    Q_INVOKABLE void setLines(const QVariantList &lines)
    {
        OrdersController *cart = OrdersController::to();
        cart->items.clear();
        qint64 number = 1;
        for (const QVariant &v : lines) {
            const QVariantMap l = v.toMap();
            std::optional<qint64> parent;
            if (l.contains("parent"))
                parent = l.value("parent").toLongLong();
            OrderItems line = cart_fixture::line(number++, parent, l.value("item").toString(), l.value("quantity", 1).toDouble(),
                                                 l.value("price", 12000).toDouble());
            line.product->name = l.value("name", QStringLiteral("Item ") + line.product->id).toString();
            line.parentProductId = l.value("entry").toString();
            cart->items << line;
        }
        cart->update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
    }
    // Local product categories {id, name, is_add_on}, loaded into the category list.
    Q_INVOKABLE void setCategories(const QVariantList &categories)
    {
        DBProvider &db = DBProvider::db();
        db.exec(QStringLiteral("DELETE FROM product_categories"), {});
        for (const QVariant &c : categories)
            db.productCategoryAdd(ProductCategory::fromJson(QJsonObject::fromVariantMap(c.toMap())));
        Container::instance().findOrPut<ProductCategoriesController>()->get();
    }
    Q_INVOKABLE int lineCount() const { return int(OrdersController::to()->items.size()); }
    Q_INVOKABLE void setOpenOrders(int n)
    {
        OrdersController *cart = OrdersController::to();
        cart->openOrderCount = n;
        emit cart->salesOrderListChanged();
    }
    Q_INVOKABLE double panelHeight() const
    {
        const PanelGlobalController *panel = Container::instance().find<PanelGlobalController>();
        return panel ? panel->maxHeight() : -1;
    }
    // The product menu prepared for a scanned entry of one item: the item chosen, a line of 1.
    Q_INVOKABLE QVariantMap prepareMenu(const QString &itemId, const QString &name)
    {
        OrdersController *cart = OrdersController::to();
        Product entry = cart_fixture::single(itemId, 12000);
        entry.products.first().name = name;
        cart->setChosenItem(entry.products.first());
        waitTask(cart->addCounter(entry));
        return entry.toJson().toVariantMap();
    }
    Q_INVOKABLE double menuQuantity() const
    {
        const QList<OrderItems> &menu = OrdersController::to()->menuItems;
        return menu.isEmpty() ? -1 : menu.first().quantity;
    }
    Q_INVOKABLE void clearMenu() { OrdersController::to()->clearAllChoosedItems(); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The cart's totals as its 500 ms recompute leaves them.
    Q_INVOKABLE void settleTotals()
    {
        OrdersController::to()->recalculatePrice(false);
        m_clock.advance(500);
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE void closeTop(const QVariant &result) { Navigator::instance().close(result); }

private:
    ManualClock m_clock;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        for (const QString &route : {Routes::home, Routes::payment, Routes::cartInvoiceView})
            Navigator::instance().addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        registerOrderRoutes(Navigator::instance());
        cart_fixture::pretend(cart_fixture::Device::phone);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(portraitscreens, Setup)
#include "tst_portraitscreens.moc"
