#include "modules/outlet/controllers/outletscontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/models/company.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QDebug>
#include <QPointer>

OutletsController::OutletsController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<OutletsRepository>())
    , m_userRepository(std::make_unique<UserRepository>())
{
    initSwitches();
}

OutletsController::~OutletsController() = default;

OutletsController &OutletsController::to()
{
    return *Container::instance().findOrPut<OutletsController>();
}

void OutletsController::applyMarks(QList<Outlet> &outlets, bool firstPage)
{
    if (m_keepMarks) {
        for (Outlet &o : outlets) {
            o.selected = std::any_of(m_kept.cbegin(), m_kept.cend(),
                                     [&](const Outlet &k) { return k.id == o.id && k.selected; });
        }
        return;
    }
    if (!firstPage)
        return;
    m_chosen.clear();
    for (int i = 0; i < outlets.size(); ++i)
        outlets[i].selected = i == 0;
    if (!outlets.isEmpty())
        m_chosen.append(outlets.first());
}

void OutletsController::onInit()
{
    QPointer<OutletsController> self(this);
    runDetached([](QPointer<OutletsController> self) -> QCoro::Task<> {
        const bool online = co_await GFunction::checkConnectivity();
        if (self && !online)
            SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("no_connection")));
    }(self), QStringLiteral("outlet connection check"));
}

QCoro::Task<std::optional<Outlets>> OutletsController::get(QueryParam param)
{
    QPointer<OutletsController> self(this);
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    emit outletsListChanged();
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return std::nullopt;
    m_isOnline = online;
    Outlets page;
    try {
        // The outlets the signed-in user may open in the stored company.
        const Company company = Company::stored().value_or(Company());
        const UserRole role = co_await m_userRepository->getUserRoles(company.email);
        if (!self)
            co_return std::nullopt;
        m_companyName = company.company.name;
        QStringList ids;
        for (const RestrictDepartments &d : role.restrictedDepartments)
            ids << d.id;
        param.filter = ids.isEmpty() ? QString() : QStringLiteral("&id[$in]=[") + ids.join(QLatin1Char(',')) + QLatin1Char(']');
        page = co_await m_repository->get(param);
    } catch (...) {
        const QString text = failureText(std::current_exception());
        if (self && generation == m_generation) {
            m_isLoading = false;
            if (text == Lang::t(QStringLiteral("account_not_verified")))
                Navigator::instance().close();
            else
                qWarning().noquote() << "outlet list not read:" << text;
            emit outletsListChanged();
        }
        co_return std::nullopt;
    }
    // A later read took over; its page is the one shown.
    if (!self || generation != m_generation)
        co_return std::nullopt;
    applyMarks(page.results, true);
    m_page = page;
    m_isLoading = false;
    emit outletsListChanged();
    co_return page;
}

QCoro::Task<> OutletsController::loadMore()
{
    if (!m_page || !m_page->links.next || m_page->links.next->isEmpty())
        co_return;
    QPointer<OutletsController> self(this);
    const quint64 generation = m_generation;
    const QString next = *m_page->links.next;
    m_isLoadingMore = true;
    emit outletsListChanged();
    Outlets more;
    try {
        more = co_await m_repository->loadmore(next);
    } catch (...) {
        const QString text = failureText(std::current_exception());
        if (self) {
            m_isLoadingMore = false;
            SnackbarQueue::instance()->info(text, 4000);
            emit outletsListChanged();
        }
        co_return;
    }
    if (!self)
        co_return;
    m_isLoadingMore = false;
    if (m_page && generation == m_generation) {
        applyMarks(more.results, false);
        m_page->appendPage(std::move(more));
    }
    emit outletsListChanged();
}

void OutletsController::highlightNextItem(int count)
{
    if (m_highlightIndex < count - 1)
        ++m_highlightIndex;
    emit outletsListChanged();
}

void OutletsController::highlightPreviousItem()
{
    if (m_highlightIndex > 0)
        --m_highlightIndex;
    emit outletsListChanged();
}

