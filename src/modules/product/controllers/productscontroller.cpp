/*
 * Drives the catalogue screens from the local store and the server: the load, save and delete
 * entry points start coroutines detached, and these fill the row models, switch the busy flags and
 * emit the change signals. List reads contain no co_await and finish in one go; saves, deletion
 * and the recipe page suspend on the network, so they hold a QPointer and test it before touching
 * the controller again. The products list and the package picker keep separate rows but share
 * m_page, m_totalCount and the loading flags. After a save or deletion the catalogue download is
 * awaited, and records that arrive by download are routed into the open lists.
 */
#include "modules/product/controllers/productscontroller.h"

#include "core/gfunction/companyformat.h"
#include "modules/product/controllers/sellingpricescontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/product/repositories/productsrepository.h"
#include "records/outlet/outlet.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Holds the one replaceable download function. It is a function-local static, so it is built at
// first use, and the returned reference lets setDownloader swap it for all controllers.
ProductsController::SetDownloader &downloader()
{
    static ProductsController::SetDownloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}

// Looked up at each call rather than cached, so the text follows a change of language.
QString allCategoryText()
{
    return Lang::t(QStringLiteral("all")) + u' ' + Lang::t(QStringLiteral("category"));
}

Outlet storedOutlet()
{
    // Stored text that does not parse as a JSON object leaves doc without an object, and a default
    // Outlet is returned instead of an error.
    const QJsonDocument doc = QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
    return doc.isObject() ? Outlet::fromJson(doc.object()) : Outlet();
}

Product productOf(const QVariantMap &map)
{
    return Product::fromJson(QJsonObject::fromVariantMap(map));
}

// A map without "id" gives an empty string.
QString idOf(const QVariantMap &map)
{
    return map.value(QStringLiteral("id")).toString();
}

void showPlain(const QString &text)
{
    SnackbarQueue::instance()->info(text, 4000);
}

// The HTTP layer already warned about this failure (a refused request of status 400 or 401, or
// a request sent while offline), so the screen adds nothing.
bool layerWarned(std::exception_ptr error)
{
    // Status 401 counts as shown whatever its text. Status 400 does too, except for the two
    // message texts below: a 400 containing "already used" gives false here, so the caller shows
    // that message itself.
    const auto shownByLayer = [](qint64 code, const QString &message) {
        if (code == 401)
            return true;
        return code == 400 && !message.contains(QStringLiteral("already used"))
               && !message.contains(QStringLiteral("The slug with value"));
    };
    // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort it
    // by type.
    try {
        std::rethrow_exception(error);
    } catch (const ServerError &e) {
        return shownByLayer(e.error().code, e.error().message);
    } catch (const RefusedWrite &e) {
        return shownByLayer(e.code(), e.text());
    } catch (const HttpFailure &e) {
        return e.isSocketError();
    } catch (...) {
    }
    // Any other exception type, and a status the lambda does not list such as 500, ends as false:
    // the caller has to show the failure.
    return false;
}

} // namespace

const QString ProductsController::categorySheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ModalCategory.qml");

void ProductsController::setDownloader(SetDownloader d)
{
    // An empty function restores the default download, so a replacement can be undone by passing
    // nullptr.
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

QCoro::Task<> ProductsController::download(QString setKey)
{
    // Hands back the task itself instead of awaiting it, so a failure of the download surfaces
    // where the caller awaits.
    return downloader()(std::move(setKey));
}

ProductsController::ProductsController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<ProductsRepository>())
    , m_isListView(PlatformType::isDesktop())
    , m_categoryText(allCategoryText())
{
    // Prices are drawn in the company's currency, which may arrive after the first rows.
    connect(CompanyFormat::changes(), &CompanyFormat::moneyFormatChanged, this, &ProductsController::productListChanged);
}

// Defined here because ProductsRepository is only forward declared in the header, and the
// unique_ptr needs the complete type to delete it.
ProductsController::~ProductsController() = default;

QString ProductsController::categoryText() const
{
    // m_categoryText holds the text of the moment it was set, so with no category selected it is
    // bypassed and the text looked up anew.
    return m_selectedCategoryId.isEmpty() ? allCategoryText() : m_categoryText;
}

ProductsController &ProductsController::to()
{
    return *Container::instance().findOrPut<ProductsController>();
}

