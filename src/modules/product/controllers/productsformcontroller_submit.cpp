#include "modules/product/controllers/productsformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "sync/sync.h"
#include "ui/helpers/drawerhost.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QPointer>
#include <QUrl>

namespace {

const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");
const QString kFinishTourPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ModalFinishProductTour.qml");

ProductsFormController::Downloader &downloader()
{
    static ProductsFormController::Downloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}

bool isWebAddress(const QString &path)
{
    const QUrl url(path);
    return url.isValid() && !url.isRelative() && (url.scheme() == u"http" || url.scheme() == u"https");
}

} // namespace

void ProductsFormController::setDownloader(Downloader d)
{
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

double ProductsFormController::readPrice(const QString &text)
{
    return AddonController::readAmount(text, true);
}

void ProductsFormController::endBusyWithWarning(const QString &text, bool loading, bool updating)
{
    setBusy(loading, updating);
    if (!text.isEmpty())
        SnackbarQueue::instance()->warning(text);
}

void ProductsFormController::startSubmit()
{
    if (m_isLoading || m_isUpdating)
        return;
    runDetached(handleSubmit(), QStringLiteral("product form save"));
}

QCoro::Task<> ProductsFormController::handleSubmit()
{
    QPointer<ProductsFormController> self(this);
    if (m_price.trimmed().isEmpty())
        m_price = GFunction::formatCurrency(0);
    if (!validate())
        co_return;
    product.sellingPrices = sellingPrices;

    std::optional<AttachmentModel> uploaded;
    if (!m_productImage.isEmpty() && !isWebAddress(m_productImage)) {
        setBusy(true, true);
        try {
            uploaded = co_await uploadProductImage(m_productImage);
        } catch (...) {
            const QString text = failureText(std::current_exception());
            if (self)
                endBusyWithWarning(text, false, false);
            co_return;
        }
        if (!self)
            co_return;
        setBusy(false, false);
    }
    if (isEdit())
        co_await editPath(uploaded);
    else
        co_await createPath(uploaded);
}

QCoro::Task<AttachmentModel> ProductsFormController::uploadProductImage(QString file)
{
    co_return co_await m_repository.uploadProductImage(file);
}

QCoro::Task<> ProductsFormController::createPath(std::optional<AttachmentModel> uploaded)
{
    QPointer<ProductsFormController> self(this);
    setBusy(true, m_isUpdating);
    // Saving again draws no new codes: a create whose answer was lost is then found by its code.
    if (m_code.isEmpty() && m_drawnCodes.isEmpty())
        m_drawnCodes = {GFunction::getNumberCode(), GFunction::getNumberCode()};
    Product entry;
    entry.name = m_name;
    entry.code = m_code.isEmpty() ? m_drawnCodes.at(0) : m_code;
    entry.category = product.category;
    entry.unit = product.unit;
    entry.variants = product.variants;
    entry.addOns = product.addOns;
    entry.isUseAddOn = !product.addOns.isEmpty();
    entry.isActive = m_isActive;
    entry.isFavorite = m_isFavorite;
    entry.restrictedDepartments = restrictedOutlets;
    entry.sellingTaxes = product.sellingTaxes;
    entry.sellingPrices = sellingPrices;
    if (uploaded)
        entry.attachments = {uploaded};

    if (m_isEnabledVariant) {
        if (product.products.isEmpty()) {
            SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("select_variant_first")));
            setBusy(false, m_isUpdating);
            co_return;
        }
        for (ProductVariantModel item : std::as_const(product.products)) {
            item.name = m_name + QLatin1Char(' ') + item.name.trimmed(); // the loaded part keeps its blank
            item.isActive = m_isActive;
            item.isSalable = m_isSalable;
            item.isTrackedAsInventory = m_isTrackInventory;
            item.category = product.category;
            item.catalog.reset();
            if (uploaded)
                item.attachments = {uploaded};
            // The form's tax is the tax of every variation.
            if (!product.sellingTaxes.isEmpty())
                item.sellingTaxes = product.sellingTaxes;
            item.length = item.width = item.height = item.weight = 0;
            entry.products.append(item);
        }
    } else {
        ProductVariantModel item;
        item.name = m_name;
        item.code = m_code.isEmpty() ? m_drawnCodes.at(1) : m_code;
        item.unitPrice = item.unitPriceGross = readPrice(m_price);
        item.category = product.category;
        item.unit = product.unit;
        item.sellingTaxes = product.sellingTaxes;
        item.sellingPrices = sellingPrices;
        item.isActive = m_isActive;
        item.isSalable = m_isSalable;
        item.isTrackedAsInventory = m_isTrackInventory;
        item.catalog.reset();
        if (uploaded)
            item.attachments = {uploaded};
        else
            item.attachments = product.attachments;
        entry.products.append(item);
    }

    try {
        if (!m_createdId && m_unsureCode) {
            // The last create may be stored: the entry with the code it sent is the one made.
            const ProductsRepository::Lookup sent = co_await m_repository.getProduct(QStringLiteral("?code=") + *m_unsureCode);
            if (!self)
                co_return;
            for (const Product &made : sent.page ? sent.page->results : QList<Product>()) {
                if (made.code != m_unsureCode || !made.id)
                    continue;
                // Another entry's id says nothing of what the create made: the next save looks again.
                if (ProductsRepository::holdsAnotherEntry(made))
                    throw UnclearWrite(Lang::t(QStringLiteral("something_wrong")));
                m_createdId = made.id;
                m_createdItemIds.clear();
                for (const ProductVariantModel &item : made.products)
                    m_createdItemIds.append(item.id);
                break;
            }
            m_unsureCode.reset();
        }
        const ProductsRepository::Lookup found =
            co_await m_repository.getProduct(QStringLiteral("?code=") + entry.code.value_or(QString()));
        if (!self)
            co_return;
        // Only the entry this form created itself is taken over; any other holder of the code
        // keeps it, and the user picks another code.
        bool ours = false;
        bool other = false;
        for (const Product &clash : found.page ? found.page->results : QList<Product>()) {
            if (m_createdId && clash.id == m_createdId)
                ours = true;
            else
                other = true;
        }
        if (other) {
            SnackbarQueue::instance()->warning(
                Lang::t(QStringLiteral("product_code_has_been_used"), entry.code.value_or(QString())));
            setBusy(false, m_isUpdating);
            co_return;
        }
        if (ours || m_createdId) {
            // Saving again after a failed download updates the entry created before.
            entry.id = m_createdId;
            for (int i = 0; i < entry.products.size() && i < m_createdItemIds.size(); ++i)
                entry.products[i].id = m_createdItemIds.at(i);
            co_await m_repository.edit(entry);
        } else {
            Product stored;
            try {
                stored = co_await m_repository.create(entry);
            } catch (const RefusedWrite &) {
                throw; // the server said no: nothing was stored
            } catch (...) {
                if (self)
                    m_unsureCode = entry.code;
                throw;
            }
            if (!self)
                co_return;
            m_createdId = stored.id;
            m_createdItemIds.clear();
            for (const ProductVariantModel &item : stored.products)
                m_createdItemIds.append(item.id);
        }
        if (!self)
            co_return;
        co_await afterSave();
    } catch (...) {
        const QString text = failureText(std::current_exception());
        if (self)
            endBusyWithWarning(text, false, m_isUpdating);
        co_return;
    }
    if (!self)
        co_return;
    emit submitted(true);
    SnackbarQueue::instance()->success(Lang::t(QStringLiteral("title_product_saved")));
    Navigator::instance().close(true);
    if (Navigator::instance().currentArgument().toMap().value(QStringLiteral("isFromGetStarted")).toBool())
        runDetached(handleModalFinishTour(), QStringLiteral("product form finish tour"));
}

