#include "modules/product/controllers/multipricerows.h"

#include "core/gfunction/gfunction.h"
#include "core/lang.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

const QString kFixed = QStringLiteral("fixed_price");
const QString kMarkdown = QStringLiteral("markdown_from_standar_price");
const QString kDiscount = QStringLiteral("discount");
const QString kMarkup = QStringLiteral("markup_from_last_buying_price");

struct Method
{
    const char *name;
    const char *type;
};
constexpr Method kMethods[] = {{"Fixed Price", "fixed_price"},
                               {"Markdown from Standard Price", "markdown_from_standar_price"},
                               {"Standard Price with Discount", "discount"}};

} // namespace

MultiPriceRows::MultiPriceRows(QObject *parent)
    : QObject(parent)
{
}

QVariantList MultiPriceRows::priceMethods()
{
    QVariantList out;
    for (const Method &m : kMethods)
        out.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(m.name)},
                               {QStringLiteral("type"), QString::fromLatin1(m.type)}});
    return out;
}

QString MultiPriceRows::methodName(const QString &type)
{
    for (const Method &m : kMethods)
        if (type == QLatin1String(m.type))
            return QString::fromLatin1(m.name);
    return QString();
}

QString MultiPriceRows::rangeText(QList<double> values)
{
    if (values.isEmpty())
        values = {0, 0};
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return GFunction::formatCurrencyWithoutSymbol(*low) + QStringLiteral(" - ")
        + GFunction::formatCurrencyWithoutSymbol(*high);
}

double MultiPriceRows::readAmount(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : GFunction::commaToDot(text).toDouble();
}

void MultiPriceRows::setStandardPrice(const QString &text)
{
    if (text == m_standardPrice)
        return;
    m_standardPrice = text;
    emit changed();
}

void MultiPriceRows::addRow()
{
    m_classificationTexts.append(QString());
    m_outletTexts.append(QString());
    m_percentTexts.append(QString());
    m_priceTexts.append(QString());
    m_rowClassifications.append(ContactClassification{});
    m_rows.append(SellingPrice{});
    emit changed();
}

void MultiPriceRows::removeRow(int i)
{
    if (!inRange(i))
        return;
    if (m_rows.at(i).id && !m_rows.at(i).id->isEmpty())
        m_removedRows.append(m_rows.at(i));
    m_classificationTexts.removeAt(i);
    m_outletTexts.removeAt(i);
    m_percentTexts.removeAt(i);
    m_priceTexts.removeAt(i);
    m_rowClassifications.removeAt(i);
    m_rows.removeAt(i);
    emit changed();
}

void MultiPriceRows::changeRow(const QString &kind, const QString &text, int i)
{
    if (!inRange(i))
        return;
    if (kind == QLatin1String("persen")) {
        m_percentTexts[i] = text;
        applyPercent(i);
    } else if (kind == QLatin1String("selling_price")) {
        m_priceTexts[i] = text;
        m_rows[i].price = Price{readAmount(text), QString(), 0};
    } else {
        return;
    }
    emit changed();
}

void MultiPriceRows::choosePriceMethod(const QString &type)
{
    m_priceMethod = type;
    m_priceMethodName = methodName(type);
    for (int i = 0; i < m_rows.size(); ++i)
        applyPercent(i);
    emit changed();
}

void MultiPriceRows::chooseClassification(int i, const QVariantMap &classification)
{
    if (!inRange(i))
        return;
    const ContactClassification chosen = ContactClassification::fromJson(QJsonObject::fromVariantMap(classification));
    m_classificationTexts[i] = chosen.name;
    m_rowClassifications[i] = chosen;
    m_rows[i].customerClassification = chosen;
    emit changed();
}

void MultiPriceRows::chooseOutlet(int i, const QVariantMap &outlet)
{
    if (!inRange(i))
        return;
    const QJsonObject chosen = QJsonObject::fromVariantMap(outlet);
    m_outletTexts[i] = chosen.value(QStringLiteral("name")).toString();
    m_rows[i].department = chosen;
    emit changed();
}

void MultiPriceRows::applyPercent(int i)
{
    const bool down = m_priceMethod == kMarkdown || m_priceMethod == kDiscount;
    if (!down && m_priceMethod != kMarkup)
        return; // a fixed price is typed, never computed
    const double standard = standardPriceValue();
    const QString percentText = m_percentTexts.at(i).trimmed();
    const double percent = percentText.isEmpty() ? 0 : percentText.toDouble();
    const double price = down ? standard - standard * percent / 100 : standard + standard * percent / 100;
    m_priceTexts[i] = GFunction::formatCurrencyWithoutSymbol(price);
    // What the row shows is what it stores, for the loaded markup method too.
    m_rows[i].price.amount = price;
    m_rows[i].price.rate = qint64(std::trunc(percent));
}

void MultiPriceRows::recalculate()
{
    for (int i = 0; i < m_rows.size(); ++i)
        applyPercent(i);
    emit changed();
}

