// The rows of the promotion form: the "by_quantity" rows, the bundles of a "by_product" promotion
// with the bundle sheet's rows, the reward rows, and the checks of every form.
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include <cmath>

namespace {

QString required()
{
    return Lang::t(QStringLiteral("field_required"));
}

// The product part of a row: the item's id, name and unit.
void takeItem(Product &product, const ProductVariantModel &item)
{
    product.id = item.id;
    product.name = item.name;
    Unit unit;
    unit.id = item.unit.id;
    unit.name = item.unit.name;
    unit.code = item.unit.code;
    unit.isActive = item.unit.isActive;
    unit.isBase = item.unit.isBase;
    product.unit = unit;
}

bool present(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// A bundle row the sheet keeps: a product with an id and a name, and a quantity.
bool validBundleRow(const PromoProducts &row)
{
    return present(row.product.id) && present(row.product.name) && row.minimumQuantity != 0;
}

template<class T>
bool validIndex(const QList<T> &list, int i)
{
    return i >= 0 && i < list.size();
}

template<class T>
void removeAtIfPresent(QList<T> &list, int i)
{
    if (validIndex(list, i))
        list.removeAt(i);
}

} // namespace

void PromoDataFormController::addRestrictedProducts()
{
    RestrictedProducts group;
    group.products = {PromoProducts()};
    m_requiredProducts << group;
}

void PromoDataFormController::onAddingQtyProduct()
{
    if (!validateRequiredRows()) {
        emit updated();
        return;
    }
    // The first row may not have made its group yet (nothing chosen or typed on it).
    while (m_requiredProducts.size() < m_requiredNameControllers.size())
        addRestrictedProducts();
    addRestrictedProducts();
    m_requiredNameControllers << QString();
    m_requiredQtyControllers << QString();
    emit updated();
}

void PromoDataFormController::selectRequiredProduct(const ProductVariantModel &item, int index)
{
    if (!validIndex(m_requiredNameControllers, index))
        return;
    m_requiredNameControllers[index] = item.name;
    if (m_requiredProducts.isEmpty())
        addRestrictedProducts();
    if (!validIndex(m_requiredProducts, index)) {
        emit updated();
        return;
    }
    RestrictedProducts &group = m_requiredProducts[index];
    if (group.products.isEmpty())
        group.products << PromoProducts();
    takeItem(group.products.first().product, item);
    emit updated();
}

void PromoDataFormController::onChangeQtyRestrictedProducts(int position, qint64 quantity, const QString &promoType)
{
    if (promoType == QLatin1String("by_quantity")) {
        if (m_requiredProducts.isEmpty())
            addRestrictedProducts();
        if (!validIndex(m_requiredProducts, position))
            return;
        RestrictedProducts &group = m_requiredProducts[position];
        if (group.products.isEmpty())
            group.products << PromoProducts();
        group.products.first().minimumQuantity = quantity;
        return;
    }
    if (validIndex(m_bundleProducts, position))
        m_bundleProducts[position].minimumQuantity = quantity;
}

void PromoDataFormController::onDeleteRestrictedProduct(int position, const QString &promoType)
{
    if (promoType == QLatin1String("by_quantity")) {
        // The last row stays: the form always shows one.
        if (m_requiredNameControllers.size() <= 1)
            return;
        removeAtIfPresent(m_requiredNameControllers, position);
        removeAtIfPresent(m_requiredQtyControllers, position);
    }
    removeAtIfPresent(m_requiredProducts, position);
    emit updated();
}

void PromoDataFormController::onSelectEditRestrictedProduct(int position, const QString &id, const QVariantList &rows)
{
    QList<PromoProducts> records;
    for (const QVariant &row : rows)
        records << PromoProducts::fromJson(QJsonObject::fromVariantMap(row.toMap()));
    onSelectEditRestrictedProduct(position, id, records);
}

void PromoDataFormController::onSelectEditRestrictedProduct(int position, const QString &id,
                                                            const QList<PromoProducts> &rows)
{
    if (!validIndex(m_requiredProducts, position))
        return;
    m_bundleProducts.clear();
    m_bundleNameControllers.clear();
    m_bundleQtyControllers.clear();
    m_requiredProducts[position].id = id;
    m_requiredProducts[position].products = rows;
    for (const PromoProducts &row : rows) {
        m_bundleProducts << row;
        m_bundleNameControllers << row.product.name.value_or(QString());
        m_bundleQtyControllers << QString::number(row.minimumQuantity);
    }
    m_bundleProducts << PromoProducts();
    m_bundleNameControllers << QString();
    m_bundleQtyControllers << QString();
    m_isEditingBundle = true;
    m_editedBundleIndex = position;
}

void PromoDataFormController::onAddingBundleProduct()
{
    if (!validateBundleRows()) {
        emit updated();
        return;
    }
    m_bundleProducts << PromoProducts();
    m_bundleNameControllers << QString();
    m_bundleQtyControllers << QString();
    emit updated();
}

void PromoDataFormController::onSelectProducts(int position, const QVariantMap &item)
{
    onSelectProducts(position, ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item)));
}

