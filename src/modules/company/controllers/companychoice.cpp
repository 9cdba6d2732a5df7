/*
 * Drives the company list: searching and paging it, choosing a company by mouse or keyboard,
 * opening the create form, and signing out. A choice stores the company, counts its outlets, then
 * either hands over to the outlet list or stores the single outlet and opens the home or order
 * screen. List state such as the page, highlight and loading flag lives in CompaniesController,
 * while the session itself lives in Preferences. A WipeGuard has to agree before a changed company
 * or outlet takes effect and before a confirmed logout clears the session. QML-style calls return
 * at once because the coroutines are started through runDetached.
 */
#include "modules/company/controllers/companychoice.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/sessionsteps.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/company/dashboardcalls.h"
#include "modules/notifications/repositories/notificationrepository.h"
#include "platform/externalsignin.h"
#include "platform/platform.h"
#include "platform/pushservice.h"
#include "records/user/user.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "sync/wipeguard.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/wipequestion.h"

#include <QPointer>

namespace {
const QString kHome = QStringLiteral("/home");
const QString kOrder = QStringLiteral("/order");
const QString kOutlets = QStringLiteral("/outlets");
const QString kSignin = QStringLiteral("/signin");
const QString kCreateForm = QStringLiteral("/create-form-view");
const QString kCompanyKey = QStringLiteral("company");
const QString kRoleKey = QStringLiteral("userRole");

// A company the user may open no outlet of.
class NoOutlet : public std::exception
{
public:
    const char *what() const noexcept override { return "no outlet"; }
};

// What a preference held before the choice, to put back when the choice does not finish.
struct Kept
{
    QString key;
    // Empty optional means the key was absent, which is kept apart from a key that held an empty
    // string.
    std::optional<QString> value;

    static Kept of(const QString &key)
    {
        Preferences *prefs = Preferences::instance();
        return Kept{key, prefs->contains(key) ? std::optional<QString>(prefs->getString(key)) : std::nullopt};
    }
    // An absent key is removed again rather than set to an empty string, so a later contains()
    // answers as it did before the choice.
    void restore() const
    {
        if (value)
            Preferences::instance()->setString(key, *value);
        else
            Preferences::instance()->remove(key);
    }
};

// Picks the text shown to the user. A server message wins, and a missing outlet has its own fixed
// text. A ServerError with an empty message leaves the try block and gets the general sentence
// below, without passing through failureText.
QString choiceFailureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ServerError &e) {
        if (!e.error().message.isEmpty())
            return e.error().message;
    } catch (const NoOutlet &) {
        return CompanyChoice::noOutletMessage;
    } catch (...) {
        const QString text = failureText(failure);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("An error occurred. Please try again later");
}

QVariantMap buildTriggers()
{
    const Platform *platform = Platform::instance();
    return {{QStringLiteral("version"), platform->appVersion()},
            {QStringLiteral("version_code"), platform->buildNumber()},
            {QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)}};
}

QCoro::Task<> openOutlets()
{
    const QVariant notFromSettings(false);
    co_await Navigator::instance().push(kOutlets, notFromSettings);
}

// The query is taken by value, so the coroutine frame holds its own copy after reloadFirstPage has
// returned and its local is gone.
QCoro::Task<> readPage(CompaniesController *companies, QueryParam query)
{
    co_await companies->get(query);
}

QCoro::Task<> readNext(CompaniesController *companies)
{
    co_await companies->loadmore();
}

QCoro::Task<> externalSignOut()
{
    try {
        co_await ExternalSignIn::instance()->signOut();
    } catch (const std::exception &e) {
        // The device's own account stays signed in; the application signs out all the same.
        qCWarning(lcApp).noquote() << "external sign-out failed:" << e.what();
    }
}

// Adapts a task with a result, such as the bool from handleLogoutAction, to the plain Task<> that
// the other detached calls here pass. The task is moved into this frame and so lives until it has
// been awaited.
template<class Task>
QCoro::Task<> ignoreResult(Task task)
{
    co_await std::move(task);
}
} // namespace

const QString CompanyChoice::noOutletMessage = QStringLiteral("Anda tidak memiliki data department");
const QString CompanyChoice::logoutPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

CompanyChoice::CompanyChoice(QObject *parent)
    : QObject(parent)
{
}

CompanyChoice &CompanyChoice::to()
{
    return *Container::instance().findOrPut<CompanyChoice>();
}

// Ignores a row that is not there: with 10 results, 0 to 9 are accepted and -1 or 10 is dropped.
// The company is passed by value, so a list reload during the choice cannot change it.
void CompanyChoice::chooseRow(int index)
{
    CompaniesController &companies = CompaniesController::to();
    const auto &page = companies.companyPage();
    if (companies.isChoosing() || !page || index < 0 || index >= page->results.size())
        return;
    runDetached(handleChooseCompany(page->results.at(index)), QStringLiteral("company choice"));
}

