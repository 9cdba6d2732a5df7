#include "modules/accounting/controllers/businessescontroller.h"

#include "core/detached.h"
#include "core/logging.h"
#include "ui/helpers/snackbarcenter.h"

#include <QJsonDocument>
#include <QPointer>

BusinessesController::BusinessesController(QObject *parent)
    : QObject(parent)
{
}

QCoro::Task<std::optional<Businesses>> BusinessesController::get(QueryParam param)
{
    QPointer<BusinessesController> self(this);
    m_isLoading = true;
    emit businessesListChanged();
    std::optional<Businesses> read;
    try {
        Businesses page = co_await m_repository.get(param);
        read = std::move(page);
    } catch (...) {
        // The rows held stay and nothing is said: the picker is usable as it was.
    }
    if (!self)
        co_return read;
    if (read) {
        qCDebug(lcApp).noquote() << QJsonDocument(read->toJson()).toJson(QJsonDocument::Compact);
        m_page = read;
    }
    m_isLoading = false;
    emit businessesListChanged();
    co_return read;
}

QCoro::Task<> BusinessesController::loadmore()
{
    const QString next = m_page ? m_page->links.next.value_or(QString()) : QString();
    if (next.isEmpty())
        co_return;
    QPointer<BusinessesController> self(this);
    m_isLoadingMore = true;
    emit businessesListChanged();
    try {
        Businesses more = co_await m_repository.loadmore(next);
        if (!self)
            co_return;
        if (m_page) {
            m_page->appendPage(std::move(more));
        }
    } catch (const ServerError &e) {
        if (!self)
            co_return;
        m_isLoadingMore = false;
        emit businessesListChanged();
        SnackbarQueue::instance()->info(e.error().message, 4000);
        co_return;
    } catch (...) {
        // Cleared on every failure, so a later scroll to the end tries again.
        if (self) {
            m_isLoadingMore = false;
            emit businessesListChanged();
        }
        throw;
    }
    m_isLoadingMore = false;
    emit businessesListChanged();
}

bool BusinessesController::canLoadMore() const
{
    return m_page && m_page->results.size() < m_page->count && !m_page->links.next.value_or(QString()).isEmpty()
           && !m_isLoadingMore;
}

void BusinessesController::startGet(int perPage, const QString &search)
{
    QueryParam param;
    param.page = 1;
    param.perPage = perPage;
    param.search = search;
    auto load = [](BusinessesController *self, QueryParam p) -> QCoro::Task<> { co_await self->get(p); };
    runDetached(load(this, param), QStringLiteral("loading the business types"));
}

void BusinessesController::startLoadmore()
{
    if (canLoadMore())
        runDetached(loadmore(), QStringLiteral("loading more business types"));
}

QVariantList BusinessesController::rowsVariant() const
{
    QVariantList out;
    if (!m_page)
        return out;
    for (const Business &b : m_page->results)
        out.append(b.toJson().toVariantMap());
    return out;
}
