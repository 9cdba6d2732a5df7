#pragma once
// The promotion engine as a held order's reopening drives it: what it was given (cleared, each
// entry added, each promotion claimed with the rewards chosen then), and nothing matched.
#include "modules/product/controllers/productdiscountcontroller.h"

#include <QStringList>

class RecordingEngine : public ProductDiscountController
{
public:
    QStringList calls;
    void clear() override { calls << QStringLiteral("clear"); }
    QCoro::Task<> addChooseProduct(Product entry) override
    {
        const QString item = entry.products.isEmpty() ? QString() : entry.products.first().id.value_or(QString());
        calls << QStringLiteral("add %1/%2").arg(entry.id.value_or(QString()), item);
        co_return;
    }
    void claimPromoDebounce(PromoRef promo) override
    {
        QStringList rewards;
        for (const DiscountedProducts &r : chosenRewards())
            rewards << r.product.id.value_or(QString());
        calls << QStringLiteral("claim %1 [%2]").arg(promo->id, rewards.join(QLatin1Char(',')));
    }
};