QCoro::Task<> ProductsFormController::editPath(std::optional<AttachmentModel> uploaded)
{
    QPointer<ProductsFormController> self(this);
    const double price = readPrice(m_price);
    const bool imageRemoved = m_productImage.isEmpty();
    const CatalogModel catalog{product.id, m_code, product.name};
    const auto pictures = [&](const ProductVariantModel &item) -> QList<std::optional<AttachmentModel>> {
        if (uploaded)
            return {uploaded};
        if (imageRemoved)
            return {}; // sent as an empty list, so the stored picture goes
        if (!item.attachments.isEmpty())
            return item.attachments;
        return product.attachments;
    };

    QList<ProductVariantModel> items = product.products;
    if (items.size() <= 1) {
        ProductVariantModel item = items.isEmpty() ? ProductVariantModel{} : items.first();
        item.name = m_name;
        item.code = m_code;
        if (!m_isEnabledVariant)
            item.unitPrice = item.unitPriceGross = price;
        item.category = product.category;
        item.unit = product.unit;
        item.sellingTaxes = product.sellingTaxes;
        item.sellingPrices = sellingPrices;
        item.isActive = m_isActive;
        item.isSalable = m_isSalable;
        item.isTrackedAsInventory = m_isTrackInventory;
        item.attachments = pictures(item);
        item.catalog = catalog;
        item.reason = QStringLiteral("update catalog");
        if (items.isEmpty())
            items.append(item);
        else
            items[0] = item;
    } else {
        for (ProductVariantModel &item : items) {
            item.name = m_name + QLatin1Char(' ') + item.name.trimmed(); // the loaded part keeps its blank
            item.isActive = m_isActive;
            item.isSalable = m_isSalable;
            item.isTrackedAsInventory = m_isTrackInventory;
            item.category = product.category;
            item.catalog = catalog;
            item.attachments = pictures(item);
            item.reason = QStringLiteral("update catalog");
            if (!m_isEnabledVariant)
                item.unitPrice = item.unitPriceGross = price;
            // A tax picked in the form is the tax of every variation.
            if (m_taxPicked)
                item.sellingTaxes = product.sellingTaxes;
        }
    }

    Product entry;
    entry.id = product.id;
    entry.name = m_name;
    entry.code = m_code;
    entry.category = product.category;
    entry.unit = product.unit;
    entry.products = items;
    entry.variants = product.variants;
    entry.addOns = product.addOns;
    entry.isUseAddOn = !product.addOns.isEmpty();
    entry.isActive = m_isActive;
    entry.isFavorite = m_isFavorite;
    entry.restrictedDepartments = restrictedOutlets;
    entry.sellingTaxes = product.sellingTaxes;
    entry.sellingPrices = sellingPrices;
    entry.status = product.status;
    if (uploaded)
        entry.attachments = {uploaded};
    else if (!imageRemoved)
        entry.attachments = product.attachments;

    setBusy(m_isLoading, true);
    try {
        if (m_code != m_initialCode) {
            const ProductsRepository::Lookup found = co_await m_repository.getProduct(QStringLiteral("?code=") + m_code);
            if (!self)
                co_return;
            if (found.page && !found.page->results.isEmpty()) {
                setBusy(m_isLoading, false);
                runDetached(showModalWarning(Lang::t(QStringLiteral("product_code_has_been_used"), m_code), entry),
                            QStringLiteral("product code clash"));
                co_return;
            }
        }
        co_await editProduct(entry);
    } catch (...) {
        // editProduct has shown what the server said.
        if (self)
            setBusy(m_isLoading, false);
        co_return;
    }
    if (!self || !co_await downloadsAfterSave())
        co_return;
    emit submitted(false);
    SnackbarQueue::instance()->success(Lang::t(QStringLiteral("title_product_saved")));
    Navigator::instance().close();
}

