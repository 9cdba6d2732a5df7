/*
 * Builds and edits the variations of the product form. Switching variants on opens the variation
 * list page, and its result goes through applyVariantResult to setVariant, which rebuilds
 * product.products and product.variants from the submitted forms. Replacement and removal then
 * work on product.products by position or id. The methods share product, m_rangePrice and the
 * deleting flag, and announce changes with productFormSectionChanged.
 */
#include "modules/product/controllers/productsformcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Drops whitespace anywhere in the text, not only at its ends, so "Extra Large" and "ExtraLarge"
// compare equal in setVariant; letter case still counts.
QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Lowest and highest with the currency symbol; a lone amount above 0 is paired with 0.
QString currencyRange(QList<double> amounts)
{
    // A lone 500 yields the bounds 0 and 500, while a lone 0 or negative amount stays alone and
    // fills both ends.
    if (amounts.size() == 1 && amounts.first() > 0)
        amounts.append(0);
    if (amounts.isEmpty())
        amounts = {0, 0};
    std::sort(amounts.begin(), amounts.end());
    return GFunction::formatCurrency(amounts.first()) + QStringLiteral(" - ") + GFunction::formatCurrency(amounts.last());
}

VariationForm variationFormOf(const QJsonObject &json)
{
    VariationForm f;
    f.id = Json::optText(json, "id");
    // An empty id becomes no id, so setVariant treats the form as a new variation rather than a
    // stored one.
    if (f.id && f.id->isEmpty())
        f.id.reset();
    f.name = Json::text(json, "name");
    f.amount = Json::number(json, "amount");
    f.isActive = json.value(QStringLiteral("is_active")).toBool();
    f.isMultiPrice = json.value(QStringLiteral("isMultiPrice")).toBool();
    for (const QJsonValue &row : json.value(QStringLiteral("variationSellingPrice")).toArray())
        f.variationSellingPrice.append(SellingPrice::fromJson(row.toObject()));
    return f;
}

} // namespace

// Turning the switch off only changes the flag and leaves product.products as it is; turning it on
// waits for the variation list page to return its result.
QCoro::Task<> ProductsFormController::setIsEnabledVariant(bool value)
{
    QPointer<ProductsFormController> self(this);
    if (value && m_price.trimmed().isEmpty())
        m_price = QStringLiteral("0");
    m_isEnabledVariant = value;
    emit productFormSectionChanged();
    if (!value)
        co_return;
    const QVariant result = co_await Navigator::instance().push(Routes::productProductsVariationsList);
    // The form may have been destroyed while the list page was open, and applying the result would
    // then touch a dead object.
    if (self)
        applyVariantResult(result);
}

void ProductsFormController::startSetIsEnabledVariant(bool value)
{
    runDetached(setIsEnabledVariant(value), QStringLiteral("product form variant switch"));
}

void ProductsFormController::applyVariantResult(const QVariant &result)
{
    // A result that is not a map converts to an empty one and leaves the variations untouched. A
    // present but empty variantFormData list passes this check and clears them through setVariant.
    const QVariantMap map = result.toMap();
    if (map.isEmpty() || !map.contains(QStringLiteral("variantFormData")))
        return;
    QList<VariationForm> forms;
    for (const QVariant &f : map.value(QStringLiteral("variantFormData")).toList())
        forms.append(variationFormOf(QJsonObject::fromVariantMap(f.toMap())));
    QList<VariantCategory> types;
    for (const QVariant &t : map.value(QStringLiteral("categoryVariant")).toList())
        types.append(VariantCategory::fromJson(QJsonObject::fromVariantMap(t.toMap())));
    setVariant(forms, types);
}

// Rebuilds the variations in the order of forms: a stored item whose id no form carries is
// dropped, a matching one is updated, and a form without a known id becomes a new item.
void ProductsFormController::setVariant(const QList<VariationForm> &forms, const QList<VariantCategory> &givenTypes)
{
    // Stored items keep their code, unit, taxes, dimensions and pictures across a regeneration.
    QHash<QString, ProductVariantModel> stored;
    for (const ProductVariantModel &item : std::as_const(product.products))
        if (item.id && !item.id->isEmpty())
            stored.insert(*item.id, item);
    product.products.clear();
    product.variants = QJsonArray();

    QList<VariantCategory> types = givenTypes;
    // This order fixes both product.variants and each item's option list, so Color comes before
    // Size however the page sent them.
    std::stable_sort(types.begin(), types.end(),
                     [](const VariantCategory &a, const VariantCategory &b) { return a.name < b.name; });
    for (const VariantCategory &type : std::as_const(types)) {
        QJsonArray options;
        for (const Variant &o : type.options)
            options.append(QJsonObject{{QStringLiteral("id"), o.id},
                                       {QStringLiteral("code"), o.code},
                                       {QStringLiteral("name"), o.name}});
        product.variants.append(QJsonObject{
            {QStringLiteral("category"), QJsonObject{{QStringLiteral("id"), type.id}, {QStringLiteral("name"), type.name}}},
            {QStringLiteral("options"), options}});
    }

    QList<double> amounts;
    for (const VariationForm &form : forms) {
        // With the categories Color and Size, "Red, Extra Large" splits into "Red" and " Extra
        // Large", and each part is compared with the options of both. The loops run by category
        // first, so the option list follows the category order, not the name's. A part that
        // matches no option adds nothing.
        const QStringList parts = form.name.split(QLatin1Char(','));
        QJsonArray optionList;
        for (const VariantCategory &type : std::as_const(types))
            for (const Variant &o : type.options)
                for (const QString &part : parts)
                    if (withoutSpaces(o.name) == withoutSpaces(part))
                        optionList.append(QJsonObject{
                            {QStringLiteral("name"), o.name},
                            {QStringLiteral("category"),
                             QJsonObject{{QStringLiteral("id"), type.id}, {QStringLiteral("name"), type.name}}},
                            {QStringLiteral("code"), o.code},
                            {QStringLiteral("id"), o.id}});
        const auto match = form.id ? stored.constFind(*form.id) : stored.cend();
        // Starting from the stored copy keeps the fields not assigned below; a fresh item starts
        // from defaults and needs a generated code.
        ProductVariantModel item = match != stored.cend() ? *match : ProductVariantModel{};
        if (match == stored.cend())
            item.code = GFunction::getNumberCode();
        item.id = form.id;
        item.name = form.name;
        item.unitPrice = form.amount;
        item.unitPriceGross = form.amount;
        item.isActive = true;
        item.isSalable = true;
        item.variants = optionList;
        item.sellingPrices = form.variationSellingPrice;
        product.products.append(item);
        amounts.append(form.amount);
        // Price rows widen the range: an amount of 100 with rows at 80 and 120 gives 80 to 120.
        for (const SellingPrice &row : form.variationSellingPrice)
            amounts.append(row.price.amount);
    }
    m_rangePrice = currencyRange(amounts);
    emit productFormSectionChanged();
}

