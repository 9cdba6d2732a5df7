/*
 * Holds the role list for QML and keeps overlapping reads from mixing. reload() drops the held
 * page and starts get(); loadMore() asks canLoadMore() and starts loadmore(), which appends to the
 * held page. get() raises m_generation, and both coroutines compare it after their wait, so rows
 * of a replaced list are discarded. Page and flags share one change signal.
 */
#include "modules/user-role/controllers/userrolecontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/notifier.h"
#include "modules/user-role/repositories/userrolerepository.h"

#include <QPointer>

UserRoleController::UserRoleController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<UserRoleRepository>())
{
}

// Defined here, where UserRoleRepository is a complete type, as the unique_ptr needs to delete it.
UserRoleController::~UserRoleController() = default;

UserRoleController &UserRoleController::to()
{
    return *Container::instance().findOrPut<UserRoleController>();
}

QCoro::Task<> UserRoleController::get(QueryParam param)
{
    QPointer<UserRoleController> self(this);
    // Read A takes 1 and read B takes 2; when A answers late, 1 differs from 2 and A leaves
    // without clearing m_isLoading, which still belongs to B. The self test comes first there,
    // since the controller may be gone after the wait.
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    emit userRolesListChanged();
    std::exception_ptr failure;
    UserRoles page;
    try {
        page = co_await m_repository->get(param);
    } catch (...) {
        // Kept for later so that a failure passes the same generation test as an answer: an
        // outdated read shows no warning.
        failure = std::current_exception();
    }
    // A later read took over; its answer is the one shown.
    if (!self || generation != m_generation)
        co_return;
    m_isLoading = false;
    if (failure) {
        if (m_page)
            Notifier::instance()->warning(failureText(failure));
        emit userRolesListChanged();
        co_return;
    }
    m_page = page;
    emit userRolesListChanged();
}

QCoro::Task<> UserRoleController::loadmore()
{
    if (!m_page || !m_page->links || !m_page->links->next || m_page->links->next->isEmpty())
        co_return;
    QPointer<UserRoleController> self(this);
    const QString next = *m_page->links->next;
    // Read but not raised: a next page continues the current list and must not outdate a get()
    // under way.
    const quint64 generation = m_generation;
    m_isLoadingMore = true;
    emit userRolesListChanged();
    std::exception_ptr failure;
    UserRoles more;
    try {
        more = co_await m_repository->loadmore(next);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared even when the list was replaced meanwhile, otherwise canLoadMore() would refuse from
    // then on.
    m_isLoadingMore = false;
    if (failure) {
        Notifier::instance()->warning(failureText(failure));
    } else if (m_page && generation == m_generation) {
        // The links come from the new page so that the next call moves on instead of fetching the
        // same rows again.
        m_page->links = more.links;
        m_page->count = more.count;
        m_page->pageContext = more.pageContext;
        QList<Roles> rows = m_page->results.value_or(QList<Roles>());
        rows.append(more.results.value_or(QList<Roles>()));
        m_page->results = rows;
    }
    emit userRolesListChanged();
}

void UserRoleController::reload(int perPage, const QString &search)
{
    // With no page held, a failure of this read gives no warning, as get() warns only over a held
    // page.
    m_page.reset();
    QueryParam param;
    param.page = 1;
    param.perPage = perPage;
    param.search = search;
    runDetached(get(param), QStringLiteral("role list"));
}

bool UserRoleController::canLoadMore() const
{
    if (!m_page || m_isLoadingMore)
        return false;
    const bool hasNext = m_page->links && m_page->links->next && !m_page->links->next->isEmpty();
    // 20 rows held of a count of 45 allow another page; a missing count reads as 0 and allows
    // none.
    return hasNext && m_page->size() < m_page->count.value_or(0);
}

void UserRoleController::loadMore()
{
    if (canLoadMore())
        runDetached(loadmore(), QStringLiteral("role list next page"));
}

QVariantMap UserRoleController::roleAt(int index) const
{
    if (!m_page || !m_page->results || index < 0 || index >= m_page->results->size())
        return {};
    return m_page->results->at(index).toJson().toVariantMap();
}

QVariantMap UserRoleController::pageVariant() const
{
    return m_page ? m_page->toJson().toVariantMap() : QVariantMap();
}
