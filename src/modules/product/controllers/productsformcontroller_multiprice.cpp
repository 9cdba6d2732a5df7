#include "modules/product/controllers/productsformcontroller.h"

#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QSet>
#include <cmath>

namespace {

QString companyCurrencyId()
{
    const QJsonObject currency =
        Json::parseObject(Preferences::instance()->getString(QStringLiteral("currency")).toUtf8());
    return currency.value(QStringLiteral("id")).toString();
}

} // namespace

void ProductsFormController::initialMultiPriceForm()
{
    m_multiPrice.load(sellingPrices, m_price, Lang::t(QStringLiteral("all_outlet")), true);
    if (!sellingPrices.isEmpty()) {
        QList<double> values{std::trunc(m_multiPrice.standardPriceValue())};
        for (const SellingPrice &row : std::as_const(sellingPrices))
            values.append(row.price.amount);
        m_rangePriceText = MultiPriceRows::rangeText(values);
        emit productFormSectionChanged();
    }
}

void ProductsFormController::onChangeMultiPriceForm(const QString &kind, const QVariant &value, int row)
{
    if (kind == QLatin1String("price_method")) {
        const QVariantMap method = value.toMap();
        m_multiPrice.choosePriceMethod(method.isEmpty() ? value.toString()
                                                        : method.value(QStringLiteral("type")).toString());
    } else if (kind == QLatin1String("classification")) {
        m_multiPrice.chooseClassification(row, value.toMap());
    } else if (kind == QLatin1String("outlet")) {
        m_multiPrice.chooseOutlet(row, value.toMap());
    } else if (kind == QLatin1String("selling_price") || kind == QLatin1String("persen")) {
        m_multiPrice.changeRow(kind, value.toString(), row);
    }
}

void ProductsFormController::calculateMultiPrice(const QString &kind, int row)
{
    if (kind == QLatin1String("changeList"))
        m_multiPrice.recalculate();
    else
        m_multiPrice.recalculateRow(row);
}

void ProductsFormController::addMultiPrice()
{
    // Only the sheet's working rows: the saved rows change on Save alone.
    m_multiPrice.addRow();
}

void ProductsFormController::removeMultiPrice(int row)
{
    // A stored row's local copy goes once the product save succeeded.
    m_multiPrice.removeRow(row);
}

void ProductsFormController::clearAllFormMultiPrice(bool isClearSellingPrice)
{
    m_multiPrice.clear();
    if (isClearSellingPrice)
        sellingPrices.clear();
    emit productFormSectionChanged();
}

void ProductsFormController::cancelMultiPrice()
{
    clearAllFormMultiPrice(false);
}

bool ProductsFormController::onSaveMultiPrice(bool standardFieldsShown)
{
    if (!m_multiPrice.validate(standardFieldsShown))
        return false;
    QSet<QString> kept;
    for (const SellingPrice &row : m_multiPrice.rows())
        if (row.id)
            kept.insert(*row.id);
    for (const SellingPrice &row : std::as_const(sellingPrices))
        if (row.id && !row.id->isEmpty() && !kept.contains(*row.id))
            m_removedSellingPrices.append(row);
    sellingPrices = m_multiPrice.savedRows(product.unit.id, companyCurrencyId());
    const QString standard = m_multiPrice.standardPrice();
    m_price = standard;
    QList<double> values{m_multiPrice.standardPriceValue()};
    for (const SellingPrice &row : std::as_const(sellingPrices))
        values.append(row.price.amount);
    m_rangePriceText = sellingPrices.isEmpty() ? QString() : MultiPriceRows::rangeText(values);
    clearAllFormMultiPrice(false);
    return true;
}

void ProductsFormController::applyRemovedSellingPrices()
{
    for (const SellingPrice &row : std::as_const(m_removedSellingPrices))
        DBProvider::db().sellingPriceDeleted(row);
    m_removedSellingPrices.clear();
}