void ProductsFormController::getRangePrice(const QList<ProductVariantModel> &list)
{
    QList<double> amounts;
    for (const ProductVariantModel &item : list) {
        amounts.append(item.unitPrice);
        for (const SellingPrice &row : item.sellingPrices)
            amounts.append(row.price.amount);
    }
    m_rangePrice = currencyRange(amounts);
    emit productFormSectionChanged();
}

// Unlike currencyRange, a variation without price rows shows its single price, with no 0 in front.
// A unit price of 50 with rows at 45 and 60 shows 45 to 60.
QString ProductsFormController::getRangePriceVariant(const ProductVariantModel &item) const
{
    if (item.sellingPrices.isEmpty())
        return GFunction::formatCurrency(item.unitPrice);
    QList<double> amounts{std::floor(item.unitPrice)};
    for (const SellingPrice &row : item.sellingPrices)
        amounts.append(row.price.amount);
    std::sort(amounts.begin(), amounts.end());
    return GFunction::formatCurrency(amounts.first()) + QStringLiteral(" - ") + GFunction::formatCurrency(amounts.last());
}

QString ProductsFormController::getRangePriceVariant(int position) const
{
    if (position < 0 || position >= product.products.size())
        return QString();
    return getRangePriceVariant(product.products.at(position));
}

// The item is taken by value, so the coroutine keeps its own copy once the list entry is gone. The
// position serves only a variation that was never stored; a stored one is found by id, as
// positions can shift during the server call.
QCoro::Task<> ProductsFormController::removeProductVariantsSelected(int position, ProductVariantModel item)
{
    QPointer<ProductsFormController> self(this);
    m_isDeletingVariant = true;
    emit productFormSectionChanged();
    // Holds an unexpected failure until the deleting flag has been cleared and announced, so the
    // form does not stay in its deleting state.
    std::exception_ptr passOn;
    // A variation never stored (a new product's, or one added in this edit) only leaves the list.
    if (!isEdit() || !item.id || item.id->isEmpty()) {
        if (position >= 0 && position < product.products.size())
            product.products.removeAt(position);
    } else {
        try {
            const QString id = item.id.value_or(QString());
            // The server comes first: when it refuses with a ServerError, the local store and the
            // form's list keep the variation and the user sees the message.
            co_await m_repository.deleteProductVariant(id);
            const QString entryId = item.catalog && item.catalog->id ? *item.catalog->id : product.id.value_or(QString());
            QueryParam byId;
            byId.perPage = 1;
            byId.filter = QStringLiteral("id = ?");
            byId.filterArgs = {entryId};
            const QList<Product> local = DBProvider::db().productList(byId);
            if (!local.isEmpty()) {
                Product entry = local.first();
                entry.products.removeIf([&](const ProductVariantModel &p) { return p.id == id; });
                DBProvider::db().productEdit(entry, entry.id);
            }
            if (self) {
                product.products.removeIf([&](const ProductVariantModel &p) { return p.id && *p.id == id; });
                emit productListChanged();
            }
        } catch (const ServerError &e) {
            SnackbarQueue::instance()->warning(e.error().message);
        } catch (...) {
            passOn = std::current_exception();
        }
    }
    if (!self)
        co_return;
    m_isDeletingVariant = false;
    emit productFormSectionChanged();
    if (passOn)
        std::rethrow_exception(passOn);
}

void ProductsFormController::startRemoveProductVariantsSelected(int position)
{
    if (position < 0 || position >= product.products.size())
        return;
    runDetached(removeProductVariantsSelected(position, product.products.at(position)),
                QStringLiteral("product form variation removal"));
}

void ProductsFormController::editProductVariantSelected(int position, const ProductVariantModel &item)
{
    if (position < 0 || position >= product.products.size())
        return;
    product.products[position] = item;
    emit productFormSectionChanged();
}

// The item is rebuilt from the map alone and replaces the old one whole, so fields missing from
// the map are not carried over.
void ProductsFormController::editProductVariantSelected(int position, const QVariantMap &item)
{
    editProductVariantSelected(position, ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item)));
}
