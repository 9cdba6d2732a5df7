/*
 * Runs the company list: paged reads, keyboard highlight, search text, and the role and outlet
 * lookup that follows a choice. A first-page read replaces the held page, a further read appends
 * to it, and changes are announced through one shared signal. The controller can be destroyed
 * while a request is pending, so a coroutine checks its QPointer before it touches members again.
 * Failed reads are shown as warnings or passed to the caller, depending on the call.
 */
#include "modules/company/controllers/companiescontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/account/sessionsteps.h"
#include "modules/company/repositories/companiesrepository.h"

#include <QJsonArray>
#include <QPointer>

namespace {
// The server's message when the answer has an error body, else the failure's own, else the default.
QString listFailureText(std::exception_ptr failure)
{
    // Rethrowing recovers the type held in the exception_ptr. An HttpFailure with neither a body
    // message nor its own text falls out of its handler to the default below.
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure &f) {
        if (f.hasResponse()) {
            const QString message = FetchError::fromJson(f.response()->body.toObject()).error.message;
            if (!message.isEmpty())
                return message;
        }
        if (!f.message().isEmpty())
            return f.message();
    } catch (...) {
        const QString text = failureText(failure);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("An error occurred. Please try again later");
}
} // namespace

CompaniesController::CompaniesController(QObject *parent)
    : CompanyFormat(parent)
    , m_companiesRepo(std::make_shared<CompaniesRepository>())
    , m_userRepo(std::make_unique<UserRepository>())
{
    startSettings();
}

// Defined here because the unique_ptr to UserRepository needs the complete type to delete it, and
// the header only declares it.
CompaniesController::~CompaniesController() = default;

CompaniesController &CompaniesController::to()
{
    return *Container::instance().findOrPut<CompaniesController>();
}

void CompaniesController::installAsFormat()
{
    // The lambda looks the controller up at each call instead of capturing one, so it never holds
    // a pointer to a controller that is gone.
    CompanyFormat::setSource([]() -> CompanyFormat * {
        Container &c = Container::instance();
        if (CompaniesController *registered = c.find<CompaniesController>())
            return registered;
        // Nobody registered one: the helpers keep theirs for the process.
        return c.findOrPut<CompaniesController>(true);
    });
}

QVariantMap CompaniesController::companiesVariant() const
{
    return m_companies ? m_companies->toJson().toVariantMap() : QVariantMap();
}

QCoro::Task<Companies> CompaniesController::get(QueryParam param)
{
    QPointer<CompaniesController> self(this);
    // Two quick searches take tickets 1 and 2. If 1 answers last, it no longer matches and leaves
    // both the list and the loading flag to read 2.
    const quint64 ticket = ++m_readTicket;
    m_isLoading = true;
    emit companiesListChanged();
    std::exception_ptr failure;
    Companies page;
    try {
        page = co_await repo()->get(param);
    } catch (...) {
        // Kept until after the ticket check, so an outdated read that failed returns an empty page
        // without a warning or an exception.
        failure = std::current_exception();
    }
    if (!self || ticket != m_readTicket)
        co_return page;
    m_isLoading = false;
    if (failure) {
        emit companiesListChanged();
        Notifier::instance()->warning(listFailureText(failure));
        std::rethrow_exception(failure);
    }
    m_companies = page;
    emit companiesListChanged();
    co_return page;
}

QCoro::Task<> CompaniesController::loadmore()
{
    // No page held, no next link or an empty one: there is nothing more to fetch.
    if (!m_companies || !m_companies->links.next || m_companies->links.next->isEmpty())
        co_return;
    QPointer<CompaniesController> self(this);
    const QString next = *m_companies->links.next;
    m_isLoadingMore = true;
    emit companiesListChanged();
    try {
        const Companies page = co_await repo()->loadmore(next);
        if (!self)
            co_return;
        m_companies->appendPage(std::move(page));
    } catch (const ServerError &e) {
        // A ServerError is shown and ends here, while the handler below passes other failures on
        // unshown. Both lower the flag, or the view would keep waiting.
        if (self) {
            m_isLoadingMore = false;
            emit companiesListChanged();
            Notifier::instance()->warning(e.error().message);
        }
        co_return;
    } catch (...) {
        if (self) {
            m_isLoadingMore = false;
            emit companiesListChanged();
        }
        throw;
    }
    m_isLoadingMore = false;
    emit companiesListChanged();
}

void CompaniesController::highlightNextItem(int loadedRows)
{
    // With 5 rows the index stops at 4. With 0 rows the bound is -1, so index 0 stays.
    if (m_highlightedIndex >= loadedRows - 1)
        return;
    ++m_highlightedIndex;
    emit companiesListChanged();
}

void CompaniesController::highlightPreviousItem()
{
    if (m_highlightedIndex <= 0)
        return;
    --m_highlightedIndex;
    emit companiesListChanged();
}

void CompaniesController::onChangeLoadingChooseCompany(bool choosing)
{
    m_isChoosing = choosing;
    emit companiesListChanged();
}

void CompaniesController::setKeyboardNavigation(bool on)
{
    if (on == m_keyboardNavigation)
        return;
    m_keyboardNavigation = on;
    emit companiesListChanged();
}

void CompaniesController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit companiesListChanged();
}

QCoro::Task<Outlets> CompaniesController::getLengthOutlet(QString email)
{
    QPointer<CompaniesController> self(this);
    // The request carries the slug of the company just stored, so this is the role in it.
    const UserRole role = co_await m_userRepo->getUserRoles(email);
    Preferences::instance()->setString(QStringLiteral("userRole"), Json::compact(role.toJson()));
    QString filter;
    // Ids a and b give "&id[$in]=[a,b]". An empty list leaves the filter empty, so the outlets are
    // not narrowed.
    if (!role.restrictedDepartments.isEmpty()) {
        QStringList ids;
        for (const RestrictDepartments &d : role.restrictedDepartments)
            ids << d.id;
        filter = QStringLiteral("&id[$in]=[") + ids.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    QueryParam query;
    query.page = 1;
    query.perPage = 20;
    query.filter = filter;
    query.search = QString();
    const Outlets page = co_await SessionSteps::outlets(query);
    co_return page;
}
