// The product menu's screens (qml/tst_menu*.qml beside this file), offscreen, on the one cart with
// the app's live neighbours, a manual clock, a stored role for the access gates and a local store.
#include "quicksetup.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/order/orderroutes.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "core/config.h"
#include "ui/helpers/bridges.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)

// What the cases drive outside QML: the cart's menu before a screen opens, the route stack, the
// clock, the stored role, the engine's count and the warnings shown.
class Harness : public QObject
{
    Q_OBJECT
public:
    Harness()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }

    // Empty stack, container, store and warnings; a fresh clock; the device ("android", "ios",
    // "linux") and a role granting these rights.
    Q_INVOKABLE void reset(const QString &os, const QVariantMap &acl)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        DBProvider::db().deleteAll();
        SnackbarQueue::instance()->reset();
        m_snacks.clear();
        m_clock = std::make_unique<ManualClock>();
        Clock::setInstance(m_clock.get());
        PlatformType::setOsOverride(os == u"ios" ? Os::ios : os == u"linux" ? Os::linux : Os::android);
        const QJsonObject role{{QStringLiteral("acl"), QJsonObject::fromVariantMap(acl)}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        OrdersController::to();
    }
    // A new line of the entry, its item chosen first when one is given (as the product lists do).
    Q_INVOKABLE void prepareNew(const QVariantMap &entry, const QVariantMap &item)
    {
        OrdersController *cart = OrdersController::to();
        cart->clearAllChoosedItems();
        if (!item.isEmpty())
            waitTask(cart->applyProductVariant(ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item))));
        else
            cart->setChosenItem(ProductVariantModel{});
        waitTask(cart->addCounter(Product::fromJson(QJsonObject::fromVariantMap(entry))));
    }
    // The cart holds these lines; the first one is loaded into the menu for editing.
    Q_INVOKABLE void prepareEdit(const QVariantList &lines, const QVariantMap &item)
    {
        OrdersController *cart = OrdersController::to();
        cart->items.clear();
        for (const QVariant &l : lines)
            cart->items.append(OrderItems::fromJson(QJsonObject::fromVariantMap(l.toMap())));
        cart->clearAllChoosedItems();
        waitTask(cart->addAllItems(cart->items.first(), ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item))));
    }
    // The "by_product" promotion that one unit of the item meets and that rewards the same item,
    // claimed (valid all day, every day, 2020 to 2030).
    Q_INVOKABLE void claimReward(const QString &itemId)
    {
        ProductDiscountController *engine = ProductDiscountController::to();
        auto promo = std::make_shared<ProductDiscount>();
        promo->id = QStringLiteral("bp");
        promo->name = QStringLiteral("Free Product");
        promo->type = QStringLiteral("by_product");
        promo->isActive = true;
        promo->validDate = PeriodTime{QStringLiteral("2020-01-01"), QStringLiteral("2030-12-31")};
        promo->validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
        promo->validDay = PeriodDay{true, true, true, true, true, true, true};
        PromoProducts required;
        required.product.id = itemId;
        required.minimumQuantity = 1;
        RestrictedProducts group;
        group.products = {required};
        promo->restrictedProducts = {group};
        DiscountedProducts reward;
        reward.product.id = itemId;
        reward.quantity = 1;
        promo->discountedProducts = {reward};
        engine->setActivePromos({promo});
        Product bought;
        bought.id = QStringLiteral("e-1");
        ProductVariantModel unit;
        unit.id = itemId;
        bought.products = {unit};
        engine->updateManyChoosedProduct(1, bought);
        waitTask(engine->claimPromo(promo));
    }
    Q_INVOKABLE int claimedCount() const { return int(ProductDiscountController::to()->claimedPromos().size()); }
    Q_INVOKABLE void open(const QString &route, const QVariant &argument) { Navigator::instance().clearAndPush(route, argument); }
    // The window the layouts follow.
    Q_INVOKABLE void window(int width, int height) { Device::instance()->setWindowSize(width, height); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }
    Q_INVOKABLE QStringList snacks() const { return m_snacks; }
    Q_INVOKABLE QVariantList cartLines() const
    {
        QVariantList out;
        for (const OrderItems &l : OrdersController::to()->items)
            out << l.toJson().toVariantMap();
        return out;
    }
    Q_INVOKABLE QVariantList menuLines() const
    {
        QVariantList out;
        for (const OrderItems &l : OrdersController::to()->menuItems)
            out << l.toJson().toVariantMap();
        return out;
    }
    // How many units of the entry the engine's matching list holds.
    Q_INVOKABLE int counted(const QString &entryId) const
    {
        int n = 0;
        for (const Product &p : ProductDiscountController::to()->chosenProducts())
            n += p.id.value_or(QString()) == entryId ? 1 : 0;
        return n;
    }
    Q_INVOKABLE QStringList countedItems() const
    {
        QStringList out;
        for (const Product &p : ProductDiscountController::to()->chosenProducts())
            for (const ProductVariantModel &i : p.products)
                out << i.id.value_or(QString());
        return out;
    }

private:
    std::unique_ptr<ManualClock> m_clock;
    QStringList m_snacks;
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
        registerOrderRoutes(Navigator::instance());
        UserManagementController::installAccessRights();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        SnackbarQueue::instance()->reset();
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(menuscreens, Setup)
#include "tst_menuscreens.moc"
