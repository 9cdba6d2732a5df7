#include "modules/product/controllers/packageformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/debouncer.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/notifier.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/productsformcontroller.h"
#include "modules/product/productformhooks.h"
#include "modules/product/repositories/productsrepository.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

PackageFormController::SetDownloader &downloader()
{
    static PackageFormController::SetDownloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}

QJsonObject objectOf(const QVariant &value)
{
    return QJsonObject::fromVariantMap(value.toMap());
}

QVariantMap mapOf(const QJsonObject &json)
{
    return json.toVariantMap();
}

QVariantList addOnList(const QList<ProductVariantModel> &options)
{
    QVariantList out;
    for (const ProductVariantModel &o : options)
        out << mapOf(o.toJson());
    return out;
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// The group reference an option carries in a line.
CatalogModel groupRef(const addon::Catalog &group)
{
    return CatalogModel{text(group.id), text(group.code), text(group.name)};
}

} // namespace

const QString PackageFormController::productPickerPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ProductListBuilder.qml");
const QString PackageFormController::addOnPanelPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/PackageAddOnPanel.qml");

QVariantMap PackageLine::toMap() const
{
    QVariantMap choice;
    if (product) {
        choice.insert(QStringLiteral("product"), mapOf(product->product.toJson()));
        choice.insert(QStringLiteral("variant"),
                      product->variant ? QVariant(mapOf(product->variant->toJson())) : QVariant(QString()));
    }
    return {{QStringLiteral("product"), choice},
            {QStringLiteral("base_unit"), mapOf(baseUnit.toJson())},
            {QStringLiteral("qty"), qty},
            {QStringLiteral("add_ons"), addOnList(addOns)}};
}

void PackageFormController::setDownloader(SetDownloader d)
{
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

QCoro::Task<> PackageFormController::download(QString setKey)
{
    return downloader()(std::move(setKey));
}

PackageFormController::PackageFormController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<ProductsRepository>())
    , m_debounce(std::make_unique<Debouncer>(500))
{
    connect(&m_multiPrice, &MultiPriceRows::changed, this, &PackageFormController::multiPriceFormChanged);
}

PackageFormController::~PackageFormController() = default;

PackageFormController &PackageFormController::to()
{
    return Container::instance().get<PackageFormController>();
}

// --- loading and reset

void PackageFormController::setFormData(const Product &entry)
{
    m_product = entry;
    m_isEdit = true;
    if (!entry.products.isEmpty()) {
        const ProductVariantModel &item = entry.products.first();
        m_code = text(entry.code);
        m_initialCode = m_code;
        m_productId = text(entry.id);
        m_name = text(entry.name);
        m_product.category = ProductsFormController::entryCategory(entry);
        m_category = m_product.category.name;
        m_price = GFunction::formatCurrencyWithoutSymbol(item.unitPrice);
        m_tax = item.sellingTaxes.isEmpty() ? QString() : item.sellingTaxes.first().name;
        m_product.sellingTaxes = item.sellingTaxes;
        m_isActive = item.isActive;
        m_isSalable = item.isSalable;
        sellingPrices = item.sellingPrices;
        if (!sellingPrices.isEmpty()) {
            double lowest = std::trunc(item.unitPrice);
            double highest = lowest;
            for (const SellingPrice &row : std::as_const(sellingPrices)) {
                lowest = std::min(lowest, row.price.amount);
                highest = std::max(highest, row.price.amount);
            }
            m_rangePrice = GFunction::formatCurrencyWithoutSymbol(lowest) + QStringLiteral(" - ")
                           + GFunction::formatCurrencyWithoutSymbol(highest);
        }
        const auto firstUrl = [](const QList<std::optional<AttachmentModel>> &list) -> std::optional<QString> {
            if (list.isEmpty() || !list.first())
                return std::nullopt;
            return list.first()->url.value_or(QString());
        };
        if (const auto url = firstUrl(entry.attachments))
            m_productImage = *url;
        else if (const auto itemUrl = firstUrl(item.attachments))
            m_productImage = *itemUrl;
        // One line after the other, so the per-line lists stay aligned with the lines.
        for (const PackagesModel &stored : entry.packages) {
            std::optional<ProductVariantModel> variation;
            for (const ProductVariantModel &candidate : stored.catalog.products) {
                if (!candidate.isSelected)
                    continue;
                ProductVariantModel copy;
                copy.id = candidate.id;
                copy.name = candidate.name;
                copy.isActive = candidate.isActive;
                copy.isSalable = candidate.isSalable;
                copy.isPurchasable = candidate.isPurchasable;
                copy.isAddOn = candidate.isAddOn;
                copy.isTrackedAsInventory = candidate.isTrackedAsInventory;
                copy.isSelected = candidate.isSelected;
                copy.selected = candidate.selected;
                variation = copy;
            }
            QList<ProductVariantModel> options;
            for (const QJsonValue &g : stored.catalog.addOns) {
                const AddonCatalog group = AddonCatalog::fromJson(g.toObject());
                for (const ProductVariantModel &option : group.options) {
                    if (!option.isSelected)
                        continue;
                    ProductVariantModel chosen;
                    chosen.id = option.id;
                    chosen.name = option.name;
                    chosen.code = option.code;
                    chosen.catalog = groupRef(group.catalog);
                    options << chosen;
                }
            }
            PackageLine line;
            PackageChoice choice;
            choice.product.id = stored.catalog.id;
            choice.product.name = stored.catalog.name;
            choice.product.code = stored.catalog.code;
            choice.variant = variation;
            line.product = choice;
            line.baseUnit.id = stored.unit.id;
            line.baseUnit.code = stored.unit.code;
            line.baseUnit.name = stored.unit.name;
            line.qty = GFunction::formatCurrencyWithoutSymbol(double(stored.quantity));
            line.addOns = options;
            appendLine(line, variation ? variation->name : stored.catalog.name);
        }
    }
    emit changed();
}

