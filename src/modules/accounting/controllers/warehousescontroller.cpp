/*
 * Feeds a picker of warehouses from the local database, page by page. A first load stores the
 * search text, page size and page number, and loading more rebuilds its query from these. Read
 * failures end in a snackbar instead of reaching the caller, and the loading flag is cleared
 * afterwards on either path.
 */
#include "modules/accounting/controllers/warehousescontroller.h"

#include "core/http/dioservice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"

WarehousesController::WarehousesController(QObject *parent)
    : QObject(parent)
{
}

QueryParam WarehousesController::pageQuery(int page) const
{
    QueryParam q;
    q.page = page;
    q.perPage = m_perPage;
    q.search = m_search;
    return q;
}

void WarehousesController::get(const QueryParam &param)
{
    m_isLoading = true;
    emit warehouseListChanged();
    // Kept for loadMore, which gets no query of its own. A query without search text is stored as
    // an empty string.
    m_search = param.search.value_or(QString());
    m_perPage = param.perPage;
    try {
        // Counted under the list's own conditions, so the end of the list asks for no empty pages.
        m_totalWarehouses = int(DBProvider::db().warehouseListCount(param));
        // The page asked for need not be 1: after a get for page 3, loadMore asks for page 4.
        m_page = param.page;
        m_warehouses = DBProvider::db().warehouseList(param);
    } catch (...) {
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    m_isLoading = false;
    emit warehouseListChanged();
}

void WarehousesController::startGet(const QString &search)
{
    QueryParam first;
    first.page = 1;
    first.perPage = 10;
    first.search = search;
    get(first);
}

void WarehousesController::loadMore()
{
    m_isLoadingMore = true;
    emit warehouseListChanged();
    // The append comes before the increment, so a throwing read leaves rows and page number as
    // they were and the same page can be asked again.
    try {
        // The next page of the search the first page was read for.
        m_warehouses += DBProvider::db().warehouseList(pageQuery(m_page + 1));
        ++m_page;
    } catch (...) {
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    m_isLoadingMore = false;
    emit warehouseListChanged();
}

QVariantList WarehousesController::warehousesVariant() const
{
    QVariantList out;
    out.reserve(m_warehouses.size());
    for (const Warehouse &w : m_warehouses)
        out.append(w.toJson().toVariantMap());
    return out;
}
