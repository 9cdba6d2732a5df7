// The package's multi-price sheet and the code's camera scan.
#include "modules/product/controllers/packageformcontroller.h"

#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/product/productformhooks.h"

#include <QPointer>
#include <cmath>

void PackageFormController::scanBarcode()
{
    runDetached(scanCode(), QStringLiteral("package code scan"));
}

QCoro::Task<> PackageFormController::scanCode()
{
    QPointer<PackageFormController> self(this);
    const std::optional<QString> scanned = co_await ProductFormHooks::scanProductCode();
    if (self && scanned)
        setCode(*scanned);
}

bool PackageFormController::isMultiPriceMode() const
{
    // Always: without the rows section a stored package that has no multi-prices yet could never
    // be given any (the package sheet has no variation switch to turn them on).
    return true;
}

void PackageFormController::initialMultiPriceForm()
{
    m_sheetOpenedEmpty = sellingPrices.isEmpty();
    // A saved price without an outlet keeps none in its working row.
    m_multiPrice.load(sellingPrices, m_price, Lang::t(QStringLiteral("all_data")), false);
}

void PackageFormController::addMultiPrice()
{
    m_multiPrice.addRow();
}

void PackageFormController::removeMultiPrice(int row)
{
    m_multiPrice.removeRow(row);
}

bool PackageFormController::onSaveMultiPrice(bool standardFieldsShown)
{
    if (!m_multiPrice.validate(standardFieldsShown))
        return false;
    const QString unitId = Preferences::instance()->getString(QStringLiteral("default_unit_id"));
    const QJsonObject currency =
        Json::parseObject(Preferences::instance()->getString(QStringLiteral("currency")).toUtf8());
    sellingPrices = m_multiPrice.savedRows(unitId, currency.value(QStringLiteral("id")).toString());
    m_price = m_multiPrice.standardPrice();
    QList<double> values{m_multiPrice.standardPriceValue()};
    for (const SellingPrice &row : std::as_const(sellingPrices))
        values.append(row.price.amount);
    m_rangePrice = sellingPrices.isEmpty() ? QString() : MultiPriceRows::rangeText(values);
    clearAllFormMultiPrice(false);
    return true;
}

void PackageFormController::clearAllFormMultiPrice(bool isClearSellingPrice)
{
    m_multiPrice.clear();
    if (isClearSellingPrice)
        sellingPrices.clear();
    emit changed();
}

void PackageFormController::cancelMultiPrice()
{
    clearAllFormMultiPrice(m_sheetOpenedEmpty);
}