// Runs one choice from the loading flag to the first screen. Declining and failing are tracked
// apart: declining clears finished, while an exception lands in failure. Both meet in the shared
// cleanup after the try block, but only a failure shows a warning.
QCoro::Task<> CompanyChoice::handleChooseCompany(Company chosen)
{
    QPointer<CompanyChoice> self(this);
    QPointer<CompaniesController> companies(&CompaniesController::to());
    // The flag is tested again because this can be entered without chooseRow. No await lies
    // between the test and setting the flag, so a second call on the same thread finds it set.
    if (companies->isChoosing())
        co_return;
    Preferences *prefs = Preferences::instance();
    Navigator &nav = Navigator::instance();
    companies->onChangeLoadingChooseCompany(true);
    SnackbarQueue::instance()->info(Lang::t(QStringLiteral("loading_company_data")), 0, false, true);

    // Only the fields copied here come from the chosen row; the rest keep what a new Company
    // starts with, and that is what gets stored.
    Company company;
    company.id = chosen.id;
    company.slug = chosen.slug;
    company.email = chosen.email;
    company.mobileNumber = chosen.mobileNumber;
    company.createdAt = chosen.createdAt;
    company.updatedAt = chosen.updatedAt;
    company.company = chosen.company;
    const bool companyChanged = prefs->getString(QStringLiteral("last_logged_in")) != company.slug;

    // Taken while the company being left is still stored: its documents go up under it only.
    WipeGuard guard(wipeQuestion());
    // Must be read before the company is written below, since afterwards the key holds the chosen
    // company.
    const Kept previousCompany = Kept::of(kCompanyKey);
    const Kept previousRole = Kept::of(kRoleKey);
    // Tells the cleanup whether the company preference was overwritten. If settling is declined it
    // is still false and there is nothing to put back.
    bool stored = false;
    bool finished = true;
    std::exception_ptr failure;
    try {
        // Choosing the same company again skips this question; the outlet comparison further down
        // can still lead to a wipe.
        if (companyChanged) {
            const bool settled = co_await guard.settle();
            if (!settled)
                finished = false;
        }
        if (finished) {
            prefs->setString(kCompanyKey, Json::compact(company.toJson()));
            stored = true;
            co_await Clock::instance()->sleep(500);
            DashboardCalls::checkMigration();
            // The controller may be destroyed while the coroutine is suspended. QPointer then
            // reads null, so it is tested after an await before being used again.
            if (!companies)
                co_return;
            const Outlets outlets = co_await companies->getLengthOutlet(company.email);
            if (!companies)
                co_return;
            companies->setSearchText(QString());
            // With two or more outlets, finished stays true and the new company stays stored for
            // the outlet list. The list is opened detached, so this choice can drop its loading
            // state without waiting for that page to end.
            if (outlets.count >= 2) {
                // The outlet list finishes the choice.
                SessionSteps::keepOutletMarks();
                runDetached(openOutlets(), QStringLiteral("outlet list"));
            } else {
                // Reached with a count below 2. One outlet is taken without asking; an empty
                // result list ends the choice with the no-outlet message.
                if (outlets.results.isEmpty())
                    throw NoOutlet();
                const Outlet &first = outlets.results.first();
                Outlet outlet;
                outlet.id = first.id;
                outlet.name = first.name;
                outlet.setting = first.setting;
                outlet.code = first.code;
                outlet.reason = first.reason;
                outlet.selected = first.selected;
                outlet.addresses = first.addresses;
                outlet.phones = first.phones;
                outlet.emails = first.emails;
                outlet.otherFields = first.otherFields;
                const QJsonObject user = Json::parseObject(prefs->getString(QStringLiteral("user")).toUtf8());
                if (!PlatformType::isDesktop()) {
                    PushService *push = PushService::instance();
                    push->addTriggers(buildTriggers());
                    push->sendTags({{QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)},
                                    {QStringLiteral("email"), Json::text(user, QStringLiteral("email"))},
                                    {QStringLiteral("slug"), company.slug}});
                }
                const bool outletChanged = prefs->getString(QStringLiteral("last_logged_in_dept")) != outlet.id;
                // Same company but another outlet gives false || true, so the wipe still runs. If
                // both match the last login, the wipe and the device registration are skipped.
                const bool changed = companyChanged || outletChanged;
                if (changed) {
                    // A refusal here comes after the company was stored, so clearing finished
                    // makes the cleanup put the old company and role back.
                    const bool wiped = co_await guard.wipe();
                    if (!wiped) {
                        finished = false;
                    } else {
                        runDetached(NotificationRepository::registerDevice(Flag::logout),
                                    QStringLiteral("notification service"));
                    }
                }
                if (finished) {
                    prefs->setString(QStringLiteral("outlet"), Json::compact(outlet.toJson()));
                    SessionSteps::applyOutletSettings(outlet);
                    // The role decides the first screen below, so a missing one ends the choice as
                    // a failure instead of being read as an empty object.
                    if (!prefs->contains(kRoleKey))
                        throw std::runtime_error("no role stored for the chosen company");
                    const UserRole role = UserRole::fromJson(Json::parseObject(prefs->getString(kRoleKey).toUtf8()));
                    // The first screen already speaks the session's language and writes its money.
                    if (!companies)
                        co_return;
                    co_await companies->loadSessionFormat();
                    // Off the desktop everyone goes to the home screen. On the desktop only an
                    // admin does; other roles go straight to the order screen.
                    if (!PlatformType::isDesktop() || role.role.isAdmin)
                        nav.clearAndPush(kHome, changed);
                    else
                        runDetached(goToOrder(), QStringLiteral("order screen"));
                }
            }
        }
    } catch (...) {
        // Kept rather than reported here, so that restoring, closing the message and clearing the
        // flag come before the warning.
        failure = std::current_exception();
    }
    // A choice that did not finish leaves the company and role it found.
    if ((failure || !finished) && stored) {
        previousCompany.restore();
        previousRole.restore();
    }
    SnackbarQueue::instance()->closeCurrent();
    // While this flag is set chooseRow refuses every row, so it has to be cleared for another
    // attempt.
    if (companies)
        companies->onChangeLoadingChooseCompany(false);
    if (failure) {
        const QString text = choiceFailureText(failure);
        qCWarning(lcApp).noquote() << "company choice failed:" << text;
        Notifier::instance()->warning(text);
    }
    Q_UNUSED(self);
}

