#include "modules/contact/repositories/contactsrepository.h"

#include "modules/contact/repositories/failures.h"
#include "sync/downloadsets.h"

#include <QJsonArray>

namespace {

template<typename T>
T firstOf(const QList<T> &list)
{
    return list.isEmpty() ? T() : list.first();
}

QJsonObject entryBody(const ContactEntry &entry, bool withId)
{
    QJsonObject o{{QStringLiteral("is_primary"), true}, {QStringLiteral("value"), entry.value}};
    if (withId)
        o.insert(QStringLiteral("id"), entry.id);
    return o;
}

QJsonObject addressBody(const Addresses &a, bool withId)
{
    QJsonObject o{{QStringLiteral("is_primary"), a.isPrimary},
                  {QStringLiteral("complete_address"), a.completeAddress},
                  {QStringLiteral("city"), a.city},
                  {QStringLiteral("country_code"), a.countryCode},
                  {QStringLiteral("country_name"), a.countryName},
                  {QStringLiteral("postal_code"), a.postalCode},
                  {QStringLiteral("type"), a.type}};
    if (withId)
        o.insert(QStringLiteral("id"), a.id);
    return o;
}

// The keys a create and an edit share; an edit adds the ids of the record and of its entries.
QJsonObject body(const Contact &c, bool withIds)
{
    QJsonObject person{{QStringLiteral("name"), firstOf(c.contactPersons).name}};
    if (withIds)
        person.insert(QStringLiteral("id"), firstOf(c.contactPersons).id);
    QJsonArray addresses;
    for (const Addresses &a : c.addresses)
        addresses.append(addressBody(a, withIds));
    const OtherFields other = firstOf(c.otherFields);
    const QJsonValue otherValue = other.value ? QJsonValue(*other.value) : QJsonValue(QJsonValue::Null);
    const QJsonValue groupId = c.classification ? QJsonValue(c.classification->id) : QJsonValue(QJsonValue::Null);

    QJsonObject o{
        {QStringLiteral("name"), c.name},
        {QStringLiteral("code"), c.code},
        {QStringLiteral("bussiness_id_number"), c.bussinessIdNumber},
        {QStringLiteral("tax_id_number"), c.taxIdNumber},
        {QStringLiteral("is_customer"), c.isCustomer},
        {QStringLiteral("is_supplier"), c.isSupplier},
        {QStringLiteral("is_employee"), c.isEmployee},
        {QStringLiteral("is_active"), c.isActive},
        {QStringLiteral("credit_limit"), c.creditLimit},
        {QStringLiteral("emails"), QJsonArray{entryBody(firstOf(c.emails), withIds)}},
        {QStringLiteral("phones"), QJsonArray{entryBody(firstOf(c.phones), withIds)}},
        {QStringLiteral("contact_person"), QJsonArray{person}},
        {QStringLiteral("addresses"), addresses},
        {QStringLiteral("other_fields"),
         QJsonArray{QJsonObject{{QStringLiteral("key"), other.key}, {QStringLiteral("value"), otherValue}}}},
        {QStringLiteral("classification"), QJsonObject{{QStringLiteral("id"), groupId}}},
    };
    if (withIds)
        o.insert(QStringLiteral("id"), c.id);
    return o;
}

} // namespace

QJsonObject ContactsRepository::createBody(const Contact &contact)
{
    return body(contact, false);
}

QJsonObject ContactsRepository::editBody(const Contact &contact)
{
    return body(contact, true);
}

QCoro::Task<Contacts> ContactsRepository::read(QString path)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    Contacts page = Contacts::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<Contacts> ContactsRepository::get(QueryParam param)
{
    // The download asks for the same pages, so the path is the set's own.
    const QString path = DownloadSets::describe(QStringLiteral("contacts")).listPath(param);
    Contacts page = co_await read(path);
    co_return page;
}

QCoro::Task<Contacts> ContactsRepository::loadMore(QString url)
{
    Contacts page = co_await read(url);
    co_return page;
}

QCoro::Task<QJsonValue> ContactsRepository::add(Contact contact)
{
    const QJsonValue sent(createBody(contact));
    const QString path = QStringLiteral("/contacts");
    HttpResponse r;
    try {
        r = co_await m_dio.post(path, sent);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> ContactsRepository::edit(Contact contact)
{
    const QJsonValue sent(editBody(contact));
    const QString path = QStringLiteral("/contacts/") + pathSegment(contact.id);
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, sent);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> ContactsRepository::remove(QString id)
{
    const QString path = QStringLiteral("/contacts/") + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    QJsonValue answer = r.body;
    co_return answer;
}
