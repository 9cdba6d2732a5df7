// The product feed and the code look-up.
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/orderfeedmodel.h"

#include <utility>

#include "core/config.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <stdexcept>

namespace {
// Rows asked of the store per page. get() and loadMore() must use the same size, or page 2 would
// not begin where page 1 ended.
constexpr int kFeedPageSize = 16;

// The current outlet's id; the feed cannot be filtered without one.
QString currentOutletId()
{
    // The preference holds the whole outlet as JSON, of which the feed needs only the id. Both
    // loads call this inside their try block, so the throw below still clears their loading flag.
    const QString text = Preferences::instance()->getString(QStringLiteral("outlet"));
    if (text.isEmpty())
        throw std::runtime_error("no outlet is chosen");
    return Outlet::fromJson(Json::parseObject(text.toUtf8())).id;
}

// Favourites, one category, or everything.
void applyCategory(QueryParam &param, const QString &category)
{
    // Both fields are emptied first so that a filter brought in by the caller cannot survive. An
    // empty category then leaves no filter at all, which means everything.
    param.filter.clear();
    param.filterArgs.clear();
    if (category == u"favorite") {
        param.filter = QStringLiteral("is_favorite = 1");
    } else if (!category.isEmpty()) {
        param.filter = QStringLiteral("id_product_category = ?");
        param.filterArgs = {category};
    }
}

// An entry with variants may also list an item named like itself, which is never sold; it goes
// when the page loads, so a tile's price and a tap see the same items however often tiles draw.
void dropEntryNamedItems(Product &entry)
{
    // An entry without variants keeps all its items, even one that shares its name.
    if (entry.variants.isEmpty())
        return;
    const QString name = entry.name.value_or(QString());
    entry.products.removeIf([&name](const ProductVariantModel &item) { return item.name == name; });
}

QList<Product> shownAt(const QList<Product> &entries, const QString &outletId)
{
    QList<Product> out;
    for (const Product &entry : entries) {
        if (OrdersController::isShownAt(entry, outletId)) {
            out.append(entry);
            // The edit is made on the copy in the result, and only after isShownAt has judged the
            // entry with its full item list.
            dropEntryNamedItems(out.last());
        }
    }
    return out;
}

// A server error is shown and ends the load; anything else is passed on.
void reportFeedFailure(std::exception_ptr error)
{
    try {
        // Rethrowing is what gives the stored exception its type back. One that is not a
        // ServerError, such as the missing outlet, leaves this function and then the load that
        // called it.
        std::rethrow_exception(error);
    } catch (const ServerError &e) {
        Notifier::instance()->info(e.error().message);
    }
}
} // namespace

// An entry needs at least one item that is both salable and active; one salable but inactive item
// beside an active but unsalable one does not count. A missing or empty outlet list means no
// restriction, otherwise the outlet's id must be in it.
bool OrdersController::isShownAt(const Product &entry, const QString &outletId)
{
    bool sellable = false;
    for (const ProductVariantModel &item : entry.products)
        sellable = sellable || (item.isSalable && item.isActive);
    if (!sellable)
        return false;
    if (!entry.restrictedDepartments || entry.restrictedDepartments->isEmpty())
        return true;
    for (const IdCodeNameGeneral &outlet : *entry.restrictedDepartments) {
        if (outlet.id == outletId)
            return true;
    }
    return false;
}

// Loads the first page and replaces the list. Paging, search and filter in param are overwritten
// from the controller's state, so the caller's values for those have no effect.
QCoro::Task<> OrdersController::get(QueryParam param)
{
    isLoading = true;
    hasFavorite = false;
    try {
        const QString outletId = currentOutletId();
        if (PlatformType::isAndroid()) {
            const QString release = QSysInfo::productVersion();
            // Only the leading digits count, so "8.1.0" gives 8. A release that starts otherwise
            // leaves androidVersion as it was.
            const QRegularExpressionMatch lead = QRegularExpression(QStringLiteral("^\\d+")).match(release);
            if (lead.hasMatch())
                androidVersion = lead.captured().toInt();
        }
        page = 1;
        param.page = 1;
        param.perPage = kFeedPageSize;
        param.search = searchValue;
        applyCategory(param, category);
        DBProvider &db = DBProvider::db();
        // Counted by the store before shownAt drops entries, so this can be larger than the number
        // of tiles ever shown.
        totalProducts = int(db.getTotalProductCount(param));
        QList<Product> kept = shownAt(db.productList(param), outletId);
        for (const Product &entry : kept)
            hasFavorite = hasFavorite || entry.isFavorite;
        // Replaced only once the query and the filtering have succeeded; a failure before this
        // keeps the earlier list on screen.
        product = std::move(kept);
    } catch (...) {
        // Whatever failed, the feed is not left loading.
        isLoading = false;
        update({QStringLiteral("order_section")});
        reportFeedFailure(std::current_exception());
        co_return;
    }
    isLoading = false;
    update({QStringLiteral("order_section")});
}

