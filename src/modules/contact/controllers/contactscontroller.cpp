#include "modules/contact/controllers/contactscontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

// A setting's value is the JSON text of a truth value; anything else reads as false.
bool settingFlag(const QString &value)
{
    return QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().at(0).toBool();
}

const TransactionSetting *settingByKey(const QList<TransactionSetting> &rows, const QString &key)
{
    for (const TransactionSetting &row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

QVariantList variantRows(const QList<Contact> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const Contact &c : rows)
        out.append(c.toJson().toVariantMap());
    return out;
}

} // namespace

QueryParam ContactsController::firstServerPage(int perPage)
{
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    q.filter = QString();
    q.search = QString();
    return q;
}

ContactsController::ContactsController(QObject *parent)
    : QObject(parent)
{
}

ContactsController *ContactsController::to(bool permanent)
{
    return Container::instance().findOrPut<ContactsController>(
        [] {
            auto *c = new ContactsController();
            c->onInit();
            return c;
        },
        permanent);
}

void ContactsController::onInit()
{
    try {
        getCustomerDataFromTransactionSetting();
    } catch (const std::exception &e) {
        qWarning().noquote() << "default customer:" << e.what();
    }
}

void ContactsController::onClose()
{
    m_isLoading = false;
    m_isLoadingMore = false;
    emit contactsListChanged();
}

void ContactsController::redrawAll()
{
    emit contactSectionChanged();
    emit contactsListChanged();
    emit contactDetailSectionChanged();
    emit contactFormSectionChanged();
}

// ---------------------------------------------------------------- the customer of the sale

void ContactsController::getCustomerDataFromTransactionSetting()
{
    try {
        DBProvider &db = DBProvider::db();
        const QList<TransactionSetting> rows = db.settingTransactionGet();
        if (!rows.isEmpty()) {
            if (const TransactionSetting *select = settingByKey(rows, QStringLiteral("select_customer")))
                m_isSelectCustomer = settingFlag(select->value);
            if (!m_isSelectCustomer) {
                m_choosedCustomer.reset();
            } else if (const TransactionSetting *customer = settingByKey(rows, QStringLiteral("customer"))) {
                if (std::optional<Contact> stored = db.contactDetail(customer->value)) {
                    m_choosedCustomer = std::move(*stored);
                } else {
                    Contact byId;
                    byId.id = customer->value;
                    if (const TransactionSetting *name = settingByKey(rows, QStringLiteral("customer_name")))
                        byId.name = name->value;
                    m_choosedCustomer = byId;
                }
            }
        }
    } catch (const DbError &e) {
        // The store's refusal is a text: shown as it is, the customer left as it was.
        SnackbarQueue::instance()->info(e.message(), 4000);
        return;
    }
    emit contactSectionChanged();
    emit contactsListChanged();
}

