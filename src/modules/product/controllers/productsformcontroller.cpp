#include "modules/product/controllers/productsformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/controllers/ingredientsformcontroller.h"
#include "records/addon/addon.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

} // namespace

ProductsFormController::ProductsFormController(QObject *parent)
    : QObject(parent)
{
    connect(&m_multiPrice, &MultiPriceRows::changed, this, &ProductsFormController::multiPriceFormChanged);
    // The form's flow and the product detail share one recipe controller.
    IngredientsFormController::to();
}

ProductsFormController::~ProductsFormController() = default;

ProductsFormController &ProductsFormController::to()
{
    return *Container::instance().findOrPut<ProductsFormController>();
}

ProductCategory ProductsFormController::entryCategory(const Product &entry)
{
    const ProductCategory item = entry.products.isEmpty() ? ProductCategory{} : entry.products.first().category;
    if (entry.category.id.isEmpty())
        return item;
    ProductCategory out = entry.category;
    if (!out.name.isEmpty())
        return out;
    if (item.id == out.id && !item.name.isEmpty()) {
        out.name = item.name;
        return out;
    }
    try {
        out.name = DBProvider::db().getProductCategoryById(out.id).name;
    } catch (const std::exception &) {
        // Not stored here: the form shows no name, and the owner picks the category again.
    }
    return out;
}

bool ProductsFormController::isEdit() const
{
    return product.id && !product.id->trimmed().isEmpty();
}

void ProductsFormController::setFormData(const QVariantMap &entry)
{
    setFormData(Product::fromJson(QJsonObject::fromVariantMap(entry)));
}

void ProductsFormController::setFormData(const Product &entry)
{
    product = entry;
    if (product.products.isEmpty() || !product.id || product.id->trimmed().isEmpty()) {
        emit productFormSectionChanged();
        return;
    }
    const ProductVariantModel &first = product.products.first();
    m_nameProduct = m_name = product.name.value_or(QString());
    const QString code = product.code.value_or(QString());
    m_code = m_initialCode = code.trimmed().isEmpty() ? QString() : code;
    const ProductCategory category = entryCategory(product);
    m_category = category.name;
    m_baseUnit = first.unit.name;
    restrictedOutlets = product.restrictedDepartments.value_or(QList<IdCodeNameGeneral>());
    m_tax = first.sellingTaxes.isEmpty() ? QString() : first.sellingTaxes.first().name;
    product.category = category;
    product.unit = first.unit;
    // The tax shown is the first item's; an edit sends it back unless another one is picked.
    product.sellingTaxes = first.sellingTaxes;
    m_taxPicked = false;
    sellingPrices = first.sellingPrices;
    m_rangePriceText.clear();
    if (!sellingPrices.isEmpty()) {
        QList<double> values{std::trunc(first.unitPrice)};
        for (const SellingPrice &row : std::as_const(sellingPrices))
            values.append(row.price.amount);
        m_rangePriceText = MultiPriceRows::rangeText(values);
    }
    getRangePrice(product.products);

    if (!product.variants.isEmpty()) {
        VariantController &variants = VariantController::to();
        QList<Variation> types;
        for (const QJsonValue &v : std::as_const(product.variants))
            types.append(Variation::fromJson(v.toObject()));
        variants.setVariants(types, product);
        variants.multiPriceVariation = QStringList();
        for (qsizetype i = 0; i < variants.variationForms.size(); ++i)
            variants.multiPriceVariation.append(QString());
        if (!sellingPrices.isEmpty()) {
            for (int i = 0; i < product.products.size(); ++i) {
                const ProductVariantModel &item = product.products.at(i);
                QList<double> values{item.unitPrice};
                for (const SellingPrice &row : item.sellingPrices) {
                    variants.sellingPrices.append(row);
                    values.append(row.price.amount);
                }
                const QString shown = MultiPriceRows::rangeText(values);
                if (i < variants.variationPriceFields.size())
                    variants.variationPriceFields[i] = QString::number(item.unitPrice, 'f', 0);
                if (i < variants.variationForms.size())
                    variants.variationForms[i].isMultiPrice = true;
                if (i < variants.multiPriceVariation.size())
                    variants.multiPriceVariation[i] = shown;
                variants.allPriceRangeField = shown;
            }
        }
    }

    setIsTrackInventory(first.isTrackedAsInventory);
    setIsActive(first.isActive);
    setisSalable(first.isSalable);
    setIsFavorite(product.isFavorite);
    if (first.variants.isEmpty()) {
        m_isEnabledVariant = false;
        m_price = GFunction::formatCurrencyWithoutSymbol(first.unitPrice);
    } else {
        m_isEnabledVariant = true;
        m_price = QStringLiteral("0");
    }

    if (!product.addOns.isEmpty()) {
        QList<AddonCatalog> groups;
        for (const QJsonValue &g : std::as_const(product.addOns))
            groups.append(AddonCatalog::fromJson(g.toObject()));
        AddonController::to().setAddons(groups);
    }

    const auto urlOf = [](const QList<std::optional<AttachmentModel>> &list) -> std::optional<QString> {
        if (list.isEmpty() || !list.first() || !list.first()->url)
            return std::nullopt;
        return list.first()->url;
    };
    if (!product.attachments.isEmpty()) {
        if (const auto url = urlOf(product.attachments))
            m_productImage = *url;
    } else if (const auto url = urlOf(first.attachments)) {
        m_productImage = *url;
    }
    // The variation rows show only the variation part of each item's name.
    if (!m_name.isEmpty())
        for (ProductVariantModel &item : product.products)
            item.name.replace(m_name, QString());
    emit productFormSectionChanged();
}