void ProductsController::onInit()
{
    // The controller outlives a screen when it is registered, so the highlights of an earlier
    // visit are put back to the first row here.
    m_highlightIndex = 0;
    m_categoryHighlightIndex = 0;
    emit productListChanged();
    QPointer<ProductsController> self(this);
    // The pointer is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension.
    runDetached([](QPointer<ProductsController> self) -> QCoro::Task<> {
        const bool online = co_await GFunction::checkConnectivity();
        // The controller may have been destroyed during the check; then no warning is shown.
        if (self && !online) {
            qCDebug(lcApp) << "-------- No Connection Status --------";
            SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("no_connection")), 5000,
                                               Lang::t(QStringLiteral("open_setting")));
        }
    }(self), QStringLiteral("catalogue connection check"));
}

// --- the products list

QueryParam ProductsController::localQuery(int page, const QString &search, bool withCategory) const
{
    QueryParam q;
    q.page = page;
    q.perPage = 10;
    // Without a selected category the filter stays unset and entries of every category are read.
    // The package picker passes withCategory as false and so ignores the selection.
    if (withCategory && !m_selectedCategoryId.isEmpty()) {
        // The id travels as a bound argument, matched to the "?", and is not pasted into the
        // condition.
        q.filter = QStringLiteral("id_product_category = ?");
        q.filterArgs = {m_selectedCategoryId};
    }
    q.search = search;
    return q;
}

bool ProductsController::shownAtOutlet(const Product &product, const QString &outletId, const QString &outletName)
{
    // Both a missing list and an empty one mean that the entry is not restricted.
    if (!product.restrictedDepartments || product.restrictedDepartments->isEmpty())
        return true;
    return std::any_of(product.restrictedDepartments->cbegin(), product.restrictedDepartments->cend(),
                       [&](const IdCodeNameGeneral &ref) {
                           // A reference with an id is decided by the id alone: {id "7", name
                           // "Main"} does not match an outlet with id "8" that is also named
                           // "Main".
                           if (ref.id && !ref.id->isEmpty())
                               return *ref.id == outletId;
                           return ref.name.value_or(QString()) == outletName;
                       });
}

// Works on rows already read, so a page of ten may add fewer than ten rows, or none, to the list.
// The total count is taken in the store and does not reflect what is dropped here.
QList<Product> ProductsController::pageFilters(QList<Product> rows) const
{
    const Outlet outlet = storedOutlet();
    QList<Product> out;
    for (Product &p : rows) {
        // While selling, only the first item decides: an entry without items, or whose first item
        // is inactive, is left out even if a later item is active.
        if (m_isStartSelling && (p.products.isEmpty() || !p.products.first().isActive))
            continue;
        if (!shownAtOutlet(p, outlet.id, outlet.name))
            continue;
        // The rows are this function's own copy, so moving each entry out does not disturb the
        // caller's list.
        out.append(std::move(p));
    }
    return out;
}

QCoro::Task<> ProductsController::get(QueryParam param)
{
    m_isLoading = true;
    m_listed.clear();
    // Announced before the read, so that bound views learn of the busy state and the emptied list.
    emit productListChanged();
    try {
        // The count follows param alone, while the rows below follow m_searchText and the selected
        // category. A call with an empty param therefore still lists by the search and category in
        // force.
        m_totalCount = int(DBProvider::db().getTotalProductCount(param));
        m_page = 1;
        const QList<Product> rows = DBProvider::db().productList(localQuery(1, m_searchText, true));
        m_listed.reset(pageFilters(rows));
    } catch (...) {
        const QString text = failureText(std::current_exception());
        qWarning().noquote() << "error disini" << text;
        // The flag is cleared on this path as well, otherwise the screen would stay busy. The
        // failure ends here with its text shown; awaiting callers do not see it, unlike with
        // getLocalPkg.
        m_isLoading = false;
        showPlain(text);
        emit productListChanged();
        co_return;
    }
    m_isLoading = false;
    emit productListChanged();
    emit pagingChanged();
    co_return;
}

QCoro::Task<> ProductsController::loadMoreLocal()
{
    m_isLoadingMore = true;
    emit pagingChanged();
    try {
        const QList<Product> rows = DBProvider::db().productList(localQuery(m_page + 1, m_searchText, true));
        // Advanced only once the read has returned: if reading page 3 throws, m_page is still 2
        // and the next attempt asks for page 3 again.
        ++m_page;
        m_listed.append(pageFilters(rows));
    } catch (...) {
        m_isLoadingMore = false;
        showPlain(failureText(std::current_exception()));
        emit pagingChanged();
        co_return;
    }
    m_isLoadingMore = false;
    emit pagingChanged();
    co_return;
}