void OutletsController::setHighlight(bool on)
{
    if (on == m_isHighlight)
        return;
    m_isHighlight = on;
    emit outletsListChanged();
}

void OutletsController::onChange(bool open)
{
    m_isActionPaneOpen = open;
    emit outletsListChanged();
}

void OutletsController::handleCloseSearch()
{
    m_isSearch = false;
    emit outletsListChanged();
}

void OutletsController::onChangeLoadingChooseOutlet(bool loading)
{
    m_isLoadingChooseOutlet = loading;
    emit outletsListChanged();
}

void OutletsController::deleteOutletData(const QString &id)
{
    runDetached(deleteOutlet(id), QStringLiteral("outlet deletion"));
}

QCoro::Task<> OutletsController::deleteOutlet(QString id)
{
    QPointer<OutletsController> self(this);
    m_isLoading = true;
    emit outletsListChanged();
    QString failure;
    try {
        co_await m_repository->deleteOutlet(id);
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    m_isLoading = false;
    if (!failure.isEmpty())
        SnackbarQueue::instance()->info(failure, 4000);
    emit outletDeleted();
    emit outletsListChanged();
}

QCoro::Task<> OutletsController::readPage(QueryParam param)
{
    co_await get(param);
}

void OutletsController::load(int perPage, const QString &search)
{
    QueryParam param;
    param.page = 1;
    param.perPage = perPage;
    param.search = search;
    runDetached(readPage(param), QStringLiteral("outlet list"));
}

bool OutletsController::canLoadMore() const
{
    if (!m_page || m_isLoadingMore)
        return false;
    const bool hasNext = m_page->links.next && !m_page->links.next->isEmpty();
    return hasNext && m_page->results.size() < m_page->count;
}

void OutletsController::askMore()
{
    if (canLoadMore())
        runDetached(loadMore(), QStringLiteral("outlet list next page"));
}

QVariantMap OutletsController::outletAt(int index) const
{
    if (!m_page || index < 0 || index >= m_page->results.size())
        return {};
    return m_page->results.at(index).toJson().toVariantMap();
}

void OutletsController::selectOutlet(const Outlet &outlet)
{
    if (!m_page)
        return;
    m_chosen.clear();
    for (Outlet &o : m_page->results) {
        if (o.id == outlet.id)
            o.selected = !o.selected;
        if (o.selected)
            m_chosen.append(o);
    }
    emit outletsListChanged();
}

void OutletsController::selectOutletById(const QString &id)
{
    Outlet o;
    o.id = id;
    selectOutlet(o);
}

void OutletsController::clearChosen()
{
    setChosenOutlets({});
}

void OutletsController::clearKeptMarks()
{
    setKeptMarks({});
}

void OutletsController::keepChosen(const QVariantList &outlets)
{
    for (const QVariant &v : outlets) {
        Outlet o = Outlet::fromJson(QJsonObject::fromVariantMap(v.toMap()));
        o.selected = true;
        m_kept.append(o);
        m_chosen.append(o);
    }
    emit outletsListChanged();
}

void OutletsController::setKeepMarks(bool on)
{
    if (on == m_keepMarks)
        return;
    m_keepMarks = on;
    emit outletsListChanged();
}

void OutletsController::setChosenOutlets(const QList<Outlet> &outlets)
{
    m_chosen = outlets;
    emit outletsListChanged();
}

void OutletsController::setKeptMarks(const QList<Outlet> &outlets)
{
    m_kept = outlets;
    emit outletsListChanged();
}

QString OutletsController::chosenNames() const
{
    QStringList names;
    for (const Outlet &o : m_chosen)
        names << o.name;
    return names.join(QStringLiteral(", "));
}

QVariantMap OutletsController::outletsVariant() const
{
    return m_page ? m_page->toJson().toVariantMap() : QVariantMap();
}

QVariantList OutletsController::chosenVariant() const
{
    QVariantList out;
    for (const Outlet &o : m_chosen)
        out.append(o.toJson().toVariantMap());
    return out;
}