QCoro::Task<> OrdersController::loadMore()
{
    isLoadingMore = true;
    try {
        QueryParam param;
        // The page number counts pages read from the store, not tiles kept: if 10 of the first 16
        // rows are shown, the next request is still page 2.
        param.page = page + 1;
        param.perPage = kFeedPageSize;
        param.search = searchValue;
        applyCategory(param, category);
        const QString outletId = currentOutletId();
        const QList<Product> rows = DBProvider::db().productList(param);
        // Advanced only after the query returned, so a failed query leaves the same page to be
        // asked for again.
        ++page;
        product.append(shownAt(rows, outletId));
        // The rows shown so far stay as they are: only the page's own rows are built.
        feedModel()->sync(product, true);
    } catch (...) {
        isLoadingMore = false;
        update({QStringLiteral("order_section")});
        reportFeedFailure(std::current_exception());
        co_return;
    }
    isLoadingMore = false;
    update({QStringLiteral("order_section")});
}

void OrdersController::startGet()
{
    runDetached(get(), QStringLiteral("product feed"));
}

void OrdersController::startLoadMore()
{
    runDetached(loadMore(), QStringLiteral("product feed, next page"));
}

QList<Product> OrdersController::searchProductByCode(const QString &code, bool byScanCode)
{
    if (code.isEmpty())
        return {};
    QList<Product> found;
    try {
        // Candidates by text, then only exact codes: "123" must never find an item "1234".
        QueryParam byItems;
        byItems.perPage = 10;
        byItems.search = code;
        if (byScanCode)
            byItems.filter = QStringLiteral("scan_code=") + code;
        QList<Product> candidates = byScanCode ? DBProvider::db().getProductByChildrenCode(byItems)
                                               : DBProvider::db().entriesWithItem(code, ItemKey::Code);
        QueryParam byOwnCode;
        byOwnCode.perPage = 10;
        byOwnCode.filter = QStringLiteral("code = ?");
        byOwnCode.filterArgs = {code};
        for (const Product &entry : DBProvider::db().productList(byOwnCode)) {
            // An entry can be found both through its items and by its own code; comparing ids
            // keeps it from being listed twice.
            const bool listed = std::any_of(candidates.cbegin(), candidates.cend(),
                                            [&entry](const Product &p) { return p.id == entry.id; });
            if (!listed)
                candidates.append(entry);
        }
        for (const Product &entry : candidates) {
            bool matches = entry.code == code;
            if (!byScanCode) {
                for (const ProductVariantModel &item : entry.products)
                    matches = matches || item.code == code;
            }
            if (matches)
                found.append(entry);
        }
    } catch (...) {
        // A failure shows a warning and gives an empty list, which the caller cannot tell from a
        // code that matched nothing.
        Notifier::instance()->warning(failureText(std::current_exception()));
        return {};
    }
    return found;
}

std::optional<Product> OrdersController::entryOfItem(const QString &itemId, bool includeDeleted)
{
    if (itemId.isEmpty())
        return std::nullopt;
    const ChildrenLookup lookup = includeDeleted ? ChildrenLookup::IncludeDeleted : ChildrenLookup::Sellable;
    for (const Product &entry : DBProvider::db().entriesWithItem(itemId, ItemKey::Id, lookup)) {
        for (const ProductVariantModel &item : entry.products) {
            // The returned entry is the first one that really lists the item among its products;
            // when none does, the result is nullopt.
            if (item.id == itemId)
                return entry;
        }
    }
    return std::nullopt;
}

void OrdersController::updateBarcode(const QString &text)
{
    barcode = text;
    update();
}

void OrdersController::codeLookupEnded()
{
    // The signal goes out only on the step from 1 to 0. With two look-ups pending, the first call
    // is silent and the second emits; a further call does nothing, so the count never drops below
    // zero here.
    if (m_pendingCodeLookups > 0 && --m_pendingCodeLookups == 0)
        emit codeLookupsEnded();
}

void OrdersController::setHoldingTypedAhead(bool on)
{
    if (on == m_holdingTypedAhead)
        return;
    // Text is cleared when holding starts, not when it ends, because takeTypedAhead ends the hold
    // first and reads the text afterwards.
    if (on)
        m_typedAhead.clear();
    m_holdingTypedAhead = on;
    emit holdingTypedAheadChanged();
}

QStringList OrdersController::takeTypedAhead()
{
    setHoldingTypedAhead(false);
    // The exchange hands the text over and leaves the member empty, so the same text is not
    // returned twice.
    return std::exchange(m_typedAhead, {});
}