void PackageFormController::setFormDataMap(const QVariantMap &entry)
{
    setFormData(Product::fromJson(QJsonObject::fromVariantMap(entry)));
}

void PackageFormController::clearAllData()
{
    m_product = Product{};
    m_isEdit = false;
    m_code.clear();
    m_name.clear();
    m_category.clear();
    m_price.clear();
    m_tax.clear();
    m_rangePrice.clear();
    sellingPrices.clear();
    m_lines.clear();
    m_productNames.clear();
    m_baseUnitNames.clear();
    m_qtys.clear();
    m_pendingAddOns.clear();
    m_initialCode.clear();
    m_productId.clear();
    m_drawnCodes.clear();
    m_unsureCode.reset();
    m_productImage.clear();
    m_isActive = true;
    m_isSalable = true;
    m_autovalidate = false;
    emit changed();
}

// --- the package lines

void PackageFormController::appendLine(PackageLine line, const QString &name)
{
    m_productNames << name;
    m_baseUnitNames << line.baseUnit.name;
    m_qtys << line.qty;
    m_pendingAddOns << line.addOns;
    m_lines << std::move(line);
}

bool PackageFormController::validLine(int line) const
{
    return line >= 0 && line < m_lines.size();
}

void PackageFormController::addProductInPackage()
{
    appendLine(PackageLine{}, QString());
    emit changed();
}

void PackageFormController::removeProductInPackage(int line)
{
    if (!validLine(line))
        return;
    m_lines.removeAt(line);
    m_productNames.removeAt(line);
    m_baseUnitNames.removeAt(line);
    m_qtys.removeAt(line);
    m_pendingAddOns.removeAt(line);
    emit changed();
}

QString PackageFormController::choiceId(int line) const
{
    if (!validLine(line) || !m_lines.at(line).product)
        return QString();
    const PackageChoice &choice = *m_lines.at(line).product;
    return text(choice.variant ? choice.variant->id : choice.product.id);
}

void PackageFormController::selectProduct(const QVariantMap &choice, int line)
{
    if (!validLine(line))
        return;
    PackageChoice picked;
    picked.product = ProductVariantModel::fromJson(objectOf(choice.value(QStringLiteral("product"))));
    const QVariant variant = choice.value(QStringLiteral("variant"));
    if (variant.canConvert<QVariantMap>() && !variant.toMap().isEmpty())
        picked.variant = ProductVariantModel::fromJson(objectOf(variant));
    m_productNames[line] = picked.variant ? picked.variant->name : picked.product.name;
    // Every pick starts the line over, also a pick of the component it already holds.
    PackageLine &target = m_lines[line];
    m_baseUnitNames[line] = picked.product.unit.name;
    m_qtys[line] = QStringLiteral("1");
    target.qty = QStringLiteral("1");
    target.addOns.clear();
    m_pendingAddOns[line].clear();
    target.baseUnit = picked.product.unit;
    target.product = std::move(picked);
    emit changed();
}

