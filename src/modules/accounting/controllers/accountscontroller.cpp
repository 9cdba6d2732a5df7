#include "modules/accounting/controllers/accountscontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QUrl>

AccountsController &AccountsController::to()
{
    return *Container::instance().findOrPut<AccountsController>(true, QStringLiteral("accounts"));
}

const QString AccountsController::subClassificationSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/SubClassificationSheet.qml");

AccountsController::AccountsController(QObject *parent)
    : QObject(parent)
{
}

QueryParam AccountsController::firstPage(int perPage)
{
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    q.search = QString();
    return q;
}

QCoro::Task<> AccountsController::get(QueryParam param)
{
    QPointer<AccountsController> self(this);
    m_isLoading = true;
    emit accountsListChanged();
    try {
        Accounts page = co_await m_repository.get(param);
        if (!self)
            co_return;
        m_accounts = std::move(page);
    } catch (...) {
        if (!self)
            co_return;
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    m_isLoading = false;
    emit accountsListChanged();
}

void AccountsController::getLocal(const QueryParam &param)
{
    m_isLoading = true;
    try {
        DBProvider &db = DBProvider::db();
        m_accounts.count = db.getTotalAccountCount();
        m_accounts.results = db.accountList(param);
    } catch (...) {
        m_isLoading = false;
        emit accountsListChanged();
        throw;
    }
    m_isLoading = false;
    emit accountsListChanged();
}

QCoro::Task<> AccountsController::loadMore()
{
    // The last page links to nothing (or to ""): there is nothing to ask for.
    const QString next = m_accounts.links.next.value_or(QString());
    if (next.isEmpty())
        co_return;
    QPointer<AccountsController> self(this);
    m_isLoadingMore = true;
    emit accountsListChanged();
    try {
        Accounts page = co_await m_repository.loadMore(next);
        if (!self)
            co_return;
        m_accounts.appendPage(std::move(page));
    } catch (const ServerError &e) {
        if (!self)
            co_return;
        m_isLoadingMore = false;
        emit accountsListChanged();
        SnackbarQueue::instance()->info(e.error().message, 4000);
        co_return;
    } catch (...) {
        // The list stays usable: a later scroll to the end tries again.
        if (self) {
            m_isLoadingMore = false;
            emit accountsListChanged();
        }
        throw;
    }
    m_isLoadingMore = false;
    emit accountsListChanged();
}

void AccountsController::highlightNextItem(int rows)
{
    if (m_highlightedIndex < rows - 1) {
        ++m_highlightedIndex;
        emit accountsListChanged();
    }
}

void AccountsController::highlightPreviousItem()
{
    if (m_highlightedIndex > 0) {
        --m_highlightedIndex;
        emit accountsListChanged();
    }
}

void AccountsController::setOpenSlideId(const QString &id)
{
    m_openSlideId = id;
    emit accountsListChanged();
}

void AccountsController::switchConditionIsActive(bool active)
{
    m_isActive = active;
    emit accountSectionChanged();
}

void AccountsController::sendParamSubclassification(const SubClassification &sub)
{
    m_selectedSubClassification = sub;
    emit accountSectionChanged();
}

void AccountsController::setSaving(bool saving)
{
    m_isSaving = saving;
    emit accountSectionChanged();
}

SubClassification AccountsController::chosenSubClassification() const
{
    SubClassification sent;
    sent.id = m_selectedSubClassification.id;
    sent.code = m_selectedSubClassification.code;
    return sent;
}

std::optional<Account> AccountsController::knownAccount(const QString &id) const
{
    for (const Account &held : m_accounts.results) {
        if (held.id == id)
            return held;
    }
    QueryParam byId;
    byId.filter = QStringLiteral("id = ?");
    byId.filterArgs = {id};
    const QList<Account> stored = DBProvider::db().accountList(byId);
    if (!stored.isEmpty())
        return stored.first();
    return std::nullopt;
}

QCoro::Task<> AccountsController::addData(QString name)
{
    QPointer<AccountsController> self(this);
    setSaving(true);
    Account account;
    account.name = name;
    account.code = GFunction::getNumberCode();
    account.isCash = true;
    account.isActive = m_isActive;
    account.subclassification = chosenSubClassification();
    try {
        co_await m_repository.add(account);
    } catch (...) {
        if (self)
            setSaving(false);
        throw;
    }
    if (!self)
        co_return;
    // The server has the account: the form closes now, so a second save cannot make a second one.
    setSaving(false);
    Navigator::instance().close();
    runDetached(get(firstPage(10)), QStringLiteral("accounts reload"));
    try {
        co_await Sync::runSet(QStringLiteral("accounts"));
    } catch (...) {
        const QString text = failureText(std::current_exception());
        SnackbarQueue::instance()->warning(text.isEmpty() ? Lang::t(QStringLiteral("failed")) : text);
    }
}

QCoro::Task<> AccountsController::editData(QString name, QString id, QString code)
{
    QPointer<AccountsController> self(this);
    Account account;
    // A bank account stays a bank account and keeps its alias; one we never saw goes as created.
    if (const std::optional<Account> known = knownAccount(id)) {
        account.isCash = known->isCash;
        account.aliasName = known->aliasName;
    } else {
        account.isCash = true;
    }
    account.id = id;
    account.name = name;
    account.code = code;
    account.isActive = m_isActive;
    account.reason = QStringLiteral("Update from NeltoVEMO");
    account.subclassification = chosenSubClassification();
    setSaving(true);
    try {
        co_await m_repository.edit(account);
    } catch (...) {
        if (self)
            setSaving(false);
        throw;
    }
    if (!self)
        co_return;
    runDetached(get(firstPage(10)), QStringLiteral("accounts reload"));
    setSaving(false);
    Navigator::instance().close();
}

QCoro::Task<> AccountsController::remove(Account account)
{
    QPointer<AccountsController> self(this);
    try {
        co_await m_repository.remove(account.id);
    } catch (const ServerError &e) {
        Navigator::instance().close();
        SnackbarQueue::instance()->warning(e.error().message);
        throw;
    }
    if (!self)
        co_return;
    runDetached(get(firstPage(20)), QStringLiteral("accounts reload"));
    Navigator::instance().close();
    SnackbarQueue::instance()->success(u'"' + account.name + QStringLiteral("\" ")
                                       + Lang::t(QStringLiteral("delete_success")));
}

void AccountsController::setKeyboardNavigation(bool on)
{
    if (m_isKeyboardNavigation == on)
        return;
    m_isKeyboardNavigation = on;
    emit accountsListChanged();
}

QCoro::Task<> AccountsController::initBuilder()
{
    QPointer<AccountsController> self(this);
    m_isLoading = true;
    emit accountsListChanged();
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    const QueryParam first = firstPage(10);
    if (online) {
        m_accounts = Accounts();
        co_await get(first);
    } else {
        getLocal(first);
    }
}

void AccountsController::startFirstLoad()
{
    runDetached(initBuilder(), QStringLiteral("accounts first load"));
}

void AccountsController::startReload(const QString &search)
{
    QueryParam q = firstPage(10);
    q.search = search;
    m_accounts = Accounts();
    emit accountsListChanged();
    runDetached(get(q), QStringLiteral("accounts reload"));
}

void AccountsController::startLoadMore()
{
    if (m_accounts.results.size() >= m_accounts.count || m_isLoadingMore)
        return;
    if (m_accounts.links.next.value_or(QString()).isEmpty())
        return;
    runDetached(loadMore(), QStringLiteral("accounts next page"));
}

void AccountsController::startAdd(const QString &name)
{
    runDetached(addData(name), QStringLiteral("account creation"));
}

void AccountsController::startEdit(const QString &name, const QString &id, const QString &code)
{
    runDetached(editData(name, id, code), QStringLiteral("account edit"));
}

void AccountsController::startRemove(const QVariantMap &account)
{
    runDetached(remove(Account::fromJson(QJsonObject::fromVariantMap(account))), QStringLiteral("account deletion"));
}

void AccountsController::chooseSubClassification(const QVariantMap &sub)
{
    sendParamSubclassification(SubClassification::fromJson(QJsonObject::fromVariantMap(sub)));
}

QCoro::Task<> AccountsController::selectSubClassification()
{
    QPointer<AccountsController> self(this);
    const QUrl page(subClassificationSheetPage);
    const QVariant chosen = co_await Navigator::instance().showDialog(page);
    if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
        chooseSubClassification(chosen.toMap());
}

void AccountsController::openSubClassificationSheet()
{
    runDetached(selectSubClassification(), QStringLiteral("sub-classification sheet"));
}

QVariantMap AccountsController::accountAt(int index) const
{
    if (index < 0 || index >= m_accounts.results.size())
        return {};
    return m_accounts.results.at(index).toJson().toVariantMap();
}

QVariantList AccountsController::accountsVariant() const
{
    QVariantList out;
    out.reserve(m_accounts.results.size());
    for (const Account &a : m_accounts.results)
        out.append(a.toJson().toVariantMap());
    return out;
}

QVariantMap AccountsController::selectedSubClassificationVariant() const
{
    return m_selectedSubClassification.toJson().toVariantMap();
}
