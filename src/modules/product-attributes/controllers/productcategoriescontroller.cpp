/*
 * Reads product categories page by page from the local store and sends new or edited ones through
 * the repository. The filter and search given to get are remembered in m_query, and loadMore
 * continues from them, while search fills its own result list. A save runs from startCreate or
 * startEdit through save to send, which on success starts a download, clears the name and closes
 * the form. Nearly every change is announced through the one list signal.
 */
#include "modules/product-attributes/controllers/productcategoriescontroller.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "store/dbprovider.h"
#include "modules/product-attributes/controllers/openlist.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <QPointer>
#include <algorithm>
#include <exception>

namespace {
// The key is shared by the hook in the constructor and the download after a save, so the records
// of that download reach m_list.
const QString kSet = QStringLiteral("product_categories");

// A row for the choice of no particular category. It is built here and not read from the store,
// and only its name is set.
ProductCategory allCategories()
{
    ProductCategory all;
    all.name = Lang::t(QStringLiteral("all")) + u' ' + Lang::t(QStringLiteral("category"));
    return all;
}

QVariantList maps(const QList<ProductCategory> &list)
{
    QVariantList out;
    for (const ProductCategory &c : list)
        out << c.toJson().toVariantMap();
    return out;
}

void showFailure(std::exception_ptr error)
{
    SnackbarQueue::instance()->info(failureText(error), 5000);
}

// Catches its own failure because the caller does not wait for it: the category is already saved
// by then, so a failed download is only logged.
QCoro::Task<> downloadCategories()
{
    try {
        co_await Sync::runSet(kSet);
    } catch (const std::exception &e) {
        qWarning("categories download after a save: %s", e.what());
    }
}
} // namespace

ProductCategoriesController::ProductCategoriesController(QObject *parent)
    : QObject(parent)
{
    followDownload<ProductCategoriesController, ProductCategory>(kSet, this,
        &ProductCategoriesController::m_list, &ProductCategoriesController::productCategoryListChanged);
}

QueryParam ProductCategoriesController::pickerQuery(const QString &search)
{
    QueryParam q;
    q.perPage = 10;
    // Leaves out the categories that are marked as add-on categories.
    q.filter = QStringLiteral("is_add_on = ?");
    q.filterArgs = {0};
    q.search = search;
    return q;
}

QVariantList ProductCategoriesController::categories() const
{
    return maps(m_list);
}

QVariantList ProductCategoriesController::categoriesWithAll() const
{
    return maps(m_withAll);
}

// Works on a copy, so m_query stays free of paging, and the first page and later ones share the
// same conditions and size.
QueryParam ProductCategoriesController::pageQuery(int page) const
{
    QueryParam q = m_query;
    q.page = page;
    q.perPage = 10;
    return q;
}

void ProductCategoriesController::get()
{
    get(QueryParam{});
}

// Takes only the filter, its arguments and the search from param; a page or page size set by the
// caller is ignored, and reading starts at page 1 with 10 rows. If the list read throws, the
// earlier rows stay and the loading flag is still cleared.
void ProductCategoriesController::get(const QueryParam &param)
{
    m_isLoading = true;
    m_query = QueryParam{};
    m_query.filter = param.filter;
    m_query.filterArgs = param.filterArgs;
    if (param.hasSearch())
        m_query.search = param.search;
    emit productCategoryListChanged();
    try {
        const QueryParam first = pageQuery(1);
        m_total = DBProvider::db().productCategoryCount(first);
        m_page = 1;
        m_list = DBProvider::db().productCategoryList(first);
        m_withAll = QList<ProductCategory>{allCategories()} + m_list;
        // Only an unrestricted read refills the search results; a filtered one, such as the
        // picker's, leaves them alone.
        if (!param.hasSearch() && param.filter.isEmpty())
            m_found = maps(m_withAll);
    } catch (...) {
        showFailure(std::current_exception());
    }
    m_isLoading = false;
    emit productCategoryListChanged();
}

void ProductCategoriesController::loadMore()
{
    m_isLoadingMore = true;
    emit productCategoryListChanged();
    try {
        const QList<ProductCategory> rows = DBProvider::db().productCategoryList(pageQuery(m_page + 1));
        // Advances only after the read succeeded, so a failed attempt at page 2 leaves m_page at 1
        // and the next call asks for page 2 again.
        ++m_page;
        m_list += rows;
    } catch (...) {
        showFailure(std::current_exception());
    }
    m_isLoadingMore = false;
    emit productCategoryListChanged();
}

