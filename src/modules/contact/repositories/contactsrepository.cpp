#include "modules/contact/repositories/contactsrepository.h"

#include <stdexcept>

QCoro::Task<Contacts> ContactsRepository::read(QString)
{
    throw std::logic_error("not built yet");
    co_return Contacts();
}

QCoro::Task<Contacts> ContactsRepository::get(QueryParam)
{
    throw std::logic_error("not built yet");
    co_return Contacts();
}

QCoro::Task<Contacts> ContactsRepository::loadMore(QString)
{
    throw std::logic_error("not built yet");
    co_return Contacts();
}

QCoro::Task<QJsonValue> ContactsRepository::add(Contact)
{
    throw std::logic_error("not built yet");
    co_return QJsonValue();
}

QCoro::Task<QJsonValue> ContactsRepository::edit(Contact)
{
    throw std::logic_error("not built yet");
    co_return QJsonValue();
}

QCoro::Task<QJsonValue> ContactsRepository::remove(QString)
{
    throw std::logic_error("not built yet");
    co_return QJsonValue();
}

QJsonObject ContactsRepository::createBody(const Contact &)
{
    return {};
}

QJsonObject ContactsRepository::editBody(const Contact &)
{
    return {};
}