void PackageFormController::changeQtyListPackages(int line, const QString &typed)
{
    if (!validLine(line))
        return;
    m_qtys[line] = typed;
    m_lines[line].qty = typed.isEmpty() ? QStringLiteral("0") : typed;
    emit changed();
}

void PackageFormController::selectBaseUnit(const QVariantMap &unit, int line)
{
    if (!validLine(line))
        return;
    const Unit chosen = Unit::fromJson(QJsonObject::fromVariantMap(unit));
    m_baseUnitNames[line] = chosen.name;
    m_lines[line].baseUnit = chosen;
    emit changed();
}

// --- the pickers

namespace {
// The map a sheet answered with; empty when it was closed without a choice.
QVariantMap answerOf(const QVariant &answer)
{
    return answer.canConvert<QVariantMap>() ? answer.toMap() : QVariantMap();
}
} // namespace

void PackageFormController::openProductPanel(int line)
{
    runDetached(productPanel(line), QStringLiteral("package product picker"));
}

QCoro::Task<> PackageFormController::productPanel(int line)
{
    if (m_isLoading || !validLine(line))
        co_return;
    QPointer<PackageFormController> self(this);
    const QVariantMap props{{QStringLiteral("selectedId"), choiceId(line)}, {QStringLiteral("line"), line}};
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(productPickerPage), props);
    const QVariantMap chosen = answerOf(answer);
    if (!self)
        co_return;
    if (!chosen.isEmpty())
        selectProduct(chosen, line);
    setSearchText(QString());
}

void PackageFormController::downloadThenList(const QString &search)
{
    runDetached(downloadCatalogueThenList(search), QStringLiteral("package picker download"));
}

QCoro::Task<> PackageFormController::downloadCatalogueThenList(QString search)
{
    QPointer<PackageFormController> self(this);
    try {
        co_await downloader()(QStringLiteral("product_catalogs"));
    } catch (...) {
        Notifier::instance()->warning(failureText(std::current_exception()));
    }
    if (!self)
        co_return;
    QueryParam first;
    first.search = search;
    try {
        co_await ProductsController::to().getLocalPkg(first);
    } catch (...) {
        // The products controller has shown the failure.
    }
}

void PackageFormController::openBaseUnitPanel(int line)
{
    runDetached(baseUnitPanel(line), QStringLiteral("package unit picker"));
}

QCoro::Task<QVariantMap> PackageFormController::pickFrom(QString sheet, QString createRoute)
{
    QPointer<PackageFormController> self(this);
    for (;;) {
        const QVariantMap props{{QStringLiteral("searchText"), m_searchText}};
        const QVariant answer = co_await Navigator::instance().showDialog(QUrl(sheet), props);
        if (!self || answer.toString() != QLatin1String("create"))
            co_return answerOf(answer);
        co_await Navigator::instance().push(createRoute);
        if (!self)
            co_return QVariantMap();
    }
}

QCoro::Task<> PackageFormController::baseUnitPanel(int line)
{
    if (m_isLoading || !validLine(line))
        co_return;
    QPointer<PackageFormController> self(this);
    const QVariantMap chosen = co_await pickFrom(ProductFormHooks::unitSheet, QStringLiteral("/units_form_view"));
    if (!self)
        co_return;
    if (!chosen.isEmpty())
        selectBaseUnit(chosen, line);
    setSearchText(QString());
}

void PackageFormController::openProductTaxPanel()
{
    runDetached(taxPanel(), QStringLiteral("package tax picker"));
}

QCoro::Task<> PackageFormController::taxPanel()
{
    QPointer<PackageFormController> self(this);
    const QVariantMap props{{QStringLiteral("currentName"), m_tax}};
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(ProductFormHooks::taxSheet), props);
    const QVariantMap chosen = answerOf(answer);
    if (self && !chosen.isEmpty())
        selectProductTax(chosen);
}

