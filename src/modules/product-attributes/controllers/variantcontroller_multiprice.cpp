/*
 * Keeps the working state of the multi-price sheet, whose rows sit in formSellingPrices beside
 * four text lists that share their positions. Rows are copied in from the stored ones, edited and
 * recalculated there, and reach a variation or the shared sellingPrices only through
 * onSaveMultiPrice. An absent index means all variations throughout. Loading appends to the lists,
 * so the form has to be cleared between two openings; a save does this itself. Removed rows wait
 * in two stages, first for the sheet's save and then for applyRemovedRows.
 */
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <algorithm>

// The second text of each pair is stored in a price's type and compared literally in
// calculateMultiPrice, so its spelling, "standar" included, has to change in both places or not at
// all.
const QList<QPair<QString, QString>> VariantController::priceMethods{
    {QStringLiteral("Fixed Price"), QStringLiteral("fixed_price")},
    {QStringLiteral("Markdown from Standard Price"), QStringLiteral("markdown_from_standar_price")},
    {QStringLiteral("Standard Price with Discount"), QStringLiteral("discount")}};

namespace {

double readPrice(const QString &text)
{
    return text.isEmpty() ? 0 : GFunction::commaToDot(text).toDouble();
}

// An unknown type gives an empty name.
QString methodName(const QString &type)
{
    for (const auto &[name, t] : VariantController::priceMethods)
        if (t == type)
            return name;
    return QString();
}

// Both ends start at the standard price, so it always lies within the range: a standard of 10000
// with one row of 9000 gives 9000 to 10000, and without rows the standard appears twice.
QString range(double standard, const QList<SellingPrice> &rows)
{
    double lowest = standard;
    double highest = standard;
    for (const SellingPrice &r : rows) {
        lowest = std::min(lowest, r.price.amount);
        highest = std::max(highest, r.price.amount);
    }
    return GFunction::formatCurrencyWithoutSymbol(lowest) + QStringLiteral(" - ")
        + GFunction::formatCurrencyWithoutSymbol(highest);
}

bool inRange(const auto &list, int index)
{
    return index >= 0 && index < list.size();
}

} // namespace

void VariantController::initialMultiPriceForm(std::optional<int> index, std::optional<QList<SellingPrice>> given)
{
    if (index && !inRange(variationForms, *index))
        return;
    // Rows handed in count only together with an index; for all variations the shared list is used
    // regardless.
    const QList<SellingPrice> source =
        !index ? sellingPrices : (given ? *given : variationForms.at(*index).variationSellingPrice);
    const QString priceText = !index ? allPriceField : variationPriceFields.value(*index);
    multiPriceNameField = index ? variationForms.at(*index).name : QString();
    // Without stored rows the sheet opens with no row, and a standard price already in the field
    // survives when the source has no price text.
    if (source.isEmpty()) {
        if (!priceText.isEmpty())
            standardPriceField = priceText;
        priceMethodField = methodName(priceMethod);
        emit multiPriceFormChanged();
        return;
    }
    standardPriceField = priceText;
    // The sheet has one method for all its rows, so the first row decides it.
    priceMethod = source.first().price.type;
    priceMethodField = methodName(priceMethod);
    for (const SellingPrice &row : source) {
        classificationFields.append(row.customerClassification.name);
        const QString outlet = row.department.value(QStringLiteral("name")).toString();
        outletFields.append(row.department.isEmpty() ? Lang::t(QStringLiteral("all_data")) : outlet);
        priceFields.append(GFunction::formatCurrencyWithoutSymbol(row.price.amount));
        // A rate of 0 shows as an empty field, which calculateMultiPrice reads back as 0.
        rateFields.append(row.price.rate == 0 ? QString() : QString::number(row.price.rate));
        // A copy, so the form's changes reach the stored rows only through a save.
        SellingPrice copy;
        copy.id = row.id;
        copy.customerClassification = row.customerClassification;
        copy.department = row.department;
        copy.price = row.price;
        copy.currency = row.currency;
        copy.unit = row.unit;
        formSellingPrices.append(copy);
    }
    // Only the standard loses its decimals here: 12500.75 enters the range as 12500, while row
    // amounts stay whole.
    const QString shown = range(std::trunc(readPrice(standardPriceField)), source);
    if (!index) {
        allPriceRangeField = shown;
    } else {
        variationForms[*index].isMultiPrice = true;
        if (inRange(multiPriceVariation, *index))
            multiPriceVariation[*index] = shown;
        multiPriceRangeField = shown;
    }
    emit multiPriceFormChanged();
}

