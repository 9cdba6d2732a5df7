#pragma once
// A cart with its product menu over a temporary store and preferences, a manual clock and a
// double of the menu's screens (its pickers, the menu itself and the out-of-stock dialog).

#include "modules/order/controllers/orderscontroller.h"

#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

struct MenuScreensDouble : OrderNeighbours
{
    QString unitTitle;
    QStringList unitNames;
    QList<UnitConversions> unitChoices;
    QString taxTitle;
    bool sheetOpen = false;
    int menuCloses = 0;
    int outOfStock = 0;

    void openUnitSheet(const QString &title, const QList<UnitConversions> &choices) override
    {
        unitTitle = title;
        unitChoices = choices;
        unitNames.clear();
        for (const UnitConversions &c : choices)
            unitNames << c.unit.name;
        sheetOpen = true;
    }
    void openTaxSheet(const QString &title) override
    {
        taxTitle = title;
        sheetOpen = true;
    }
    bool closeOpenSheet() override
    {
        const bool was = sheetOpen;
        sheetOpen = false;
        return was;
    }
    void closeMenu() override { ++menuCloses; }
    void showModalOutOfStock(bool) override { ++outOfStock; }
};

namespace menufixture {

inline QJsonObject unitJson(const QString &id, const QString &name)
{
    return {{"id", id}, {"name", name}};
}

// A sellable item of the entry "e-1" at a price, in Pcs, taxed 11 % unless told otherwise.
inline QJsonObject itemJson(const QString &id, double price, const QJsonObject &extra = {})
{
    QJsonObject item{{"id", id},
                     {"name", "Tea " + id},
                     {"code", "C-" + id},
                     {"unit_price", price},
                     {"unit", unitJson("u-pcs", "Pcs")},
                     {"catalog", QJsonObject{{"id", "e-1"}, {"name", "Tea"}}},
                     {"selling_taxes", QJsonArray{QJsonObject{{"id", "t-11"}, {"name", "VAT"}, {"code", "VAT"}, {"rate", 11}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

inline ProductVariantModel item(const QString &id, double price, const QJsonObject &extra = {})
{
    return ProductVariantModel::fromJson(itemJson(id, price, extra));
}

inline Product entryOf(const QList<ProductVariantModel> &items, const QJsonArray &variants = {})
{
    QJsonArray products;
    for (const ProductVariantModel &i : items)
        products.append(i.toJson());
    return Product::fromJson(QJsonObject{{"id", "e-1"}, {"name", "Tea"}, {"products", products}, {"variants", variants}});
}

// A cart line of an item: number, parent number (none for a parent line), quantity, price.
inline OrderItems cartLine(qint64 number, std::optional<qint64> parent, const QString &itemId, double quantity, double price)
{
    OrderItems line;
    line.lineNumber = number;
    line.parentLineNumber = parent;
    ProductItems ref;
    ref.id = itemId;
    ref.name = "Item " + itemId;
    line.product = ref;
    line.quantity = quantity;
    line.unitPrice = price;
    line.unit = Unit::fromJson(unitJson("u-pcs", "Pcs"));
    return line;
}

} // namespace menufixture

// The fixture's state; a test class holds one and calls setUp()/tearDown() from init()/cleanup().
class MenuFixture
{
public:
    QTemporaryDir dir;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<OrdersController> cart;
    MenuScreensDouble screens;
    QStringList snacks;
    QMetaObject::Connection snackLink;

    void setUpOnce()
    {
        Preferences::setInstanceFile(dir.filePath("prefs.ini"));
        DBProvider::setDatabaseFolder(dir.path());
    }

    void setUp(Os os = Os::android)
    {
        Container::instance().reset();
        DBProvider::db().deleteAll();
        PlatformType::setOsOverride(os);
        clock = std::make_unique<ManualClock>();
        Clock::setInstance(clock.get());
        screens = MenuScreensDouble{};
        cart = std::make_unique<OrdersController>();
        cart->setNeighbours(&screens);
        snacks.clear();
        snackLink = QObject::connect(Notifier::instance(), &Notifier::shown,
                                     [this](const Notifier::Snack &s) { snacks << s.text; });
    }

    void tearDown()
    {
        QObject::disconnect(snackLink);
        cart.reset();
        Clock::setInstance(nullptr);
        clock.reset();
        PlatformType::setOsOverride(std::nullopt);
    }

    // The product list's way into the menu: the item chosen first, then the entry's pending line.
    void openMenu(const ProductVariantModel &item, const Product &entry)
    {
        cart->clearAllChoosedItems();
        waitTask(cart->applyProductVariant(item));
        waitTask(cart->addCounter(entry));
    }

    int variantWarnings() const { return int(snacks.count(Lang::t(QStringLiteral("select_variant_first")))); }
};