void ProductsController::load()
{
    loadSearch(QString());
}

void ProductsController::loadSearch(const QString &search)
{
    // The search set here reaches only the count in get(); the rows are searched by m_searchText,
    // which setSearchText stores beforehand.
    QueryParam q;
    q.search = search;
    runDetached(get(q), QStringLiteral("catalogue page"));
}

void ProductsController::startLoadMoreLocal()
{
    // The flag is shared with the package picker, so a further page being read for either list
    // holds back both.
    if (m_isLoadingMore)
        return;
    runDetached(loadMoreLocal(), QStringLiteral("catalogue further page"));
}

void ProductsController::setSearchValue(const QString &text)
{
    m_searchValue = text;
    emit productListChanged();
}

void ProductsController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    // Must be stored before loadSearch, because get() reads the rows with m_searchText. Storing it
    // later would list page 1 of the previous search.
    m_searchText = text;
    loadSearch(text);
    setSearchValue(text);
}

void ProductsController::setCategorySearchText(const QString &text)
{
    assign(m_categorySearchText, text);
}

// Changes the two members without a signal; callers emit productListChanged themselves, after all
// their changes.
void ProductsController::setCategory(const QVariant &category)
{
    const QVariantMap map = category.toMap();
    // A value that is not a map converts to an empty one, so it selects all categories just like
    // null does.
    if (category.isNull() || !category.isValid() || map.isEmpty()) {
        m_categoryText = allCategoryText();
        m_selectedCategoryId.clear();
    } else {
        m_categoryText = map.value(QStringLiteral("name")).toString();
        m_selectedCategoryId = map.value(QStringLiteral("id")).toString();
    }
}

void ProductsController::selectProductCategory(const QVariant &category)
{
    // Set before load(), as the page query takes the category from the member.
    setCategory(category);
    emit productListChanged();
    load();
}

void ProductsController::modalCategory()
{
    Navigator::instance().goDialog(QUrl(categorySheetPage),
                                   {{QStringLiteral("title"), Lang::t(QStringLiteral("select_product_category"))}});
}

void ProductsController::setCategoryAndCloseBottomSheet(const QVariant &category)
{
    selectProductCategory(category);
    Navigator::instance().close();
}

void ProductsController::clearState()
{
    setCategory(QVariant());
    m_searchText.clear();
    emit productListChanged();
    Navigator::instance().close();
}

void ProductsController::highlightNextItem(int count)
{
    // Stops at the last row instead of wrapping: with count 5, index 3 becomes 4 and 4 stays 4.
    // With count 0 the index is left alone.
    if (m_highlightIndex < count - 1)
        ++m_highlightIndex;
    emit productListChanged();
}

void ProductsController::highlightPreviousItem()
{
    if (m_highlightIndex > 0)
        --m_highlightIndex;
    emit productListChanged();
}

void ProductsController::highlightNextItemProductCategory(int count)
{
    if (m_categoryHighlightIndex < count - 1)
        ++m_categoryHighlightIndex;
    emit productListChanged();
}

void ProductsController::highlightPreviousItemProductCategory()
{
    if (m_categoryHighlightIndex > 0)
        --m_categoryHighlightIndex;
    emit productListChanged();
}

void ProductsController::setOpenSlideId(const QString &id)
{
    m_openSlideId = id;
    emit productListChanged();
}

// --- the package picker and the recipe picker

QCoro::Task<> ProductsController::getLocalPkg(QueryParam param)
{
    m_isLoading = true;
    m_package.clear();
    emit productListChanged();
    try {
        m_totalCount = int(DBProvider::db().getTotalProductCount(param));
        m_page = 1;
        // The search comes from param, not from m_searchText, and neither the category nor
        // pageFilters applies: the picker offers entries that the products list may hide.
        m_package.reset(DBProvider::db().productList(localQuery(1, param.search.value_or(QString()), false)));
    } catch (...) {
        m_isLoading = false;
        showPlain(failureText(std::current_exception()));
        emit productListChanged();
        // Passed on after the state is restored and the text shown, so an awaiting caller learns
        // that the page was not read.
        throw;
    }
    m_isLoading = false;
    emit productListChanged();
    emit pagingChanged();
    co_return;
}