void PromoDataFormController::onSelectProducts(int position, const ProductVariantModel &item)
{
    if (!validIndex(m_bundleProducts, position))
        return;
    takeItem(m_bundleProducts[position].product, item);
    m_bundleNameControllers[position] = item.name;
    emit updated();
}

void PromoDataFormController::onDeleteBundleProduct(int position)
{
    if (!validIndex(m_bundleProducts, position))
        return;
    m_bundleProducts.removeAt(position);
    removeAtIfPresent(m_bundleNameControllers, position);
    removeAtIfPresent(m_bundleQtyControllers, position);
    emit updated();
}

void PromoDataFormController::onSubmitRestrictedProduct()
{
    RestrictedProducts group;
    for (const PromoProducts &row : std::as_const(m_bundleProducts)) {
        if (validBundleRow(row))
            group.products << row;
    }
    m_requiredProducts << group;
    m_fieldErrors.remove(QStringLiteral("requiredProducts"));
    resetPickedBundleRestrictedProducts();
    Navigator::instance().close();
}

void PromoDataFormController::onEditRestrictedProduct()
{
    if (validIndex(m_requiredProducts, m_editedBundleIndex)) {
        QList<PromoProducts> rows;
        for (const PromoProducts &row : std::as_const(m_bundleProducts)) {
            if (validBundleRow(row))
                rows << row;
        }
        m_requiredProducts[m_editedBundleIndex].products = rows;
    }
    resetPickedBundleRestrictedProducts();
    Navigator::instance().close();
}

void PromoDataFormController::resetPickedBundleRestrictedProducts()
{
    m_bundleNameControllers = {QString()};
    m_bundleQtyControllers = {QString()};
    m_bundleProducts = {PromoProducts()};
    m_isEditingBundle = false;
    m_editedBundleIndex = 0;
    setErrors(QStringLiteral("bundle"), {});
    emit updated();
}

void PromoDataFormController::resetRestrictedProducts()
{
    m_requiredProducts.clear();
    m_isEditingBundle = false;
    m_editedBundleIndex = 0;
    emit updated();
}

void PromoDataFormController::onAddingDiscountedProduct()
{
    if (!validateRewardRows()) {
        emit updated();
        return;
    }
    m_rewardProducts << DiscountedProducts();
    m_rewardNameControllers << QString();
    m_rewardQtyControllers << QString();
    m_rewardDiscountControllers << QString();
    m_rewardQtyFocusNodes << false;
    m_rewardDiscountFocusNodes << false;
    emit updated();
}

void PromoDataFormController::onSelectDiscountedProduct(int position, const QVariantMap &item)
{
    onSelectDiscountedProduct(position, ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item)));
}

void PromoDataFormController::onSelectDiscountedProduct(int position, const ProductVariantModel &item)
{
    if (!validIndex(m_rewardProducts, position))
        return;
    DiscountedProducts &row = m_rewardProducts[position];
    row.id = item.id.value_or(QString());
    row.name = item.name;
    takeItem(row.product, item);
    m_rewardNameControllers[position] = item.name;
    emit updated();
}

void PromoDataFormController::onChangeDiscountedProduct(int position, const QString &what, const QString &text)
{
    if (!validIndex(m_rewardProducts, position))
        return;
    const std::optional<double> number = readNumber(text);
    if (!number) {
        emit updated();
        return;
    }
    DiscountedProducts &row = m_rewardProducts[position];
    const auto whole = qint64(std::trunc(*number));
    if (what == QLatin1String("qty")) {
        row.quantity = *number;
    } else if (what == QLatin1String("discount")) {
        if (m_discountType == QLatin1String("rate")) {
            row.rate = *number;
            row.discount.type = QStringLiteral("rate");
        } else {
            row.amount = *number;
            row.discount.type = QStringLiteral("amount");
        }
        row.discount.rate = whole;
        row.discount.amount = whole;
    } else if (what == QLatin1String("amount") || what == QLatin1String("rate")) {
        const bool amount = what == QLatin1String("amount");
        (amount ? row.amount : row.rate) = *number;
        row.discountType = what;
        row.discount.type = what;
        (amount ? row.discount.amount : row.discount.rate) = whole;
    }
    emit updated();
}

void PromoDataFormController::onDeleteDiscountedProduct(int position)
{
    // The last row stays: the form always shows one.
    if (!validIndex(m_rewardProducts, position) || m_rewardProducts.size() <= 1)
        return;
    m_rewardProducts.removeAt(position);
    removeAtIfPresent(m_rewardNameControllers, position);
    removeAtIfPresent(m_rewardQtyControllers, position);
    removeAtIfPresent(m_rewardDiscountControllers, position);
    removeAtIfPresent(m_rewardQtyFocusNodes, position);
    removeAtIfPresent(m_rewardDiscountFocusNodes, position);
    emit updated();
}

// ---- checks

