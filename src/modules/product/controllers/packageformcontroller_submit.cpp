// Saving the package: the checks, the picked image's upload, the package with its one item and
// its lines, the create or edit, and the three downloads the product list needs.
#include "modules/product/controllers/packageformcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/product/repositories/productsrepository.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QPointer>
#include <QUrl>

namespace {

// A stored picture has a network address; anything else is a file picked on this device.
bool isStoredImage(const QString &image)
{
    const QString scheme = QUrl(image).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void warn(const QString &message)
{
    Notifier::instance()->warning(message);
}

} // namespace

PackagesModel PackageFormController::packageOf(const PackageLine &line, qint64 quantity)
{
    PackagesModel out;
    if (line.product) {
        out.catalog.id = line.product->product.id.value_or(QString());
        out.catalog.name = line.product->product.name;
        if (line.product->variant) {
            ProductVariantModel chosen;
            chosen.id = line.product->variant->id;
            chosen.name = line.product->variant->name;
            chosen.isSelected = true;
            out.catalog.products = {chosen};
        }
    }
    // Options grouped by their group, groups in the order they first occur.
    QStringList keys;
    QList<AddonCatalog> groups;
    for (const ProductVariantModel &option : line.addOns) {
        const ProductVariantModel copy = ProductVariantModel::fromJson(option.toJson());
        const CatalogModel group = copy.catalog.value_or(CatalogModel{});
        const QString key = group.id.value_or(QString()) + u' ' + group.name.value_or(QString());
        qsizetype at = keys.indexOf(key);
        if (at < 0) {
            keys << key;
            groups << AddonCatalog{};
            at = keys.size() - 1;
        }
        groups[at].options << copy;
    }
    for (const AddonCatalog &g : std::as_const(groups))
        out.catalog.addOns.append(g.toJson());
    out.unit.id = line.baseUnit.id;
    out.unit.name = line.baseUnit.name;
    out.quantity = quantity;
    return out;
}

Product PackageFormController::buildPackage(double price, const std::optional<AttachmentModel> &upload) const
{
    const bool blankCode = m_code.trimmed().isEmpty();
    QString entryCode = m_code;
    QString itemCode = m_code;
    if (blankCode && !m_isEdit && m_drawnCodes.size() == 2) {
        entryCode = m_drawnCodes.at(0);
        itemCode = m_drawnCodes.at(1);
    } else if (blankCode && !m_isEdit) {
        entryCode = GFunction::getNumberCode();
        itemCode = GFunction::getNumberCode();
    } else if (blankCode) {
        entryCode = m_initialCode;
        itemCode = m_initialCode;
    }

    ProductVariantModel item;
    item.code = itemCode;
    item.name = m_name;
    item.category = m_product.category;
    item.unitPrice = price;
    item.isActive = m_isActive;
    item.isSalable = m_isSalable;
    item.sellingTaxes = m_product.sellingTaxes;
    item.sellingPrices = sellingPrices;

    Product entry;
    entry.code = entryCode;
    entry.name = m_name;
    entry.category = m_product.category;
    entry.unitPrice = UnitPriceModel{price, price};
    entry.isPackage = true;
    // A new entry's prices are sent in the entry's unit: a package's is the default unit its
    // multi-prices carry (the entry itself is sent without one).
    if (!sellingPrices.isEmpty())
        entry.unit = sellingPrices.first().unit;
    // A removed picture goes as an empty list, so the server drops it too.
    if (upload)
        entry.attachments = {*upload};
    else if (!m_productImage.isEmpty())
        entry.attachments = m_product.attachments;
    if (m_isEdit) {
        entry.id = m_productId;
        item.id = m_productId;
        item.reason = QStringLiteral("update catalog");
    }
    entry.products = {item};
    return entry;
}

void PackageFormController::startSave()
{
    runDetached([](PackageFormController *c) -> QCoro::Task<> { co_await c->saveData(); }(this),
                QStringLiteral("package save"));
}

QCoro::Task<> PackageFormController::downloadAll()
{
    static const QStringList sets{QStringLiteral("product_catalogs"), QStringLiteral("product_prices"),
                                  QStringLiteral("product_addons")};
    for (const QString &set : sets)
        co_await download(set);
}

QCoro::Task<bool> PackageFormController::saveData()
{
    if (m_isLoading)
        co_return false;
    if (m_price.trimmed().isEmpty()) {
        m_price = GFunction::formatCurrency(0);
        emit changed();
    }
    if (m_name.trimmed().isEmpty() || m_category.isEmpty()) {
        m_autovalidate = true;
        emit changed();
        co_return false;
    }
    if (m_lines.isEmpty()) {
        warn(Lang::t(QStringLiteral("product_contents_in_the_package_empty")));
        co_return false;
    }
    for (const PackageLine &line : std::as_const(m_lines)) {
        if (!line.product || line.product->product.id.value_or(QString()).isEmpty() || line.baseUnit.id.isEmpty()) {
            warn(Lang::t(QStringLiteral("product_contents_in_the_package_product_unit_empty")));
            co_return false;
        }
    }
    m_product.sellingPrices = sellingPrices;
    QPointer<PackageFormController> self(this);
    m_isLoading = true;
    emit changed();
    const auto stop = [&](const QString &message) {
        m_isLoading = false;
        if (!message.isEmpty())
            warn(message);
        emit changed();
    };

    // Quantities are whole numbers; "1,5" is refused before anything is sent.
    QList<PackagesModel> packages;
    for (const PackageLine &line : std::as_const(m_lines)) {
        const std::optional<qint64> quantity = readQuantity(line.qty);
        if (!quantity) {
            stop(Lang::t(QStringLiteral("package_quantity_whole_number")));
            co_return false;
        }
        packages << packageOf(line, *quantity);
    }

    std::optional<AttachmentModel> upload;
    if (!m_productImage.isEmpty() && !isStoredImage(m_productImage)) {
        try {
            upload = co_await m_repository->uploadProductImage(m_productImage);
        } catch (...) {
            const QString failure = failureText(std::current_exception());
            if (self)
                stop(failure.isEmpty() ? Lang::t(QStringLiteral("package_image_upload_failed")) : failure);
            co_return false;
        }
        if (!self)
            co_return false;
        // Saving again does not upload the same file twice.
        m_productImage = upload->url.value_or(m_productImage);
        m_product.attachments = {*upload};
    }

    // Saving again draws no new codes: a create whose answer was lost is then found by its code.
    if (!m_isEdit && m_code.trimmed().isEmpty() && m_drawnCodes.isEmpty())
        m_drawnCodes = {GFunction::getNumberCode(), GFunction::getNumberCode()};
    try {
        if (!m_isEdit && m_unsureCode) {
            // The last create may be stored: the package with the code it sent is the one made.
            const ProductsRepository::Lookup sent = co_await m_repository->getProduct(QStringLiteral("?code=") + *m_unsureCode);
            if (!self)
                co_return false;
            for (const Product &made : sent.page ? sent.page->results : QList<Product>()) {
                if (made.code != m_unsureCode || !made.id)
                    continue;
                // Another entry's id says nothing of what the create made: the next save looks again.
                if (ProductsRepository::holdsAnotherEntry(made))
                    throw UnclearWrite(Lang::t(QStringLiteral("something_wrong")));
                m_isEdit = true;
                m_productId = *made.id;
                m_initialCode = *m_unsureCode;
                m_product.id = made.id;
                break;
            }
            m_unsureCode.reset();
        }
    } catch (...) {
        if (self)
            stop(failureText(std::current_exception()));
        co_return false;
    }
    Product entry = buildPackage(readPrice(m_price), upload);
    entry.packages = packages;
    try {
        Product stored;
        if (m_isEdit) {
            stored = co_await m_repository->edit(entry);
        } else {
            try {
                stored = co_await m_repository->create(entry);
            } catch (const RefusedWrite &) {
                throw; // the server said no: nothing was stored
            } catch (...) {
                if (self)
                    m_unsureCode = entry.code;
                throw;
            }
        }
        if (!self)
            co_return false;
        if (!m_isEdit) {
            // The form now edits what it created, so saving again after a failed download
            // updates this package instead of creating a second one.
            m_isEdit = true;
            m_productId = stored.id.value_or(QString());
            m_initialCode = stored.code.value_or(entry.code.value_or(QString()));
            m_product.id = stored.id;
            m_product.attachments = stored.attachments.isEmpty() ? entry.attachments : stored.attachments;
        }
    } catch (...) {
        if (self)
            stop(failureText(std::current_exception()));
        co_return false;
    }
    try {
        co_await downloadAll();
    } catch (...) {
        if (self)
            stop(failureText(std::current_exception()));
        co_return false;
    }
    if (!self)
        co_return false;
    m_isLoading = false;
    clearAllData();
    Navigator::instance().close(true);
    co_return true;
}
