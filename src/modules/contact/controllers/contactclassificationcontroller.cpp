#include "modules/contact/controllers/contactclassificationcontroller.h"

#include "core/detached.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

namespace {
void showPlain(const QString &message)
{
    SnackbarQueue::instance()->info(message, 4000);
}
} // namespace

ContactClassificationController::ContactClassificationController(QObject *parent)
    : QObject(parent)
{
}

void ContactClassificationController::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void ContactClassificationController::setLoading(bool ContactClassificationController::*flag, bool on)
{
    this->*flag = on;
    emit contactClassificationsListChanged();
}

QCoro::Task<> ContactClassificationController::get(QueryParam param)
{
    QPointer<ContactClassificationController> self(this);
    setLoading(&ContactClassificationController::m_isLoading, true);
    try {
        ContactClassifications page = co_await m_repository.get(param);
        if (!self)
            co_return;
        m_page = std::move(page);
    } catch (const ServerError &e) {
        if (self)
            setLoading(&ContactClassificationController::m_isLoading, false);
        showPlain(e.error().message);
        co_return;
    } catch (...) {
        if (self)
            setLoading(&ContactClassificationController::m_isLoading, false);
        throw;
    }
    setLoading(&ContactClassificationController::m_isLoading, false);
}

QCoro::Task<> ContactClassificationController::loadmore()
{
    const QString next = m_page.links.next.value_or(QString());
    if (next.isEmpty()) // the last page is held: asking the bare address would fetch the API root
        co_return;
    QPointer<ContactClassificationController> self(this);
    setLoading(&ContactClassificationController::m_isLoadingMore, true);
    try {
        ContactClassifications more = co_await m_repository.loadmore(next);
        if (!self)
            co_return;
        m_page.appendPage(std::move(more));
    } catch (const ServerError &e) {
        if (self)
            setLoading(&ContactClassificationController::m_isLoadingMore, false);
        showPlain(e.error().message);
        co_return;
    } catch (...) {
        if (self)
            setLoading(&ContactClassificationController::m_isLoadingMore, false);
        throw;
    }
    setLoading(&ContactClassificationController::m_isLoadingMore, false);
}

QCoro::Task<std::optional<ContactClassification>> ContactClassificationController::create(
    ContactClassification classification)
{
    QPointer<ContactClassificationController> self(this);
    m_isLoadingCreate = true;
    emit isLoadingCreateChanged();
    std::optional<ContactClassification> created;
    try {
        ContactClassification answer = co_await m_repository.create(classification);
        created = std::move(answer);
    } catch (const ServerError &e) {
        showPlain(e.error().message);
    } catch (...) {
        if (self) {
            m_isLoadingCreate = false;
            emit isLoadingCreateChanged();
        }
        throw;
    }
    if (self) {
        m_isLoadingCreate = false;
        emit isLoadingCreateChanged();
    }
    co_return created;
}

void ContactClassificationController::onClose()
{
    m_isLoading = false;
    m_isLoadingMore = false;
    emit contactClassificationsListChanged();
}

QVariantList ContactClassificationController::rowsVariant() const
{
    QVariantList out;
    for (const ContactClassification &c : m_page.results)
        out.append(c.toJson().toVariantMap());
    return out;
}

void ContactClassificationController::startGet(const QString &search)
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = search;
    runDetached(get(param), QStringLiteral("customer groups"));
}

bool ContactClassificationController::canLoadMore() const
{
    return m_page.results.size() < m_page.count && !m_page.links.next.value_or(QString()).isEmpty() && !m_isLoading
           && !m_isLoadingMore;
}

void ContactClassificationController::startLoadMore()
{
    if (canLoadMore())
        runDetached(loadmore(), QStringLiteral("customer groups, next page"));
}

void ContactClassificationController::startCreate()
{
    if (m_isLoadingCreate)
        return;
    auto save = [](QPointer<ContactClassificationController> self) -> QCoro::Task<> {
        ContactClassification group;
        group.name = self->m_name;
        group.isActive = true;
        const std::optional<ContactClassification> created = co_await self->create(group);
        if (!self || !created)
            co_return;
        self->setName(QString());
        emit self->created();
        Navigator::instance().close(QStringLiteral("created"));
    };
    runDetached(save(QPointer<ContactClassificationController>(this)), QStringLiteral("customer group create"));
}
