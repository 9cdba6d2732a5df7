#pragma once
// What the promotion engine reads and changes of its two neighbours: the order cart and the
// checkout. The cart (modules/order) and the checkout implement these and hand themselves to the
// engine (ProductDiscountController::setCart / setCheckout); tests give the engine small doubles.

#include "core/models/common.h"
#include "records/order/orderitems.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The cart as the promotion engine sees it.
class PromoCart
{
public:
    virtual ~PromoCart() = default;

    // The cart lines (`items`), in cart order.
    virtual const QList<OrderItems> &cartItems() const = 0;
    // The promotions applied to the order (`usedPromos`): written only by the engine.
    virtual QList<UsedPromo> &cartUsedPromos() = 0;
    // The order total (`total`); a claim adjusts it at once, the cart's next recompute sets it again.
    virtual double cartTotal() const = 0;
    virtual void setCartTotal(double total) = 0;
    // The order total from the lines alone, whatever a payment-time claim took off `total`.
    virtual double cartLinesTotal() const { return cartTotal(); }
    // Adds the entry's sellable item at `index` (a reward line when isReward, named promoName).
    virtual QCoro::Task<> plusItems(Product entry, Discount discount = {}, int index = 0, bool isReward = false,
                                    QString promoName = {}, double quantity = 1) = 0;
    // Lowers the item's normal line by one; with isReward removes the item's reward lines.
    virtual QCoro::Task<> minusItems(ProductVariantModel item, bool isReward = false) = 0;
    // Removes the item's reward lines of that promotion only, so another promotion rewarding the
    // same item keeps its line. Without an override: every reward line of the item.
    virtual QCoro::Task<> minusRewardItems(ProductVariantModel item, QString promoName)
    {
        Q_UNUSED(promoName)
        return minusItems(std::move(item), true);
    }

    // The product feed (`product`): the catalogue entries loaded on the order screen, where the
    // engine finds a reward item's entry.
    virtual QList<Product> cartProducts() const { return {}; }
    // Sets price as "unit_price" of every sellable item with itemId in the product feed.
    virtual void setCartProductUnitPrice(const QString &itemId, double price)
    {
        Q_UNUSED(itemId)
        Q_UNUSED(price)
    }
    // Recomputes the cart's totals from its lines (`recalculatePrice`).
    virtual void recalculatePrice() {}
};

// The checkout as the promotion engine sees it: the figures a payment-time claim sets.
class PromoCheckout
{
public:
    virtual ~PromoCheckout() = default;

    // The order total and the total before the final discount.
    virtual void setPromoTotals(double total, double totalBeforeDiscount) = 0;
    // The final-discount text (`discount`) and its symbol ("%" or the currency symbol).
    virtual void setPromoDiscount(const QString &text, const QString &symbol) = 0;
    virtual void recalculate() = 0;
};