void PromoDataFormController::setErrors(const QString &prefix, const QVariantMap &errors)
{
    // Each form owns the keys of its fields: its own start with the form's prefix.
    static const QHash<QString, QStringList> mainKeys{
        {QStringLiteral("form"),
         {QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("quotaAllocation"),
          QStringLiteral("quotaDayCycle"), QStringLiteral("startDate"), QStringLiteral("endDate"),
          QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("discount"),
          QStringLiteral("minimumSales")}}};
    const QStringList own = mainKeys.value(prefix);
    for (auto it = m_fieldErrors.begin(); it != m_fieldErrors.end();) {
        const bool mine = own.contains(it.key()) || (own.isEmpty() && it.key().startsWith(prefix));
        it = mine ? m_fieldErrors.erase(it) : std::next(it);
    }
    for (auto it = errors.constBegin(); it != errors.constEnd(); ++it)
        m_fieldErrors.insert(it.key(), it.value());
}

bool PromoDataFormController::validate(const QString &formKey, const QString &kind)
{
    bool ok = true;
    if (formKey == QLatin1String("form"))
        ok = validateMain(kind);
    else if (formKey == QLatin1String("required"))
        ok = validateRequiredRows();
    else if (formKey == QLatin1String("bundle"))
        ok = validateBundleRows();
    else if (formKey == QLatin1String("reward"))
        ok = validateRewardRows();
    emit updated();
    return ok;
}

bool PromoDataFormController::validateMain(const QString &kind)
{
    QVariantMap errors;
    const QList<QPair<QString, const QString *>> fields{
        {QStringLiteral("name"), &nameController},
        {QStringLiteral("description"), &descriptionController},
        {QStringLiteral("quotaAllocation"), &quotaAllocationController},
        {QStringLiteral("quotaDayCycle"), &quotaDayCycleController},
        {QStringLiteral("startDate"), &startDateController},
        {QStringLiteral("endDate"), &endDateController},
        {QStringLiteral("startTime"), &startTimeController},
        {QStringLiteral("endTime"), &endTimeController}};
    for (const auto &[key, text] : fields) {
        if (text->isEmpty())
            errors.insert(key, required());
    }
    const bool hasDiscount = kind == QLatin1String("special") || kind == QLatin1String("by_quantity")
                             || kind == QLatin1String("by_amount");
    if (hasDiscount) {
        const std::optional<double> value = readNumber(discountController);
        if (discountController.isEmpty())
            errors.insert(QStringLiteral("discount"), required());
        else if (m_discountType == QLatin1String("rate") && value && *value > 100)
            errors.insert(QStringLiteral("discount"), Lang::t(QStringLiteral("rate_max_100")));
    }
    if (kind == QLatin1String("by_amount")) {
        if (minimumSalesController.isEmpty())
            errors.insert(QStringLiteral("minimumSales"), required());
        else if (minimumSalesController.contains(QLatin1Char(',')))
            errors.insert(QStringLiteral("minimumSales"), Lang::t(QStringLiteral("whole_number_only")));
    }
    setErrors(QStringLiteral("form"), errors);
    return errors.isEmpty();
}

bool PromoDataFormController::validateRequiredRows()
{
    QVariantMap errors;
    for (int i = 0; i < m_requiredNameControllers.size(); ++i) {
        if (m_requiredNameControllers.at(i).isEmpty())
            errors.insert(QStringLiteral("requiredName.%1").arg(i), required());
        if (m_requiredQtyControllers.value(i).isEmpty())
            errors.insert(QStringLiteral("requiredQty.%1").arg(i), required());
    }
    setErrors(QStringLiteral("required"), errors);
    return errors.isEmpty();
}

bool PromoDataFormController::validateBundleRows()
{
    QVariantMap errors;
    for (int i = 0; i < m_bundleNameControllers.size(); ++i) {
        if (m_bundleNameControllers.at(i).isEmpty())
            errors.insert(QStringLiteral("bundleName.%1").arg(i), required());
        if (m_bundleQtyControllers.value(i).isEmpty())
            errors.insert(QStringLiteral("bundleQty.%1").arg(i), required());
    }
    setErrors(QStringLiteral("bundle"), errors);
    return errors.isEmpty();
}

bool PromoDataFormController::validateRewardRows()
{
    QVariantMap errors;
    for (int i = 0; i < m_rewardNameControllers.size(); ++i) {
        if (m_rewardNameControllers.at(i).isEmpty())
            errors.insert(QStringLiteral("rewardName.%1").arg(i), required());
        if (m_rewardQtyControllers.value(i).isEmpty())
            errors.insert(QStringLiteral("rewardQty.%1").arg(i), required());
        const QString discount = m_rewardDiscountControllers.value(i);
        const std::optional<double> value = readNumber(discount);
        const bool rate = validIndex(m_rewardProducts, i) && m_rewardProducts.at(i).discountType != QLatin1String("amount");
        if (discount.isEmpty())
            errors.insert(QStringLiteral("rewardDiscount.%1").arg(i), required());
        else if (rate && value && *value > 100)
            errors.insert(QStringLiteral("rewardDiscount.%1").arg(i), Lang::t(QStringLiteral("rate_max_100")));
    }
    if (m_isMaxQtyEnabled && maxQtyController.isEmpty())
        errors.insert(QStringLiteral("rewardMaxQty"), required());
    setErrors(QStringLiteral("reward"), errors);
    return errors.isEmpty();
}