void PackageFormController::selectProductTax(const QVariantMap &tax)
{
    const QJsonObject json = QJsonObject::fromVariantMap(tax);
    SellingTaxes one;
    one.code = json.value(QStringLiteral("code")).toString();
    one.id = json.value(QStringLiteral("id")).toString();
    one.name = json.value(QStringLiteral("name")).toString();
    one.rate = json.value(QStringLiteral("rate")).toInteger();
    m_product.sellingTaxes = {one};
    m_tax = one.name;
    emit changed();
}

void PackageFormController::openCategoryPanel()
{
    runDetached(categoryPanel(), QStringLiteral("package category picker"));
}

QCoro::Task<> PackageFormController::categoryPanel()
{
    if (m_isLoading)
        co_return;
    QPointer<PackageFormController> self(this);
    const QVariantMap chosen =
        co_await pickFrom(ProductFormHooks::categorySheet, QStringLiteral("/product_categories_form"));
    if (!self)
        co_return;
    if (!chosen.isEmpty())
        selectCategory(chosen);
    setSearchText(QString());
}

void PackageFormController::selectCategory(const QVariantMap &category)
{
    m_product.category = ProductCategory::fromJson(QJsonObject::fromVariantMap(category));
    m_category = m_product.category.name;
    emit changed();
}

void PackageFormController::openPickImagePanel()
{
    runDetached(imagePanel(), QStringLiteral("package image sheet"));
}

QCoro::Task<> PackageFormController::imagePanel()
{
    QPointer<PackageFormController> self(this);
    const QVariant picked = co_await Navigator::instance().showDialog(QUrl(ProductFormHooks::imageSheet));
    if (self && picked.typeId() == QMetaType::QString && !picked.toString().isEmpty())
        setProductImage(picked.toString());
}

void PackageFormController::setProductImage(const QString &path)
{
    m_productImage = path;
    emit changed();
}

void PackageFormController::removeProductImage()
{
    m_productImage.clear();
    emit changed();
}

// --- fields

void PackageFormController::setName(const QString &value)
{
    if (value == m_name)
        return;
    m_name = value;
    emit changed();
}

void PackageFormController::setCode(const QString &value)
{
    if (value == m_code)
        return;
    m_code = value;
    emit changed();
}

void PackageFormController::setPrice(const QString &value)
{
    if (value == m_price)
        return;
    m_price = value;
    emit changed();
}

void PackageFormController::setSearchText(const QString &value)
{
    if (value == m_searchText)
        return;
    m_searchText = value;
    emit changed();
}

bool PackageFormController::setIsActive(bool on)
{
    if (on != m_isActive) {
        m_isActive = on;
        emit changed();
    }
    return on;
}

bool PackageFormController::setIsSalable(bool on)
{
    if (on != m_isSalable) {
        m_isSalable = on;
        emit changed();
    }
    return on;
}

QString PackageFormController::editAmount(const QString &oldText, const QString &newText) const
{
    const auto plain = [](const QString &t) { return t.mid(t.lastIndexOf(QLatin1Char(' ')) + 1); };
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(plain(oldText)),
                                                       EditValue::caretAtEnd(plain(newText)))
        .text;
}

double PackageFormController::readPrice(const QString &shown)
{
    return AddonController::readAmount(shown, true);
}

std::optional<qint64> PackageFormController::readQuantity(const QString &shown)
{
    if (shown.isEmpty())
        return 0;
    QString digits = shown;
    digits.remove(QLatin1Char('.'));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QVariantList PackageFormController::listPackagesVariant() const
{
    QVariantList out;
    for (const PackageLine &line : m_lines)
        out << line.toMap();
    return out;
}

QVariantList PackageFormController::pendingAddOnsVariant() const
{
    QVariantList out;
    for (const QList<ProductVariantModel> &pending : m_pendingAddOns)
        out << QVariant(addOnList(pending));
    return out;
}

QVariantList PackageFormController::filteredAddOnsVariant() const
{
    QVariantList out;
    for (const AddonCatalog &group : m_filteredAddOns)
        out << mapOf(group.toJson());
    return out;
}

void PackageFormController::leave()
{
    clearAllData();
    Navigator::instance().close();
}