void VariantController::addMultiPrice()
{
    classificationFields.append(QString());
    outletFields.append(QString());
    rateFields.append(QString());
    priceFields.append(QString());
    formSellingPrices.append(SellingPrice{});
    emit multiPriceFormChanged();
}

void VariantController::removeMultiPrice(int index)
{
    if (!inRange(formSellingPrices, index))
        return;
    // Only a row with an id is remembered for deletion, and it must be recorded before removeAt
    // drops it.
    if (formSellingPrices.at(index).id)
        m_formRemovedRows.append(formSellingPrices.at(index));
    classificationFields.removeAt(index);
    outletFields.removeAt(index);
    rateFields.removeAt(index);
    priceFields.removeAt(index);
    formSellingPrices.removeAt(index);
    emit multiPriceFormChanged();
}

void VariantController::onChangeMultiPriceForm(const QString &key, const QJsonValue &value, int index)
{
    const QJsonObject chosen = value.toObject();
    // The method belongs to the whole sheet, so this case comes before the index check and works
    // without rows. Choosing the fixed price leaves the amounts as they are.
    if (key == QLatin1String("price_method")) {
        priceMethod = Json::text(chosen, "type");
        priceMethodField = Json::text(chosen, "name");
        calculateMultiPrice(QStringLiteral("changeList"), index);
    } else if (!inRange(formSellingPrices, index)) {
        return;
    } else if (key == QLatin1String("classification")) {
        formSellingPrices[index].customerClassification = ContactClassification::fromJson(chosen);
        classificationFields[index] = formSellingPrices.at(index).customerClassification.name;
    } else if (key == QLatin1String("outlet")) {
        formSellingPrices[index].department = chosen;
        outletFields[index] = Json::text(chosen, "name");
    } else if (key == QLatin1String("selling_price")) {
        // The amount comes from priceFields, not from the passed value, so the caller has to store
        // the typed text there first. The type stays empty until savedRow fills it.
        formSellingPrices[index].price = Price{readPrice(priceFields.at(index)), QString(), 0};
        multiPriceRangeField = getRangePriceVariant(formSellingPrices);
    } else if (key == QLatin1String("persen")) {
        // The text is stored first because the calculation reads the percentage from this list.
        rateFields[index] = value.toString();
        calculateMultiPrice(QStringLiteral("one"), index);
    }
    emit multiPriceFormChanged();
}

// Both percentage methods take the percentage off the standard price: 20000 with 15 gives 17000.
// Any other method returns at once, keeping typed prices.
void VariantController::calculateMultiPrice(const QString &mode, int index)
{
    if (priceMethod != QLatin1String("markdown_from_standar_price") && priceMethod != QLatin1String("discount"))
        return;
    const double standard = readPrice(standardPriceField);
    const auto apply = [&](int row) {
        const double percent = rateFields.at(row).isEmpty() ? 0 : rateFields.at(row).toDouble();
        const double price = standard - standard * percent / 100;
        priceFields[row] = GFunction::formatCurrencyWithoutSymbol(price);
        formSellingPrices[row].price.amount = price;
        formSellingPrices[row].price.rate = qint64(percent);
    };
    // This mode recalculates every row and ignores the index.
    if (mode == QLatin1String("changeList")) {
        for (int row = 0; row < formSellingPrices.size(); ++row)
            apply(row);
    } else if (inRange(formSellingPrices, index)) {
        apply(index);
    }
    emit multiPriceFormChanged();
}

