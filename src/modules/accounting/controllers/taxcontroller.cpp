/*
 * Feeds a picker of taxes from the local database in pages of 10. The first page is read along
 * with a total count, and further pages are appended under the same search text. Both reads build
 * their query in one helper from the stored search, so a first load must come before loading more.
 * One signal announces rows, total and loading flags together.
 */
#include "modules/accounting/controllers/taxcontroller.h"

#include "core/http/dioservice.h"
#include "core/logging.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"

TaxController::TaxController(QObject *parent)
    : QObject(parent)
{
}

QueryParam TaxController::pageQuery(int page) const
{
    QueryParam q;
    q.page = page;
    q.perPage = 10;
    q.search = m_search;
    return q;
}

void TaxController::get(const QString &search)
{
    m_isLoading = true;
    emit taxListChanged();
    m_search = search;
    try {
        // m_search must be set before this, because pageQuery copies it into the query.
        const QueryParam first = pageQuery(1);
        // Counted under the list's own conditions, so the end of the list asks for no empty pages.
        m_totalTaxes = int(DBProvider::db().taxListCount(first));
        m_page = 1;
        m_taxes = DBProvider::db().taxList(first);
    } catch (...) {
        m_isLoading = false;
        emit taxListChanged();
        throw;
    }
    m_isLoading = false;
    emit taxListChanged();
}

void TaxController::startGet(const QString &search)
{
    try {
        get(search);
    } catch (...) {
        qCWarning(lcApp).noquote() << "tax list:" << failureText(std::current_exception());
    }
}

void TaxController::loadMore()
{
    m_isLoadingMore = true;
    emit taxListChanged();
    // Holding page 1, this asks for page 2. The number moves on after the read succeeds, so a
    // failed read is asked again and no page is skipped.
    try {
        // The next page of the search the first page was read for.
        m_taxes += DBProvider::db().taxList(pageQuery(m_page + 1));
        ++m_page;
    } catch (...) {
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    m_isLoadingMore = false;
    emit taxListChanged();
}

QVariantList TaxController::taxesVariant() const
{
    QVariantList out;
    out.reserve(m_taxes.size());
    for (const Tax &t : m_taxes)
        out.append(t.toJson().toVariantMap());
    return out;
}