QCoro::Task<> ProductsController::loadMoreLocalPkg(QString search)
{
    m_isLoadingMore = true;
    emit pagingChanged();
    try {
        // The search is not remembered between pages; the caller has to give the same text as for
        // page 1, or the appended rows belong to another result.
        const QList<Product> rows = DBProvider::db().productList(localQuery(m_page + 1, search, false));
        ++m_page;
        m_package.append(rows);
    } catch (...) {
        m_isLoadingMore = false;
        showPlain(failureText(std::current_exception()));
        emit pagingChanged();
        co_return;
    }
    m_isLoadingMore = false;
    emit pagingChanged();
    co_return;
}

QCoro::Task<> ProductsController::getProductIngredient(QueryParam param)
{
    QPointer<ProductsController> self(this);
    m_isLoading = true;
    emit productIngredientListChanged();
    // Kept aside so that the busy flag is reset once, below, for success and failure alike, before
    // the exception goes on.
    std::exception_ptr failure;
    try {
        ProductIngredients page = co_await m_repository->getProductIngredient(param);
        if (!self)
            co_return;
        // Replaced only when the answer is there: during the request, and after a failed one, the
        // previous page remains available.
        m_ingredients = std::move(page);
    } catch (const ServerError &e) {
        // A server refusal is shown and ends here; other failures are passed on through the
        // variable above.
        if (self)
            showPlain(e.error().message);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit productIngredientListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

void ProductsController::loadLocalPkg(const QString &search)
{
    QueryParam q;
    q.search = search;
    runDetached(getLocalPkg(q), QStringLiteral("package picker page"));
}

void ProductsController::startLoadMoreLocalPkg(const QString &search)
{
    if (m_isLoadingMore)
        return;
    runDetached(loadMoreLocalPkg(search), QStringLiteral("package picker further page"));
}

void ProductsController::loadProductIngredient(const QString &search)
{
    QueryParam q;
    q.search = search;
    runDetached(getProductIngredient(q), QStringLiteral("recipe components"));
}

QVariantMap ProductsController::productIngredientsMap() const
{
    return m_ingredients ? m_ingredients->toJson().toVariantMap() : QVariantMap();
}

// --- changes of entries

QCoro::Task<> ProductsController::saveQuick(Product product, Quick kind)
{
    QPointer<ProductsController> self(this);
    // This reference points into the controller and must not be used after the co_await below,
    // where the controller may be gone. The later code picks the flag again after testing self.
    bool &busy = kind == Quick::Status ? m_isUpdatingStatus : m_isUpdatingFavorite;
    busy = true;
    const QString id = product.id.value_or(QString());
    // The list shows the new value while it is saved, and the old one again if the save fails.
    std::optional<Product> old;
    // A copy, taken before the entry is replaced, since the pointer leads into the list itself. An
    // entry that is not listed leaves old empty, and nothing is then swapped or restored.
    if (Product *listed = m_listed.find(id))
        old = *listed;
    // A status change is written to each item along with a reason; a favourite change leaves the
    // items as they are.
    if (kind == Quick::Status) {
        for (ProductVariantModel &item : product.products) {
            item.status = product.status.value_or(QString());
            item.reason = QStringLiteral("Edited from NeltoVEMO");
        }
    }
    if (old)
        m_listed.replace(product);
    emit productListChanged();
    Product saved;
    try {
        saved = co_await m_repository->edit(product);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (self) {
            bool &flag = kind == Quick::Status ? self->m_isUpdatingStatus : self->m_isUpdatingFavorite;
            flag = false;
            // Undoes the provisional entry, so the list does not go on showing a value the server
            // did not take.
            if (old)
                self->m_listed.replace(*old);
            if (!layerWarned(failure))
                SnackbarQueue::instance()->warning(failureText(failure));
            emit self->productListChanged();
        }
        // Rethrown even when the controller is gone, so whoever awaits the save still gets the
        // failure.
        std::rethrow_exception(failure);
    }
    if (!self)
        co_return;
    // The server's answer takes the place of the provisional entry, bringing along whatever else
    // the server changed.
    m_listed.replace(saved);
    // A save can also start with no dialog open; without the name test, close() would then leave
    // the current screen.
    if (Navigator::instance().currentName().startsWith(QStringLiteral("dialog-")))
        Navigator::instance().close();
    (kind == Quick::Status ? m_isUpdatingStatus : m_isUpdatingFavorite) = false;
    emit productListChanged();
    // Awaited last, with the busy flag already cleared, so the controls are free during the
    // download. A failure here reaches the caller but does not bring the old entry back. Nothing
    // after it touches the controller.
    co_await download(QStringLiteral("product_catalogs"));
}

QCoro::Task<> ProductsController::saveStatus(Product product)
{
    return saveQuick(std::move(product), Quick::Status);
}

QCoro::Task<> ProductsController::saveFavorite(Product product)
{
    return saveQuick(std::move(product), Quick::Favorite);
}

void ProductsController::setStatusProduct(const QVariantMap &product)
{
    runDetached(saveStatus(productOf(product)), QStringLiteral("status save"));
}

void ProductsController::setFavoriteProduct(const QVariantMap &product)
{
    runDetached(saveFavorite(productOf(product)), QStringLiteral("favourite save"));
}

QCoro::Task<HttpResponse> ProductsController::deleteEntry(Product product)
{
    QPointer<ProductsController> self(this);
    // Lets the views mark the entry being deleted; it is cleared below on success and on failure.
    m_deletingId = product.id.value_or(QString());
    emit productListChanged();
    HttpResponse answer;
    std::exception_ptr failure;
    try {
        const QString id = product.id.value_or(QString());
        answer = co_await m_repository->deleteProduct(id);
        // Has to precede load(), which reads page 1 from the local store: the deletion must have
        // been downloaded before the list is read again.
        co_await download(QStringLiteral("product_catalogs"));
        if (self) {
            self->load();
            SnackbarQueue::instance()->success(u'"' + product.name.value_or(QString()) + QStringLiteral("\" ")
                                               + Lang::t(QStringLiteral("delete_success")));
        }
    } catch (const ServerError &e) {
        // Only a ServerError is shown here, whether it came from the deletion or from the download
        // after it. Other failures are passed on without a message.
        SnackbarQueue::instance()->warning(e.error().message);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        self->m_deletingId.clear();
        emit self->productListChanged();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return answer;
}

void ProductsController::deleteProduct(const QVariantMap &product)
{
    // The wrapper awaits the deletion and drops its answer, turning it into a task without a
    // result. The inner task is a parameter, so it lives in the wrapper's frame until it is
    // finished.
    runDetached([](QCoro::Task<HttpResponse> t) -> QCoro::Task<> { co_await std::move(t); }(deleteEntry(productOf(product))),
                QStringLiteral("catalogue deletion"));
}

// --- display helpers

Product &ProductsController::entryOf(const QVariantMap &map)
{
    // The list's own entry is preferred over the map, then the picker's. The reference returned is
    // good only until that list changes.
    if (Product *listed = m_listed.find(idOf(map)))
        return *listed;
    if (Product *picked = m_package.find(idOf(map)))
        return *picked;
    // A member rather than a local, so that a reference can be returned; the next map with an
    // unlisted id overwrites it.
    m_scratch = productOf(map);
    return m_scratch;
}

// Takes the record by non-const reference because items may be removed from it. Called through
// getRangePrice on a listed entry, that removal stays in the list.
QString ProductsController::rangePrice(Product &product)
{
    if (!product.variants.isEmpty()) {
        const QString name = product.name.value_or(QString());
        // With variants present, items named exactly like the entry itself are taken out and do
        // not count towards the range.
        product.products.removeIf([&](const ProductVariantModel &item) { return item.name == name; });
    }
    if (product.products.isEmpty())
        return GFunction::formatCurrency(product.unitPrice.max);
    QList<double> values;
    if (product.products.size() == 1) {
        const ProductVariantModel &item = product.products.first();
        if (item.sellingPrices.isEmpty())
            return GFunction::formatCurrency(item.unitPrice);
        // The unit price is rounded here but not in the branch for several items. A unit price of
        // 9.6 with price rows 10 and 12 gives 10, 10, 12, hence the range 10 - 12.
        values << std::round(item.unitPrice);
        for (const SellingPrice &row : item.sellingPrices)
            values << row.price.amount;
    } else {
        // All items and all their price rows enter one range: items at 5000 and 7000, the second
        // with a row of 4500, give 4500 - 7000.
        for (const ProductVariantModel &item : product.products) {
            values << item.unitPrice;
            for (const SellingPrice &row : item.sellingPrices)
                values << row.price.amount;
        }
    }
    // Sorting puts the lowest price first and the highest last. The list cannot be empty here, as
    // each branch above adds at least one unit price.
    std::sort(values.begin(), values.end());
    const double low = values.first();
    const double high = values.last();
    if (low == high)
        return GFunction::formatCurrency(low);
    return GFunction::formatCurrency(low) + QStringLiteral(" - ") + GFunction::formatCurrency(high);
}

bool ProductsController::multiPrice(const Product &product)
{
    // Several items: the marker shows when any of them has more than one price row.
    return std::any_of(product.products.cbegin(), product.products.cend(),
                       [](const ProductVariantModel &item) { return item.sellingPrices.size() > 1; });
}

QString ProductsController::imageAddress(const Product &product)
{
    // Looks at the first attachment only; an empty list, a null first entry or a missing url all
    // give an empty string.
    const auto firstUrl = [](const QList<std::optional<AttachmentModel>> &list) -> QString {
        if (list.isEmpty() || !list.first() || !list.first()->url)
            return QString();
        return *list.first()->url;
    };
    QString url = firstUrl(product.attachments);
    // Falls back to the first item's picture when the entry has none, and also when its url is an
    // empty text.
    if (url.isEmpty() && !product.products.isEmpty())
        url = firstUrl(product.products.first().attachments);
    return url;
}

QString ProductsController::getRangePrice(const QVariantMap &product)
{
    return rangePrice(entryOf(product));
}

bool ProductsController::isMultiPrice(const QVariantMap &product)
{
    return multiPrice(entryOf(product));
}

bool ProductsController::imageCondition(const QVariantMap &product)
{
    return !imageAddress(entryOf(product)).isEmpty();
}

QString ProductsController::imageSource(const QVariantMap &product)
{
    return imageAddress(entryOf(product));
}

// --- state

void ProductsController::setListView(bool on)
{
    assign(m_isListView, on);
}

void ProductsController::setHighlightIndex(int index)
{
    assign(m_highlightIndex, index);
}

void ProductsController::setCategoryHighlightIndex(int index)
{
    assign(m_categoryHighlightIndex, index);
}

void ProductsController::setKeyboardNavigation(bool on)
{
    assign(m_isKeyboardNavigation, on);
}

void ProductsController::setCategoryNavigation(bool on)
{
    assign(m_isCategoryNavigation, on);
}

void ProductsController::setStartSelling(bool on)
{
    // Takes effect at the next page read, where pageFilters tests it; rows already listed stay
    // until then.
    assign(m_isStartSelling, on);
}

void ProductsController::setRouteArguments(const QVariantMap &arguments)
{
    assign(m_routeArguments, arguments);
}

void ProductsController::setDetailProduct(const QVariantMap &product)
{
    assign(m_detailProduct, product);
}

// --- the download keeps the open list in step

void ProductsController::attachDownloads()
{
    // Only a registered controller has a list on screen; without one nothing is shown to update.
    DownloadSets::attachOpenList(
        QStringLiteral("product_catalogs"),
        [](SetDescription::Change change, const QJsonObject &record) {
            auto *c = Container::instance().find<ProductsController>();
            if (!c)
                return;
            const Product entry = Product::fromJson(record);
            switch (change) {
            case SetDescription::Change::Created:
                // The entry may already be listed, so replacing is tried first and it goes in
                // front only when no row has its id. This avoids a second row for the same entry.
                if (!c->m_listed.replace(entry))
                    c->m_listed.prepend(entry);
                break;
            case SetDescription::Change::Modified:
                // An entry that is not listed is ignored; a change alone does not bring it into
                // the list.
                c->m_listed.replace(entry);
                break;
            case SetDescription::Change::Deleted:
                c->m_listed.removeId(entry.id.value_or(QString()));
                break;
            }
        },
        [] {
            // The record callback above changes rows without emitting productListChanged; that is
            // left to this second callback.
            if (auto *c = Container::instance().find<ProductsController>())
                emit c->productListChanged();
        });
    DownloadSets::attachOpenList(
        QStringLiteral("product_prices"),
        [](SetDescription::Change change, const QJsonObject &record) {
            // Price records concern the selling-price list, so they go to its controller, and are
            // dropped when none is registered.
            if (auto *c = Container::instance().find<SellingPricesController>())
                c->followDownload(change, record);
        },
        [] {
            if (auto *c = Container::instance().find<SellingPricesController>())
                c->notifyProductList();
        });
}