// Starts the numbering, inventory, download and upload work without waiting for it, then opens the
// order screen. Once the awaited push ends, the sales figures are reloaded if this object still
// exists.
QCoro::Task<> CompanyChoice::goToOrder()
{
    QPointer<CompanyChoice> self(this);
    runDetached(CompaniesRepository::switchAutoNumberingOff(), QStringLiteral("automatic numbering off"));
    CompaniesController::CompanyChanges inventory;
    inventory.inventory = QStringLiteral("1");
    CompaniesController::to().startUpdateCompanyData(inventory);
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
    runDetached(Upload::postLocalTransaction(), QStringLiteral("upload"));
    co_await Navigator::instance().push(kOrder);
    if (self)
        getTotalSalesOnly();
}

void CompanyChoice::getTotalSalesOnly()
{
    DashboardCalls::reloadFigures();
}

// Walks the highlight back to the top and then reads page 1 without a search text. The loop relies
// on highlightPreviousItem lowering the index; an index of 0 or below is left as it is.
void CompanyChoice::showFirstPage()
{
    CompaniesController &companies = CompaniesController::to();
    while (companies.highlightedIndex() > 0)
        companies.highlightPreviousItem();
    companies.setKeyboardNavigation(false);
    reloadFirstPage(QString());
}

void CompanyChoice::reloadFirstPage(const QString &search)
{
    QueryParam query;
    query.page = 1;
    query.perPage = 10;
    query.filter = QString();
    query.search = search;
    runDetached(readPage(&CompaniesController::to(), query), QStringLiteral("company list"));
}

void CompanyChoice::search(const QString &text)
{
    CompaniesController::to().setSearchText(text);
    // Each change takes a new number and its timer keeps that number. If "a" gets 5 and "ab" gets
    // 6 within 500 ms, the first timer finds 6 and does nothing, and the second reads "ab".
    const quint64 ticket = ++m_searchTicket;
    // Only the last change within 500 ms is read; the timer dies with the list.
    Clock::instance()->singleShot(500, this, [this, ticket, text] {
        if (ticket == m_searchTicket)
            reloadFirstPage(text);
    });
}

// Reads on only while rows are missing, a next link is given and no read is running. With 10 of 25
// rows loaded it continues; with 25 of 25 it stops. Callers can therefore call it freely.
void CompanyChoice::loadMoreGuarded()
{
    CompaniesController &companies = CompaniesController::to();
    const auto &page = companies.companyPage();
    if (!page || page->results.size() >= page->count || !page->links.next || page->links.next->isEmpty()
        || companies.isLoadingMore())
        return;
    runDetached(readNext(&companies), QStringLiteral("company list next page"));
}

void CompanyChoice::arrowDown()
{
    CompaniesController &companies = CompaniesController::to();
    companies.setKeyboardNavigation(true);
    const auto &page = companies.companyPage();
    // Without a page the row count passed is 0. The next page is requested on every press, not
    // just at the last row, and loadMoreGuarded decides whether anything is read.
    companies.highlightNextItem(page ? int(page->results.size()) : 0);
    loadMoreGuarded();
}

