#pragma once
// The cart and the checkout as the promotion engine sees them, recording what it asks of them,
// and small builders of promotions and catalogue entries.
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/controllers/promoneighbours.h"
#include "records/promo/productdiscount.h"
#include "core/clock.h"
#include "core/config.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QStringList>
#include <QUrl>

class FakePromoCart : public PromoCart
{
public:
    struct Plus
    {
        QString entryId;
        Discount discount;
        int index = 0;
        bool isReward = false;
        QString promoName;
        double quantity = 0;
    };

    QList<OrderItems> items;
    QList<UsedPromo> usedPromos;
    double total = 0;
    QList<Product> feed;
    QList<Plus> plus;
    QStringList minus; // the item ids, with "reward:" for reward removals
    int recalculations = 0;

    const QList<OrderItems> &cartItems() const override { return items; }
    QList<UsedPromo> &cartUsedPromos() override { return usedPromos; }
    double cartTotal() const override { return total; }
    void setCartTotal(double value) override { total = value; }
    QCoro::Task<> plusItems(Product entry, Discount discount, int index, bool isReward, QString promoName,
                            double quantity) override
    {
        plus.append(Plus{entry.id.value_or(QString()), discount, index, isReward, promoName, quantity});
        co_return;
    }
    QCoro::Task<> minusItems(ProductVariantModel item, bool isReward) override
    {
        minus.append((isReward ? QStringLiteral("reward:") : QString()) + item.id.value_or(QString()));
        co_return;
    }
    QList<Product> cartProducts() const override { return feed; }
    void setCartProductUnitPrice(const QString &itemId, double price) override
    {
        for (Product &entry : feed) {
            for (ProductVariantModel &item : entry.products) {
                if (item.id == itemId)
                    item.unitPrice = price;
            }
        }
    }
    void recalculatePrice() override { ++recalculations; }

    QList<qint64> usedLines() const
    {
        QList<qint64> out;
        for (const UsedPromo &u : usedPromos)
            out << u.parentLineNumber.value_or(0);
        return out;
    }
};

class FakePromoCheckout : public PromoCheckout
{
public:
    double total = -1;
    double totalBeforeDiscount = -1;
    QString discount;
    QString symbol;
    int recalculations = 0;

    void setPromoTotals(double t, double before) override
    {
        total = t;
        totalBeforeDiscount = before;
    }
    void setPromoDiscount(const QString &text, const QString &sym) override
    {
        discount = text;
        symbol = sym;
    }
    void recalculate() override { ++recalculations; }
};

namespace promo {

// Once per run: the routes the engine opens (their pages are not under test) and the manual clock.
inline void startRun(ManualClock &clock, const QStringList &routes)
{
    for (const QString &route : routes)
        Navigator::instance().addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
    Clock::setInstance(&clock);
}

// The end of the run: the real clock and platform again, the store closed.
inline void endRun()
{
    Clock::setInstance(nullptr);
    PlatformType::setOsOverride(std::nullopt);
    DBProvider::db().close();
}

// The ids of the promotions, in their order.
inline QStringList idsOf(const QList<PromoRef> &promos)
{
    QStringList out;
    for (const PromoRef &p : promos)
        out << p->id;
    return out;
}

inline ProductVariantModel item(const QString &id, double unitPrice = 100)
{
    ProductVariantModel v;
    v.id = id;
    v.code = id;
    v.name = id;
    v.unitPrice = unitPrice;
    return v;
}

// A catalogue entry with the given sellable items.
inline Product entry(const QString &id, const QList<ProductVariantModel> &items)
{
    Product p;
    p.id = id;
    p.name = id;
    p.products = items;
    return p;
}

// An entry whose only item is itemId (entry id "e-" + itemId).
inline Product single(const QString &itemId, double unitPrice = 100)
{
    return entry(QStringLiteral("e-") + itemId, {item(itemId, unitPrice)});
}

// One required group: item ids with their minimum quantities.
inline RestrictedProducts group(const QList<QPair<QString, qint64>> &lines)
{
    RestrictedProducts g;
    for (const auto &line : lines) {
        PromoProducts p;
        p.product.id = line.first;
        p.minimumQuantity = line.second;
        g.products.append(p);
    }
    return g;
}

// An active promotion valid through 2024, every day, at every outlet.
inline ProductDiscount make(const QString &id, const QString &type)
{
    ProductDiscount p;
    p.id = id;
    p.name = QStringLiteral("Promo ") + id;
    p.type = type;
    p.isActive = true;
    p.validDate = PeriodTime{QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")};
    p.validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
    p.validDay = PeriodDay{true, true, true, true, true, true, true};
    return p;
}

inline DiscountedProducts reward(const QString &itemId, double quantity, const QString &type, qint64 value)
{
    DiscountedProducts r;
    r.id = QStringLiteral("r-") + itemId;
    r.product.id = itemId;
    r.quantity = quantity;
    r.discountType = type;
    r.discount.type = type;
    if (type == QLatin1String("rate"))
        r.discount.rate = value;
    else
        r.discount.amount = value;
    return r;
}

inline QJsonObject outlet(const QString &id)
{
    return QJsonObject{{"id", id}, {"name", QStringLiteral("Outlet ") + id}};
}

} // namespace promo