void ProductsFormController::resetFormData()
{
    m_autovalidate = false;
    m_isLoading = false;
    m_isUpdating = false;
    m_nameProduct.clear();
    m_name.clear();
    m_code.clear();
    m_initialCode.clear();
    m_category.clear();
    m_baseUnit.clear();
    m_tax.clear();
    setIsTrackInventory(false);
    setIsFavorite(false);
    setisSalable(true);
    setIsActive(true);
    m_isEnabledVariant = false;
    m_price.clear();
    m_productImage.clear();
    m_rangePriceText.clear();
    m_rangePrice.clear();
    product = Product{};
    sellingPrices.clear();
    restrictedOutlets.clear();
    m_removedSellingPrices.clear();
    m_createdId.reset();
    m_taxPicked = false;
    m_createdItemIds.clear();
    m_drawnCodes.clear();
    m_unsureCode.reset();
    m_variationIndex = -1;
    variationData.reset();
    clearAllFormMultiPrice(false);

    VariantController &variants = VariantController::to();
    variants.selectedOptionIds.clear();
    variants.variationForms.clear();
    variants.variationPriceFields.clear();
    variants.multiPriceVariation.clear();
    variants.sellingPrices.clear();
    variants.productItems.clear();
    variants.product = Product{};
    if (AddonController *addons = Container::instance().find<AddonController>())
        addons->selectedIds.clear();
    emit productFormSectionChanged();
}

bool ProductsFormController::handleBackAction(bool isEdit)
{
    Q_UNUSED(isEdit)
    Navigator &navigator = Navigator::instance();
    // Back with a picker or sheet open closes only that sheet, in both modes.
    if (navigator.dialogOpen()) {
        navigator.close();
        return false;
    }
    runDetached(leaveDialog(), QStringLiteral("product form leave question"));
    return false;
}

QCoro::Task<> ProductsFormController::leaveDialog()
{
    QPointer<ProductsFormController> self(this);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("confirm_unsaved"))},
                            {QStringLiteral("message"), Lang::t(QStringLiteral("confirm_navigation"))},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("confirm_leave_button"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("cancel_leave_button"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(kAlertPage), props);
    // The outlined button (false) leaves; the filled one, or no answer, stays.
    if (!self || !answer.isValid() || answer.toBool())
        co_return;
    Navigator::instance().close();
    if (self)
        resetFormData();
}

bool ProductsFormController::setIsActive(bool value)
{
    m_isActive = value;
    emit productFormSectionChanged();
    return value;
}

bool ProductsFormController::setisSalable(bool value)
{
    m_isSalable = value;
    emit productFormSectionChanged();
    return value;
}

bool ProductsFormController::setIsFavorite(bool value)
{
    m_isFavorite = value;
    emit productFormSectionChanged();
    return value;
}

