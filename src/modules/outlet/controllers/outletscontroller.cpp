#include "modules/outlet/controllers/outletscontroller.h"

#include "core/container.h"
#include "modules/outlet/repositories/outletsrepository.h"

#include <QJsonArray>
#include <QPointer>

OutletsController::OutletsController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<OutletsRepository>())
{
}

OutletsController::~OutletsController() = default;

OutletsController &OutletsController::to()
{
    return *Container::instance().findOrPut<OutletsController>();
}

QCoro::Task<> OutletsController::get(QueryParam param)
{
    QPointer<OutletsController> self(this);
    m_isLoading = true;
    emit outletsListChanged();
    Outlets page;
    try {
        page = co_await m_repository->get(param);
    } catch (...) {
        if (self) {
            m_isLoading = false;
            emit outletsListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    if (m_keepMarks) {
        for (Outlet &o : page.results) {
            o.selected = std::any_of(m_kept.cbegin(), m_kept.cend(),
                                     [&](const Outlet &k) { return k.id == o.id && k.selected; });
        }
    } else {
        m_chosen.clear();
        for (int i = 0; i < page.results.size(); ++i)
            page.results[i].selected = i == 0;
        if (!page.results.isEmpty())
            m_chosen.append(page.results.first());
    }
    m_page = page;
    m_isLoading = false;
    emit outletsListChanged();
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