void MultiPriceRows::recalculateRow(int i)
{
    if (!inRange(i))
        return;
    applyPercent(i);
    emit changed();
}

bool MultiPriceRows::validate(bool standardFieldsShown)
{
    bool ok = true;
    if (standardFieldsShown && (m_standardPrice.trimmed().isEmpty() || m_priceMethodName.isEmpty()))
        ok = false;
    for (int i = 0; ok && i < m_rows.size(); ++i) {
        if (m_classificationTexts.at(i).isEmpty() || m_outletTexts.at(i).isEmpty()
            || m_priceTexts.at(i).trimmed().isEmpty() || (isPercentShown() && m_percentTexts.at(i).trimmed().isEmpty()))
            ok = false;
    }
    if (m_showErrors != !ok) {
        m_showErrors = !ok;
        emit changed();
    }
    return ok;
}

QString MultiPriceRows::errorText(const QString &field, int i) const
{
    if (!m_showErrors)
        return QString();
    const auto rowText = [&](const QStringList &texts) { return i >= 0 && i < texts.size() ? texts.at(i) : QString(); };
    if (field == QLatin1String("standard_price"))
        return m_standardPrice.trimmed().isEmpty() ? QStringLiteral("Price is required") : QString();
    if (field == QLatin1String("price_method"))
        return m_priceMethodName.isEmpty() ? Lang::t(QStringLiteral("field_required")) : QString();
    if (field == QLatin1String("classification"))
        return rowText(m_classificationTexts).isEmpty() ? QStringLiteral("Classification is required") : QString();
    if (field == QLatin1String("outlet"))
        return rowText(m_outletTexts).isEmpty() ? QStringLiteral("Outlet is required") : QString();
    if (field == QLatin1String("persen"))
        return isPercentShown() && rowText(m_percentTexts).trimmed().isEmpty() ? QStringLiteral("fill is required")
                                                                               : QString();
    if (field == QLatin1String("selling_price"))
        return rowText(m_priceTexts).trimmed().isEmpty() ? QStringLiteral("Selling price is required") : QString();
    return QString();
}

void MultiPriceRows::clear()
{
    m_priceMethod = kFixed;
    m_standardPrice.clear();
    m_classificationTexts.clear();
    m_outletTexts.clear();
    m_percentTexts.clear();
    m_priceTexts.clear();
    m_rowClassifications.clear();
    m_rows.clear();
    m_removedRows.clear();
    m_showErrors = false;
    emit changed();
}

void MultiPriceRows::load(const QList<SellingPrice> &saved, const QString &priceText, const QString &emptyOutletText,
                          bool outletPlaceholder)
{
    m_showErrors = false;
    if (saved.isEmpty()) {
        if (!priceText.isEmpty())
            m_standardPrice = priceText;
        m_priceMethodName = methodName(m_priceMethod);
        emit changed();
        return;
    }
    m_classificationTexts.clear();
    m_outletTexts.clear();
    m_percentTexts.clear();
    m_priceTexts.clear();
    m_rowClassifications.clear();
    m_rows.clear();
    m_removedRows.clear();
    m_standardPrice = priceText;
    m_priceMethod = saved.first().price.type;
    m_priceMethodName = methodName(m_priceMethod);
    for (const SellingPrice &row : saved) {
        const QString outletId = row.department.value(QStringLiteral("id")).toString();
        const bool allOutlets = outletId.trimmed().isEmpty();
        m_classificationTexts.append(row.customerClassification.name);
        m_outletTexts.append(allOutlets ? emptyOutletText : row.department.value(QStringLiteral("name")).toString());
        m_priceTexts.append(GFunction::formatCurrencyWithoutSymbol(row.price.amount));
        m_percentTexts.append(row.price.rate == 0 ? QString() : QString::number(row.price.rate));
        m_rowClassifications.append(row.customerClassification);
        // A copy: the sheet's edits reach the saved rows only through savedRows().
        SellingPrice working;
        working.id = row.id;
        working.customerClassification = row.customerClassification;
        if (!allOutlets)
            working.department = row.department;
        else if (outletPlaceholder)
            working.department = QJsonObject{{QStringLiteral("id"), QString()}, {QStringLiteral("name"), emptyOutletText}};
        working.price = row.price;
        working.currency = row.currency;
        working.unit = row.unit;
        m_rows.append(working);
    }
    emit changed();
}

QList<SellingPrice> MultiPriceRows::savedRows(const QString &unitId, const QString &currencyId) const
{
    QList<SellingPrice> out;
    for (const SellingPrice &working : m_rows) {
        SellingPrice row;
        row.id = working.id;
        row.currency = QJsonObject{{QStringLiteral("id"), currencyId}};
        row.customerClassification = working.customerClassification;
        row.department = working.department;
        row.price = Price{working.price.amount, m_priceMethod, working.price.rate};
        row.quantity.minimum = 1;
        row.quantity.maximum = 999999999;
        row.unit = Unit{};
        row.unit.id = unitId;
        row.unit.isBase = true;
        out.append(row);
    }
    return out;
}