bool ProductsFormController::setIsTrackInventory(bool value)
{
    m_isTrackInventory = value;
    emit productFormSectionChanged();
    return value;
}

bool ProductsFormController::validate()
{
    const bool ok = !m_name.trimmed().isEmpty() && !m_category.isEmpty() && !m_baseUnit.isEmpty()
                    && (m_isEnabledVariant || !m_price.trimmed().isEmpty());
    if (!ok && !m_autovalidate) {
        m_autovalidate = true;
        emit productFormSectionChanged();
    }
    return ok;
}

QString ProductsFormController::fieldError(const QString &field) const
{
    if (!m_autovalidate)
        return QString();
    bool empty = false;
    if (field == QLatin1String("name"))
        empty = m_name.trimmed().isEmpty();
    else if (field == QLatin1String("category"))
        empty = m_category.isEmpty();
    else if (field == QLatin1String("base_unit"))
        empty = m_baseUnit.isEmpty();
    else if (field == QLatin1String("price"))
        empty = !m_isEnabledVariant && m_price.trimmed().isEmpty();
    return empty ? Lang::t(QStringLiteral("field_required")) : QString();
}

void ProductsFormController::setName(const QString &text)
{
    if (text == m_name && text == m_nameProduct)
        return;
    m_name = text;
    m_nameProduct = text;
    emit productFormSectionChanged();
}

void ProductsFormController::setCode(const QString &text)
{
    if (text == m_code)
        return;
    m_code = text;
    emit productFormSectionChanged();
}

void ProductsFormController::setPrice(const QString &text)
{
    if (text == m_price)
        return;
    m_price = text;
    emit productFormSectionChanged();
}

void ProductsFormController::setNameProduct(const QString &text)
{
    if (text == m_nameProduct)
        return;
    m_nameProduct = text;
    emit productFormSectionChanged();
}

void ProductsFormController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit productFormSectionChanged();
}

void ProductsFormController::setIsToolTipShown(bool shown)
{
    if (shown == m_isToolTipShown)
        return;
    m_isToolTipShown = shown;
    emit productFormSectionChanged();
}

void ProductsFormController::setVariationIndex(int position)
{
    m_variationIndex = position;
    variationData.reset();
    if (position >= 0 && position < product.products.size())
        variationData = product.products.at(position);
    emit productFormSectionChanged();
}

void ProductsFormController::setBusy(bool loading, bool updating)
{
    m_isLoading = loading;
    m_isUpdating = updating;
    emit productFormSectionChanged();
}

QVariantList ProductsFormController::items() const
{
    QVariantList out;
    for (const ProductVariantModel &item : product.products)
        out.append(QVariantMap{{QStringLiteral("id"), item.id.value_or(QString())},
                               {QStringLiteral("name"), item.name},
                               {QStringLiteral("unit_price"), item.unitPrice},
                               {QStringLiteral("price"), getRangePriceVariant(item)},
                               {QStringLiteral("has_selling_prices"), !item.sellingPrices.isEmpty()},
                               {QStringLiteral("is_active"), item.isActive}});
    return out;
}

QVariantMap ProductsFormController::itemAt(int position) const
{
    if (position < 0 || position >= product.products.size())
        return {};
    return product.products.at(position).toJson().toVariantMap();
}

QVariantList ProductsFormController::addOns() const
{
    QVariantList out;
    for (const QJsonValue &g : product.addOns) {
        const AddonCatalog group = AddonCatalog::fromJson(g.toObject());
        QVariantList options;
        for (const ProductVariantModel &option : group.options)
            options.append(QVariantMap{{QStringLiteral("name"), AddonController::setName(option.name)},
                                       {QStringLiteral("price"), GFunction::formatCurrency(option.unitPrice)}});
        out.append(QVariantMap{{QStringLiteral("name"), group.catalog.name.value_or(QString())},
                               {QStringLiteral("options"), options}});
    }
    return out;
}

QVariantList ProductsFormController::restrictedOutletList() const
{
    QVariantList out;
    for (const IdCodeNameGeneral &outlet : restrictedOutlets)
        out.append(outlet.toJson().toVariantMap());
    return out;
}