namespace {
std::function<void()> &customerChosenHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void ContactsController::setCustomerChosenHook(std::function<void()> hook)
{
    customerChosenHook() = std::move(hook);
}

void ContactsController::chooseCustomer(const Contact &contact)
{
    m_choosedCustomer = contact;
    if (customerChosenHook())
        customerChosenHook()();
    emit contactSectionChanged();
    emit contactsListChanged();
}

void ContactsController::chooseCustomer(const QVariantMap &contact)
{
    chooseCustomer(Contact::fromJson(QJsonObject::fromVariantMap(contact)));
}

void ContactsController::clearChoosedCustomer()
{
    // The sale is over: its customer no longer comes from a held order.
    m_isCustomerFromHeldOrder = false;
    m_isFinishTransaction = false;
    if (m_isSelectCustomer)
        onInit();
    else
        m_choosedCustomer.reset();
    emit contactSectionChanged();
    emit contactsListChanged();
}

void ContactsController::setFinishTransaction(bool finish)
{
    m_isFinishTransaction = finish;
    emit contactSectionChanged();
}

void ContactsController::setTypePayment(const QString &type)
{
    m_typePayment = type;
    emit contactSectionChanged();
}

void ContactsController::setCustomerFromHeldOrder(bool fromOrder)
{
    m_isCustomerFromHeldOrder = fromOrder;
    emit contactSectionChanged();
}

// ---------------------------------------------------------------- the lists

void ContactsController::getLocal(const QueryParam &param)
{
    m_isLoading = true;
    try {
        DBProvider &db = DBProvider::db();
        // The count the list pages up to: the live rows this search finds, not the whole table.
        const qint64 total = db.contactCount(param);
        QList<Contact> rows = db.contactList(param);
        m_totalContactsLocal = total;
        m_pageLocal = 1;
        m_localQuery = param;
        m_contactsLocal = std::move(rows);
    } catch (const std::exception &) {
        m_isLoading = false;
        emit contactsListChanged();
        SnackbarQueue::instance()->warning(failureText(std::current_exception()));
        return;
    }
    m_isLoading = false;
    emit contactsListChanged();
}

void ContactsController::loadMoreLocal()
{
    m_isLoadingMore = true;
    emit contactsListChanged();
    // The next page of the same search and filter as the first.
    QueryParam next = m_localQuery;
    next.page = m_pageLocal + 1;
    next.perPage = 10;
    try {
        QList<Contact> rows = DBProvider::db().contactList(next);
        ++m_pageLocal;
        m_contactsLocal += rows;
    } catch (const std::exception &) {
        m_isLoadingMore = false;
        emit contactsListChanged();
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
        return;
    }
    m_isLoadingMore = false;
    emit contactsListChanged();
}

QCoro::Task<> ContactsController::getAPI(QueryParam param)
{
    QPointer<ContactsController> self(this);
    m_isLoading = true;
    emit contactsListChanged();
    try {
        Contacts page = co_await m_repository.get(param);
        if (!self)
            co_return;
        m_contacts = std::move(page);
    } catch (...) {
        // Silent: the page held stays.
        if (!self)
            co_return;
    }
    m_isLoading = false;
    emit contactsListChanged();
}

QCoro::Task<> ContactsController::loadMoreAPI()
{
    const QString next = m_contacts ? m_contacts->links.next.value_or(QString()) : QString();
    if (next.isEmpty())
        co_return;
    QPointer<ContactsController> self(this);
    m_isLoadingMore = true;
    emit contactsListChanged();
    QString text;
    bool failed = false;
    try {
        Contacts page = co_await m_repository.loadMore(next);
        if (!self)
            co_return;
        if (m_contacts) {
            m_contacts->appendPage(std::move(page));
        }
    } catch (...) {
        failed = true;
        text = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    m_isLoadingMore = false;
    emit contactsListChanged();
    if (failed)
        SnackbarQueue::instance()->info(text, 4000);
}

void ContactsController::clearContacts()
{
    m_contacts.reset();
    emit contactsListChanged();
}

void ContactsController::highlightNextItem(int count)
{
    if (m_highlightIndex < count - 1) {
        ++m_highlightIndex;
        emit contactsListChanged();
    }
}

void ContactsController::highlightPreviousItem()
{
    if (m_highlightIndex > 0) {
        --m_highlightIndex;
        emit contactsListChanged();
    }
}

void ContactsController::setHighlight(bool on)
{
    m_isHighlight = on;
    emit contactsListChanged();
}

void ContactsController::resetHighlight()
{
    m_highlightIndex = 0;
    m_isHighlight = false;
    emit contactsListChanged();
}

void ContactsController::setOpenSlideId(const QString &id)
{
    m_openSlideId = id;
    emit contactsListChanged();
}

void ContactsController::setSearchText(const QString &text)
{
    m_searchText = text;
    emit contactsListChanged();
}

void ContactsController::setSearch(bool open)
{
    m_isSearch = open;
    emit contactsListChanged();
}

QCoro::Task<> ContactsController::remove(Contact contact)
{
    QPointer<ContactsController> self(this);
    try {
        co_await m_repository.remove(contact.id);
    } catch (...) {
        const QString text = failureText(std::current_exception());
        Navigator::instance().close();
        SnackbarQueue::instance()->warning(text);
        throw;
    }
    if (!self)
        co_return;
    runDetached(getAPI(firstServerPage(20)), QStringLiteral("customers reload"));
    Navigator::instance().close();
    SnackbarQueue::instance()->success(u'"' + contact.name + QStringLiteral("\" ") + Lang::t(QStringLiteral("delete_success")));
}

void ContactsController::changeOpenGeneralDetail()
{
    m_isOpenGeneralDetail = !m_isOpenGeneralDetail;
    emit contactDetailSectionChanged();
}

void ContactsController::changeOpenAddressDetail()
{
    m_isOpenAddressDetail = !m_isOpenAddressDetail;
    emit contactDetailSectionChanged();
}

void ContactsController::changeOpenOtherDataDetail()
{
    m_isOpenOtherDataDetail = !m_isOpenOtherDataDetail;
    emit contactDetailSectionChanged();
}

QVariantMap ContactsController::choosedCustomerVariant() const
{
    return m_choosedCustomer ? m_choosedCustomer->toJson().toVariantMap() : QVariantMap();
}

QVariantList ContactsController::contactsLocalVariant() const
{
    return variantRows(m_contactsLocal);
}

QVariantList ContactsController::contactsVariant() const
{
    return m_contacts ? variantRows(m_contacts->results) : QVariantList();
}

// ---------------------------------------------------------------- QML starters of the list

namespace {

QueryParam listPage(int page, int perPage, const QString &filter, const QString &search)
{
    QueryParam q;
    q.page = page;
    q.perPage = perPage;
    q.filter = filter;
    q.search = search;
    return q;
}

} // namespace

void ContactsController::startGetLocal(int page, int perPage, const QString &filter, const QString &search)
{
    getLocal(listPage(page, perPage, filter, search));
}

void ContactsController::startLoadMoreLocal()
{
    loadMoreLocal();
}

void ContactsController::startGetAPI(int page, int perPage, const QString &filter, const QString &search)
{
    QueryParam param = listPage(page, perPage, filter, search);
    runDetached(getAPI(std::move(param)), QStringLiteral("customers page"));
}

void ContactsController::startLoadMoreAPI()
{
    runDetached(loadMoreAPI(), QStringLiteral("customers next page"));
}

void ContactsController::startRemove(const QVariantMap &contact)
{
    Contact record = Contact::fromJson(QJsonObject::fromVariantMap(contact));
    runDetached(remove(std::move(record)), QStringLiteral("customer delete"));
}

void ContactsController::startClearContacts()
{
    clearContacts();
}

int ContactsController::contactsCount() const
{
    return m_contacts ? int(m_contacts->count) : 0;
}

bool ContactsController::contactsHasNext() const
{
    return m_contacts && !m_contacts->links.next.value_or(QString()).isEmpty();
}
