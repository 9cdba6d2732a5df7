#include "modules/order/screens/promopanels.h"

#include "core/preferences.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "records/promo/productdiscount.h"

#include <QJSEngine>
#include <QJsonObject>
#include <cmath>

namespace {

ProductDiscount promoOf(const QVariantMap &map)
{
    return ProductDiscount::fromJson(QJsonObject::fromVariantMap(map));
}

} // namespace

QObject *PromoPanels::engine()
{
    ProductDiscountController *engine = ProductDiscountController::to();
    // The container owns it; the QML engine must never collect it.
    QJSEngine::setObjectOwnership(engine, QJSEngine::CppOwnership);
    return engine;
}

QObject *PromoPanels::promoData()
{
    PromoDataController *data = PromoDataController::to();
    data->setIsPanelPromoTourClosed(Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed")));
    QJSEngine::setObjectOwnership(data, QJSEngine::CppOwnership);
    return data;
}

QString PromoPanels::discount(const QVariantMap &map)
{
    const ProductDiscount promo = promoOf(map);
    if (promo.discount.type == QLatin1String("rate"))
        return QString::number(qint64(std::trunc(promo.discount.rate))) + QLatin1Char('%');
    return GFunction::moneyText(promo.discount.amount);
}

QString PromoPanels::description(const QVariantMap &map)
{
    const ProductDiscount promo = promoOf(map);
    if (promo.type != QLatin1String("special") && promo.type != QLatin1String("by_quantity"))
        return {};
    return QStringLiteral("Potongan harga ") + discount(map) + QStringLiteral(" • Kuota tersisa ")
           + QString::number(promo.quota.allocation, 'g', 15);
}

QString PromoPanels::validUntil(const QString &end)
{
    QString shown = end;
    try {
        shown = GFunction::formatDate(GFunction::parseDateDash(end), QStringLiteral("dd MMM yyyy"));
    } catch (const std::exception &) {
    }
    return Lang::t(QStringLiteral("valid_until"), shown);
}

QStringList PromoPanels::terms(const QVariantMap &map)
{
    const ProductDiscount promo = promoOf(map);
    if (promo.type == QLatin1String("special"))
        return {QStringLiteral("• Berlaku untuk semua pembelian produk")};
    QStringList out;
    if (promo.type != QLatin1String("by_quantity"))
        return out;
    for (const RestrictedProducts &group : promo.restrictedProducts) {
        if (group.products.isEmpty())
            continue;
        const PromoProducts &first = group.products.first();
        out << QStringLiteral("• Minimal pembelian ") + QString::number(first.minimumQuantity) + QStringLiteral(" product ")
                   + first.product.name.value_or(QString());
    }
    return out;
}

QString PromoPanels::money(double value)
{
    return GFunction::moneyText(value);
}

bool PromoPanels::splitFieldAccepts(const QString &text, double lineQuantity)
{
    if (text.isEmpty())
        return true;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 1 && double(value) <= lineQuantity;
}