QCoro::Task<Product> ProductsFormController::editProduct(Product entry)
{
    QPointer<ProductsFormController> self(this);
    try {
        co_return co_await m_repository.edit(entry);
    } catch (const FailureMessage &e) {
        if (self) {
            setBusy(m_isLoading, false);
            if (e.text().contains(QStringLiteral("already used")))
                runDetached(showModalWarning(e.text(), entry), QStringLiteral("product force update"));
            else
                SnackbarQueue::instance()->warning(e.text());
        }
        throw;
    } catch (const ServerError &e) {
        if (self) {
            setBusy(m_isLoading, false);
            SnackbarQueue::instance()->warning(e.error().message);
        }
        throw;
    } catch (...) {
        if (self)
            setBusy(m_isLoading, false);
        throw;
    }
}

QCoro::Task<> ProductsFormController::showModalWarning(QString message, Product entry)
{
    QPointer<ProductsFormController> self(this);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("force_update"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(kAlertPage), props);
    if (!self || !answer.toBool())
        co_return;
    entry.isForceUpdate = true;
    setBusy(m_isLoading, true);
    try {
        co_await editProduct(entry);
    } catch (...) {
        if (self)
            setBusy(m_isLoading, false);
        co_return;
    }
    if (!self || !co_await downloadsAfterSave())
        co_return;
    emit submitted(false);
    SnackbarQueue::instance()->success(Lang::t(QStringLiteral("title_product_saved")));
    Navigator::instance().close();
    if (self)
        setBusy(m_isLoading, false);
}

QCoro::Task<> ProductsFormController::afterSave()
{
    QPointer<ProductsFormController> self(this);
    // The server holds the saved rows now: removed stored rows leave the local table.
    applyRemovedSellingPrices();
    if (VariantController *variants = Container::instance().find<VariantController>())
        variants->applyRemovedRows();
    Downloader download = downloader();
    std::exception_ptr failure;
    try {
        co_await download(QStringLiteral("product_catalogs"));
        co_await download(QStringLiteral("product_prices"));
        co_await download(QStringLiteral("product_addons"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    runDetached(download(QStringLiteral("product_categories")), QStringLiteral("product categories download"));
    if (self)
        resetFormData();
}

QCoro::Task<bool> ProductsFormController::downloadsAfterSave()
{
    QPointer<ProductsFormController> self(this);
    try {
        co_await afterSave();
    } catch (...) {
        const QString text = failureText(std::current_exception());
        if (self)
            endBusyWithWarning(text, m_isLoading, false);
        co_return false;
    }
    co_return bool(self);
}

// Runs after the form (and so this controller's route) has closed: it touches no member.
QCoro::Task<> ProductsFormController::handleModalFinishTour()
{
    const QVariant result = co_await Navigator::instance().showDialog(QUrl(kFinishTourPage));
    if (result.toString() != QLatin1String("home"))
        co_return;
    if (DrawerHost *drawer = DrawerHost::get())
        drawer->selectedItems(0, false);
    Navigator::instance().replace(Routes::home);
}
