/*
 * Reads units from the local database ten rows at a time and sends creations and edits to the
 * server through the repository. get() fixes the search text and page 1, and loadMore() continues
 * from that state, so a first page is read before the next ones. create() and edit() share send(),
 * which on success starts the units download in the background, clears the typed name and closes
 * the form. The methods whose names begin with start wrap these tasks in runDetached for callers
 * that cannot await.
 */
#include "modules/product-attributes/controllers/unitscontroller.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "store/dbprovider.h"
#include "modules/product-attributes/controllers/openlist.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <algorithm>
#include <exception>

namespace {
const QString kSet = QStringLiteral("units");

void showFailure(std::exception_ptr error)
{
    SnackbarQueue::instance()->info(failureText(error), 5000);
}

// send() starts this task without awaiting it, so standard exceptions are caught here. The save
// has already succeeded by then, and a failed download is only logged.
QCoro::Task<> downloadUnits()
{
    try {
        co_await Sync::runSet(kSet);
    } catch (const std::exception &e) {
        qWarning("units download after a save: %s", e.what());
    }
}
} // namespace

UnitsController::UnitsController(QObject *parent)
    : QObject(parent)
{
    followDownload<UnitsController, Unit>(kSet, this,
        &UnitsController::m_units, &UnitsController::unitListChanged);
}

QVariantList UnitsController::units() const
{
    QVariantList out;
    for (const Unit &u : m_units)
        out << u.toJson().toVariantMap();
    return out;
}

QueryParam UnitsController::pageQuery(int page) const
{
    QueryParam q;
    q.page = page;
    q.perPage = 10;
    if (!m_search.isEmpty())
        q.search = m_search;
    return q;
}

// Only the search text is taken from param; page and size come from pageQuery(1). A failure is
// held until isLoading is off again, then shown and rethrown to whoever awaits the task.
QCoro::Task<> UnitsController::get(std::optional<QueryParam> param)
{
    m_isLoading = true;
    m_search = param && param->search ? *param->search : QString();
    emit unitListChanged();
    std::exception_ptr failure;
    try {
        const QueryParam first = pageQuery(1);
        m_total = DBProvider::db().unitCount(first);
        m_page = 1;
        m_units = DBProvider::db().unitList(first);
    } catch (...) {
        failure = std::current_exception();
    }
    m_isLoading = false;
    if (failure)
        showFailure(failure);
    emit unitListChanged();
    if (failure)
        std::rethrow_exception(failure);
    // The body awaits nothing, so this keyword is what makes it a coroutine.
    co_return;
}

QCoro::Task<> UnitsController::loadMore()
{
    m_isLoadingMore = true;
    emit unitListChanged();
    try {
        const QList<Unit> rows = DBProvider::db().unitList(pageQuery(m_page + 1));
        // The page number moves only after the read succeeded, so when reading page 2 fails, the
        // next call asks for page 2 again.
        ++m_page;
        m_units += rows;
    } catch (...) {
        showFailure(std::current_exception());
    }
    m_isLoadingMore = false;
    emit unitListChanged();
    co_return;
}

Unit UnitsController::getUnitById(const QString &id) const
{
    return DBProvider::db().getUnitById(id);
}

void UnitsController::setIsActive(bool active)
{
    m_isActive = active;
    emit unitListChanged();
}

void UnitsController::setName(const QString &name)
{
    m_name = name;
    emit unitListChanged();
}

QCoro::Task<Unit> UnitsController::create(Unit unit)
{
    Unit saved = co_await send(unit, true);
    co_return saved;
}

QCoro::Task<Unit> UnitsController::edit(Unit unit)
{
    Unit saved = co_await send(unit, false);
    co_return saved;
}

QCoro::Task<Unit> UnitsController::send(Unit unit, bool creating)
{
    QPointer<UnitsController> self(this);
    // A reference into this object: after the await it may be written only once self is known to
    // be alive.
    bool &busy = creating ? m_isLoadingCreate : m_isLoadingEdit;
    busy = true;
    emit unitListChanged();
    std::exception_ptr failure;
    Unit saved;
    try {
        if (creating)
            saved = co_await m_repository.create(unit);
        else
            saved = co_await m_repository.edit(unit);
    } catch (...) {
        failure = std::current_exception();
    }
    // The controller was destroyed during the request. The caller still gets the result or the
    // failure, but no member, message or screen is touched.
    if (!self) {
        if (failure)
            std::rethrow_exception(failure);
        co_return saved;
    }
    busy = false;
    emit unitListChanged();
    if (failure) {
        // A creation's failure is left for save() to show, so it does not appear twice.
        if (!creating)
            showFailure(failure);
        std::rethrow_exception(failure);
    }
    downloadUnits();
    m_name.clear();
    emit unitListChanged();
    Navigator::instance().close();
    co_return saved;
}

void UnitsController::startGet(const QString &search)
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    if (!search.isEmpty())
        q.search = search;
    runDetached(get(q), QStringLiteral("units page"));
}

void UnitsController::startLoadMore()
{
    runDetached(loadMore(), QStringLiteral("units next page"));
}

QCoro::Task<> UnitsController::refresh()
{
    QPointer<UnitsController> self(this);
    // A failed download leaves the list as it is.
    co_await Sync::runSet(kSet);
    // An empty parameter makes get() reset the search, so a refresh returns to the unfiltered
    // first page.
    const std::optional<QueryParam> firstPage;
    if (self)
        co_await get(firstPage);
}

void UnitsController::startRefresh()
{
    runDetached(refresh(), QStringLiteral("units refresh"));
}

QCoro::Task<> UnitsController::save(Unit unit, bool creating)
{
    try {
        if (creating)
            co_await create(unit);
        else
            co_await edit(unit);
    } catch (...) {
        // An edit's failure was shown by edit itself.
        if (creating)
            showFailure(std::current_exception());
    }
}

void UnitsController::startCreate(const QString &name)
{
    Unit unit;
    unit.name = name;
    unit.code = name;
    unit.isActive = m_isActive;
    runDetached(save(unit, true), QStringLiteral("unit creation"));
}

// Only the id is read from the original map; name and code both take the typed text, and the
// active flag comes from the form.
void UnitsController::startEdit(const QVariantMap &original, const QString &name)
{
    Unit unit;
    unit.id = original.value(QStringLiteral("id")).toString();
    unit.name = name;
    unit.code = name;
    unit.isActive = m_isActive;
    runDetached(save(unit, false), QStringLiteral("unit edit"));
}