void VariantController::switchVariantMultiPrice(bool on, int index)
{
    if (!inRange(variationForms, index))
        return;
    // Only the flag changes; the variation's stored rows stay in place when it is switched off.
    variationForms[index].isMultiPrice = on;
    multiPriceRangeField = getRangePriceVariant(formSellingPrices);
    emit multiPriceFormChanged();
}

SellingPrice VariantController::savedRow(const SellingPrice &formRow) const
{
    SellingPrice row;
    row.id = formRow.id;
    const QJsonObject currency =
        Json::parseObject(Preferences::instance()->getString(QStringLiteral("currency")).toUtf8());
    row.currency = QJsonObject{{QStringLiteral("id"), currency.value(QStringLiteral("id"))}};
    row.customerClassification = formRow.customerClassification;
    row.department = formRow.department;
    // The type is the sheet's current method, whatever the form row carried.
    row.price = Price{formRow.price.amount, priceMethod, formRow.price.rate};
    row.quantity.minimum = 1;
    row.quantity.maximum = 999999999;
    row.unit = Unit{};
    row.unit.id = Preferences::instance()->getString(QStringLiteral("default_unit_id"));
    row.unit.isBase = true;
    return row;
}

void VariantController::onSaveMultiPrice(std::optional<int> index, bool fromProductForm)
{
    if (index && !inRange(variationForms, *index))
        return;
    // Saving a single variation also drops the rows shared by all variations.
    sellingPrices.clear();
    const double standard = readPrice(standardPriceField);
    if (index) {
        variationForms[*index].variationSellingPrice.clear();
        variationForms[*index].amount = standard;
    }
    QList<SellingPrice> saved;
    for (const SellingPrice &formRow : formSellingPrices)
        saved.append(savedRow(formRow));
    // From the product form, a variation switched off keeps its row list empty, as it was cleared
    // above.
    if (!index) {
        sellingPrices = saved;
    } else if (!fromProductForm || variationForms.at(*index).isMultiPrice) {
        variationForms[*index].isMultiPrice = true;
        variationForms[*index].variationSellingPrice = saved;
    }
    const QString shown = range(standard, saved);
    if (!index) {
        allPriceField = standardPriceField;
        allPriceRangeField = shown;
    } else {
        // Pads the lists so the position exists: saving index 3 with one entry grows them to four.
        while (variationPriceFields.size() <= *index)
            variationPriceFields.append(QString());
        while (multiPriceVariation.size() <= *index)
            multiPriceVariation.append(QString());
        variationPriceFields[*index] = standardPriceField;
        multiPriceVariation[*index] = shown;
    }
    // Has to come before the form is cleared, which would discard these removals.
    m_removedRows.append(m_formRemovedRows);
    m_formRemovedRows.clear();
    emit variantListChanged();
    // Passing false protects the shared rows that may just have been saved.
    clearAllFormMultiPrice(false);
}

void VariantController::clearAllFormMultiPrice(bool isClearSellingPrice)
{
    priceMethod = QStringLiteral("fixed_price");
    priceMethodField.clear();
    standardPriceField.clear();
    classificationFields.clear();
    outletFields.clear();
    rateFields.clear();
    priceFields.clear();
    formSellingPrices.clear();
    m_formRemovedRows.clear(); // a cancelled form deletes nothing
    if (isClearSellingPrice)
        sellingPrices.clear();
    emit multiPriceFormChanged();
    emit variantListChanged();
    emit variantCreateFormChanged();
}

void VariantController::applyRemovedRows()
{
    // The const view keeps the loop from detaching the shared list.
    for (const SellingPrice &row : std::as_const(m_removedRows))
        DBProvider::db().sellingPriceDeleted(row);
    // Emptied so that a later product save doesn't delete the same rows again.
    m_removedRows.clear();
}
