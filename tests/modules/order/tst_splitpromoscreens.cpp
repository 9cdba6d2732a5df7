// The split-bill sheet and the promotion panels (qml/tst_split*.qml and qml/tst_promopanel*.qml
// beside this file), offscreen, over the one cart and the promotion engine: cart lines and
// promotions put in place, a customer chosen, the payment route standing in for the checkout, a
// manual clock for the cart's, the engine's and the banner's timers.
#include "cartfixture.h"
#include "quicksetup.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/orderroutes.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "records/printer/printersetting.h"
#include "records/promo/productdiscount.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

class Harness : public QObject
{
    Q_OBJECT
public:
    // An empty cart and engine, a customer chosen, no printer, promotion or tour flag stored, the
    // order screen open on that device ("desktop", "tablet" or "phone").
    Q_INVOKABLE void reset(const QString &kind)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(&m_clock);
        m_clock.advance(60000);
        device(kind);
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        Preferences::instance()->remove(QStringLiteral("isPanelPromoTourClosed"));
        Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"o1","name":"Pusat","code":"01"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM product_discount"));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_printers"));
        m_neighbours = cart_fixture::RecordingNeighbours();
        m_neighbours.customer = Contact::fromJson(QJsonObject{{"id", "c1"}, {"name", "Ani"}});
        OrdersController *cart = OrdersController::to();
        cart->setNeighbours(&m_neighbours);
        Navigator::instance().go(QStringLiteral("/order"));
        RawKeyboard::instance()->clearHeld();
    }
    Q_INVOKABLE void device(const QString &kind)
    {
        const bool desktop = kind == QLatin1String("desktop");
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        if (kind == QLatin1String("tablet"))
            Device::instance()->setWindowSize(1280, 800);
        else if (kind == QLatin1String("phone"))
            Device::instance()->setWindowSize(390, 844);
        else
            Device::instance()->setWindowSize(1920, 1080);
    }
    // Top-level lines {item, name, qty, price} and add-ons {parent: the line's index, ...}, numbered
    // in order; the split state reset as the sheet's openers do.
    Q_INVOKABLE void cart(const QVariantList &lines)
    {
        OrdersController *cart = OrdersController::to();
        cart->items.clear();
        qint64 number = 0;
        QList<qint64> parents;
        for (const QVariant &v : lines) {
            const QVariantMap m = v.toMap();
            OrderItems line;
            line.lineNumber = ++number;
            if (m.contains(QStringLiteral("parent")))
                line.parentLineNumber = parents.value(m.value(QStringLiteral("parent")).toInt());
            else
                parents.append(number);
            line.product = ProductItems{};
            line.product->id = m.value(QStringLiteral("item")).toString();
            line.product->name = m.value(QStringLiteral("name")).toString();
            line.quantity = m.value(QStringLiteral("qty")).toDouble();
            line.unitPrice = m.value(QStringLiteral("price")).toDouble();
            cart->items.append(line);
        }
        cart->lineNumber = number + 1;
        cart->addSumaryOrder();
        cart->recalculatePrice();
        m_clock.advance(500);
        cart->clearFormSplitBill();
    }
    // The cart's lines as "number:item x quantity", a child with "^parent".
    Q_INVOKABLE QStringList lines() const
    {
        QStringList out;
        for (const OrderItems &l : OrdersController::to()->items) {
            QString text = QString::number(l.lineNumber.value_or(0));
            if (l.parentLineNumber)
                text += QLatin1Char('^') + QString::number(*l.parentLineNumber);
            out << text + QLatin1Char(':') + (l.product ? l.product->id : QString()) + QLatin1Char('x')
                       + QString::number(l.quantity);
        }
        return out;
    }
    Q_INVOKABLE void chooseNoCustomer() { m_neighbours.customer.reset(); }
    Q_INVOKABLE void addKitchenPrinter()
    {
        PrinterSetting kitchen;
        kitchen.type = QStringLiteral("kitchen");
        kitchen.selectedPrinter.namePrinter = QStringLiteral("Dapur");
        DBProvider::db().settingPrintersAdd(kitchen);
    }
    // What the checkout does with a paid split: its lines leave the cart; then it closes.
    Q_INVOKABLE void payTheSplit()
    {
        OrdersController *cart = OrdersController::to();
        const QList<OrderItems> paid = cart->splitItems;
        cart->items.removeIf([&](const OrderItems &l) {
            return std::any_of(paid.cbegin(), paid.cend(), [&](const OrderItems &p) { return p.lineNumber == l.lineNumber; });
        });
        Navigator::instance().close();
    }
    Q_INVOKABLE void closeTop() { Navigator::instance().close(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QVariant argument() const { return Navigator::instance().currentArgument(); }
    // Promotions into the local store: each {id, name, type, rate | amount, allocation, end, groups:
    // [[item, name, minimum], ...]}, valid from 2020 every day.
    Q_INVOKABLE void storePromos(const QVariantList &promos)
    {
        for (const QVariant &v : promos) {
            const QVariantMap m = v.toMap();
            ProductDiscount p;
            p.id = m.value(QStringLiteral("id")).toString();
            p.name = m.value(QStringLiteral("name")).toString();
            p.type = m.value(QStringLiteral("type"), QStringLiteral("special")).toString();
            p.isActive = true;
            p.validDate = PeriodTime{QStringLiteral("2020-01-01"), m.value(QStringLiteral("end"), QStringLiteral("2030-12-31")).toString()};
            p.validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
            p.validDay = PeriodDay{true, true, true, true, true, true, true};
            p.discount.type = m.contains(QStringLiteral("rate")) ? QStringLiteral("rate") : QStringLiteral("amount");
            p.discount.rate = m.value(QStringLiteral("rate")).toDouble();
            p.discount.amount = m.value(QStringLiteral("amount")).toDouble();
            p.quota.allocation = m.value(QStringLiteral("allocation")).toDouble();
            p.quota.remaining = m.value(QStringLiteral("remaining")).toDouble();
            for (const QVariant &g : m.value(QStringLiteral("groups")).toList()) {
                RestrictedProducts group;
                for (const QVariant &row : g.toList()) {
                    const QVariantList r = row.toList();
                    PromoProducts product;
                    product.product.id = r.value(0).toString();
                    product.product.name = r.value(1).toString();
                    product.minimumQuantity = r.value(2).toLongLong();
                    group.products.append(product);
                }
                p.restrictedProducts.append(group);
            }
            DBProvider::db().productDiscountAdd(p);
        }
    }
    // The engine's own record of a promotion: its remaining quota.
    Q_INVOKABLE void markUsedUp(const QString &id)
    {
        for (const PromoRef &p : ProductDiscountController::to()->eligiblePromos()) {
            if (p->id == id)
                p->quota.remaining = -1;
        }
        ProductDiscountController::to()->notifyProductList();
    }
    // An entry put into the order as a scan or a tile tap puts it: the engine matches again.
    Q_INVOKABLE void chooseProduct(const QString &id, const QString &name)
    {
        Product entry;
        entry.id = id;
        entry.name = name;
        ProductDiscountController::to()->addChooseProduct(entry);
    }
    Q_INVOKABLE QStringList paymentRecords() const
    {
        QStringList out;
        for (const UsedPromo &u : OrdersController::to()->usedPromos) {
            if (u.parentLineNumber == -1)
                out << u.promo.id;
        }
        return out;
    }
    Q_INVOKABLE void setFlag(const QString &key, bool on) { Preferences::instance()->setBool(key, on); }
    Q_INVOKABLE bool hasFlag(const QString &key) const { return Preferences::instance()->contains(key); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void press(int key) const
    {
        RawKeyboard::instance()->handleKey(true, key, false);
        RawKeyboard::instance()->handleKey(false, key, false);
    }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

private:
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    cart_fixture::RecordingNeighbours m_neighbours;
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
        for (const char *route : {"/order", "/payment", "/promo_discount_detail_view"})
            Navigator::instance().addRoute(QLatin1String(route), QUrl(QStringLiteral("qrc:/none.qml")));
        registerOrderRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        QuickSetup::release();
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(splitpromoscreens, Setup)
#include "tst_splitpromoscreens.moc"
