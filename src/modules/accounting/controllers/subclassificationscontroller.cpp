#include "modules/accounting/controllers/subclassificationscontroller.h"

#include "core/detached.h"
#include "ui/helpers/snackbarcenter.h"

#include <QPointer>

SubClassificationsController::SubClassificationsController(QObject *parent)
    : QObject(parent)
{
}

void SubClassificationsController::clear()
{
    m_page.reset();
    emit subClassificationsListChanged();
}

QCoro::Task<std::optional<SubClassifications>> SubClassificationsController::get(QueryParam param)
{
    QPointer<SubClassificationsController> self(this);
    m_isLoading = true;
    emit subClassificationsListChanged();
    std::optional<SubClassifications> read;
    try {
        SubClassifications page = co_await m_repository.get(param);
        read = std::move(page);
    } catch (...) {
        if (self && m_page) // a load that finished meanwhile: the list is shown, so say why
            SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    if (!self)
        co_return read;
    if (read)
        m_page = read;
    m_isLoading = false;
    emit subClassificationsListChanged();
    co_return read;
}

QCoro::Task<> SubClassificationsController::loadmore()
{
    const QString next = m_page ? m_page->links.next.value_or(QString()) : QString();
    if (next.isEmpty())
        co_return;
    QPointer<SubClassificationsController> self(this);
    m_isLoadingMore = true;
    emit subClassificationsListChanged();
    try {
        SubClassifications more = co_await m_repository.loadmore(next);
        if (!self)
            co_return;
        if (m_page) {
            m_page->appendPage(std::move(more));
        }
    } catch (const ServerError &e) {
        if (!self)
            co_return;
        m_isLoadingMore = false;
        emit subClassificationsListChanged();
        SnackbarQueue::instance()->info(e.error().message, 4000);
        co_return;
    } catch (...) {
        // The picker stays usable: a later scroll to the end tries again.
        if (self) {
            m_isLoadingMore = false;
            emit subClassificationsListChanged();
        }
        throw;
    }
    m_isLoadingMore = false;
    emit subClassificationsListChanged();
}

void SubClassificationsController::startLoad(int perPage, const QString &search)
{
    clear();
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    q.search = search;
    runDetached(loadFirst(q), QStringLiteral("sub-classifications load"));
}

QCoro::Task<> SubClassificationsController::loadFirst(QueryParam param)
{
    co_await get(param);
}

void SubClassificationsController::startLoadMore()
{
    if (!m_page || m_page->results.size() >= m_page->count || m_isLoadingMore)
        return;
    if (m_page->links.next.value_or(QString()).isEmpty())
        return;
    runDetached(loadmore(), QStringLiteral("sub-classifications next page"));
}

QVariantList SubClassificationsController::rowsVariant() const
{
    QVariantList out;
    if (!m_page)
        return out;
    for (const SubClassification &s : m_page->results)
        out.append(s.toJson().toVariantMap());
    return out;
}
