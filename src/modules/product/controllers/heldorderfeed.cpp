/*
 * Replays a held order into the promotion engine. feed empties the engine, adds the product of
 * each line isFedLine accepts one unit at a time, then restores the chosen rewards and requests
 * their claim. Products go in first because enginePromo looks for the promotion among those the
 * engine holds active by then. The engine pointer is checked after each awaited add, as the engine
 * may be destroyed during the wait.
 */
#include "modules/product/controllers/heldorderfeed.h"

#include "modules/product/controllers/productdiscountcontroller.h"

#include <QSet>

namespace {
// The engine's own record of the promotion (claims compare records), else the order's copy.
PromoRef enginePromo(ProductDiscountController *engine, const ProductDiscount &promo)
{
    for (const PromoRef &active : engine->activePromos()) {
        if (active && active->id == promo.id)
            return active;
    }
    return std::make_shared<ProductDiscount>(promo);
}
} // namespace

namespace HeldOrderFeed {

Product engineProduct(const LineItems &line)
{
    // The entry takes the item's name, while item.catalog keeps the catalogue's own name.
    Product entry;
    entry.id = line.product.catalog.id;
    entry.code = line.product.catalog.code;
    entry.name = line.product.name;
    ProductVariantModel item;
    item.id = line.product.id;
    item.code = line.product.code;
    item.name = line.product.name;
    item.unitPrice = line.product.unitPrice;
    CatalogModel catalog;
    catalog.id = line.product.catalog.id;
    catalog.code = line.product.catalog.code;
    catalog.name = line.product.catalog.name;
    item.catalog = catalog;
    entry.products = {item};
    return entry;
}

bool isFedLine(const LineItems &line)
{
    // Equal flags mean fed: an ordinary top-level line gives false and false, a child reward true
    // and true. A top-level reward gives false and true, so it is left out here and returns
    // through chosenRewards.
    return line.parentLineNumber.has_value() == line.isReward;
}

QCoro::Task<bool> feed(QPointer<ProductDiscountController> engine, Order order)
{
    engine->clear();
    for (const LineItems &line : order.lineItems) {
        if (!isFedLine(line))
            continue;
        const Product entry = engineProduct(line);
        for (int i = 0; i < line.quantity; ++i) {
            co_await engine->addChooseProduct(entry);
            if (!engine)
                co_return false;
        }
    }
    if (order.usedPromos.isEmpty())
        co_return true;
    // The item ids of top-level reward lines tell which of a promotion's discounted products the
    // order took.
    QSet<QString> rewardItems;
    for (const LineItems &line : order.lineItems) {
        if (!line.parentLineNumber && line.isReward)
            rewardItems.insert(line.product.id);
    }
    for (const UsedPromo &used : order.usedPromos) {
        if (used.promo.type != u"by_product")
            continue;
        for (const DiscountedProducts &reward : used.promo.discountedProducts) {
            if (!rewardItems.contains(reward.product.id.value_or(QString())))
                continue;
            // A new reward promotion starts its own list of chosen rewards.
            engine->setRewardPromoId(used.promo.id);
            engine->chosenRewards().append(reward);
        }
        // Within the debounce only the last requested claim runs.
        engine->claimPromoDebounce(enginePromo(engine, used.promo));
    }
    co_return true;
}

} // namespace HeldOrderFeed