void CompanyChoice::arrowUp()
{
    CompaniesController &companies = CompaniesController::to();
    companies.setKeyboardNavigation(true);
    companies.highlightPreviousItem();
}

// Needs no check of its own, because chooseRow drops a highlight that points at no row.
void CompanyChoice::enter()
{
    chooseRow(CompaniesController::to().highlightedIndex());
}

// Centres a row, counting 100 units per row, with a shift of 50 in the direction of travel. Row 5
// on a height of 600 gives 500 - 300 + 50 = 250 going down and 150 going up. Near the top the
// result can be negative: row 0 going down gives -250.
double CompanyChoice::scrollOffset(int index, double screenHeight, bool down)
{
    return index * 100.0 - screenHeight / 2 + (down ? 50 : -50);
}

void CompanyChoice::openCreateForm()
{
    runDetached(createCompany(), QStringLiteral("create company"));
}

QCoro::Task<> CompanyChoice::createCompany()
{
    QPointer<CompanyChoice> self(this);
    const QVariant result = co_await Navigator::instance().push(kCreateForm);
    // The awaited push yields the form's result. Anything other than "created" leaves the list as
    // it is.
    if (self && result.toString() == u"created")
        reloadFirstPage(QString());
}

void CompanyChoice::logout()
{
    runDetached(ignoreResult(handleLogoutAction()), QStringLiteral("sign-out"));
}

// Asks for confirmation first. A dialog closed without an answer yields an invalid QVariant, which
// converts to false and counts as a refusal. True is returned only when signOut went through.
QCoro::Task<bool> CompanyChoice::handleLogoutAction()
{
    QPointer<CompanyChoice> self(this);
    const QUrl page(logoutPage);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("logout"))},
                            {QStringLiteral("message"), Lang::t(QStringLiteral("logout_confirmation"))},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("logout"))},
                            {QStringLiteral("type"), QString()}};
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!self || !answer.toBool())
        co_return false;
    const bool signedOut = co_await signOut();
    co_return signedOut;
}

QCoro::Task<bool> CompanyChoice::signOut()
{
    const bool signedOut = co_await signOutSession();
    co_return signedOut;
}

// The order matters: the wipe may refuse and must come before anything is given up, the values for
// the device registration are read next, and the preferences are cleared after that. A refusal
// returns false with the session still in place.
QCoro::Task<bool> CompanyChoice::signOutSession()
{
    // Taken while the session's company is stored, so what waits goes up under it.
    WipeGuard guard(wipeQuestion());
    const bool wiped = co_await guard.wipe();
    if (!wiped)
        co_return false;
    const auto company = Company::stored();
    const QString email = company ? company->email : QString();
    const QString slug = company ? company->slug : QString();
    // Read before clear() and handed over as an argument, because the detached registration may
    // still be running when the preferences are empty.
    const QString token = Preferences::instance()->getString(QStringLiteral("access_token"));
    runDetached(NotificationRepository::registerDevice(Flag::logout, email, token, slug),
                QStringLiteral("notification service"));
    // Uses find and tests for null, so signing out does not depend on the controller existing.
    if (CompaniesController *companies = Container::instance().find<CompaniesController>()) {
        companies->onChangeLoadingChooseCompany(false);
        companies->setSearchText(QString());
    }
    Preferences::instance()->clear();
    // Awaited, so the sign-in page opens after the external account has been dealt with. A
    // std::exception from it is only logged and does not stop the sign-out.
    if (PlatformType::isAndroid())
        co_await externalSignOut();
    Navigator::instance().clearAndPush(kSignin);
    co_return true;
}

// Leaves the company list by dropping the session and opening the sign-in page. The result does
// not say whether that happened: coming from "/companies" does it and returns false, while
// "/splash" or a sign-in route does it and returns true. A back action during keyboard navigation,
// or any other route, returns false with nothing changed.
bool CompanyChoice::leaveToSignin(const QString &previousRoute, bool fromBack)
{
    CompaniesController &companies = CompaniesController::to();
    if (fromBack && companies.keyboardNavigation())
        return false;
    const bool fromSignin = previousRoute == u"/splash" || previousRoute == u"/signin" || previousRoute == u"/signin_onpremise";
    const bool fromList = previousRoute == u"/companies";
    if (!fromSignin && !fromList)
        return false;
    companies.setSearchText(QString());
    if (fromSignin)
        companies.onChangeLoadingChooseCompany(false);
    Preferences::instance()->clear();
    // This function is no coroutine and cannot await, so the external sign-out runs on while the
    // sign-in page opens.
    if (PlatformType::isAndroid())
        runDetached(externalSignOut(), QStringLiteral("external sign-out"));
    Navigator::instance().clearAndPush(kSignin);
    return fromSignin;
}