// Uses a query of its own and leaves m_list, m_query and m_page untouched, so paging in the main
// list goes on where it was. An empty text sets no search, and the row for all categories comes
// first in either case.
void ProductCategoriesController::search(const QString &text)
{
    try {
        QueryParam q;
        q.perPage = 10;
        if (!text.isEmpty())
            q.search = text;
        m_found = maps(QList<ProductCategory>{allCategories()} + DBProvider::db().productCategoryList(q));
    } catch (...) {
        showFailure(std::current_exception());
    }
    emit productCategoryListChanged();
}

void ProductCategoriesController::selectCategory(const QString &value)
{
    m_selected = value;
    emit productCategoryListChanged();
}

// A failure of this read passes to the caller; no snackbar is shown here.
ProductCategory ProductCategoriesController::getProductCategoryById(const QString &id) const
{
    return DBProvider::db().getProductCategoryById(id);
}

void ProductCategoriesController::setIsInventoryTracking(bool tracking)
{
    m_isInventoryTracking = tracking;
    emit productCategoryListChanged();
}

void ProductCategoriesController::setName(const QString &name)
{
    m_name = name;
    emit productCategoryListChanged();
}

QCoro::Task<ProductCategory> ProductCategoriesController::create(ProductCategory category)
{
    ProductCategory saved = co_await send(category, true);
    co_return saved;
}

QCoro::Task<ProductCategory> ProductCategoriesController::edit(ProductCategory category)
{
    ProductCategory saved = co_await send(category, false);
    co_return saved;
}

// The shared path of create and edit. It returns the category as the repository gave it back, or
// throws a FailureMessage after showing the cause, so a caller must be ready for the exception.
QCoro::Task<ProductCategory> ProductCategoriesController::send(ProductCategory category, bool creating)
{
    QPointer<ProductCategoriesController> self(this);
    // Refers to a member of this controller, so it may be used after the wait only once self has
    // been checked.
    bool &busy = creating ? m_isLoadingCreate : m_isLoadingEdit;
    busy = true;
    emit productCategoryListChanged();
    std::exception_ptr failure;
    ProductCategory saved;
    try {
        if (creating)
            saved = co_await m_repository.create(category);
        else
            saved = co_await m_repository.edit(category);
    } catch (...) {
        // Kept for later so that the busy flag is cleared and announced on success and failure
        // alike, before the failure is shown.
        failure = std::current_exception();
    }
    const QString failed =
        creating ? QStringLiteral("Failed to create product category") : QStringLiteral("Failed to edit product category");
    // With the controller gone, no member may be touched and no form closed, yet the caller still
    // gets the saved category or the exception.
    if (!self) {
        if (failure)
            throw FailureMessage(failed);
        co_return saved;
    }
    busy = false;
    emit productCategoryListChanged();
    if (failure) {
        showFailure(failure);
        throw FailureMessage(failed);
    }
    // Started without waiting, so the form closes without the download having to end. A failed
    // save never gets here, which leaves the typed name and the form in place.
    downloadCategories();
    m_name.clear();
    emit productCategoryListChanged();
    Navigator::instance().close();
    co_return saved;
}

void ProductCategoriesController::getForPicker(const QString &search)
{
    get(pickerQuery(search));
}

QCoro::Task<> ProductCategoriesController::save(ProductCategory category, bool creating)
{
    try {
        if (creating)
            co_await create(category);
        else
            co_await edit(category);
    } catch (const std::exception &e) {
        // The snackbar has told the user; the form stays open for another try.
        qWarning("category save: %s", e.what());
    }
}

// Inventory tracking comes from the controller's state, so setIsInventoryTracking has to be called
// before this.
void ProductCategoriesController::startCreate(const QString &name)
{
    ProductCategory category;
    category.name = name;
    category.isTrackedAsInventory = m_isInventoryTracking;
    category.isActive = true;
    category.isSalable = true;
    runDetached(save(category, true), QStringLiteral("category creation"));
}

void ProductCategoriesController::startEdit(const QVariantMap &original, const QString &name)
{
    ProductCategory category = ProductCategory::fromJson(QJsonObject::fromVariantMap(original));
    // Built anew: the id and the active, add-on, purchasable and salable flags come from the
    // original, the name from the argument and inventory tracking from the controller's state.
    ProductCategory edited;
    edited.id = category.id;
    edited.name = name;
    edited.isTrackedAsInventory = m_isInventoryTracking;
    edited.isActive = category.isActive;
    edited.isAddOn = category.isAddOn;
    edited.isPurchasable = category.isPurchasable;
    edited.isSalable = category.isSalable;
    runDetached(save(edited, false), QStringLiteral("category edit"));
}
