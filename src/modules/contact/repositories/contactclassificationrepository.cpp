#include "modules/contact/repositories/contactclassificationrepository.h"

#include <stdexcept>

QString ContactClassificationRepository::pagePath(const QueryParam &)
{
    return {};
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::read(QString)
{
    throw std::logic_error("not built yet");
    co_return ContactClassifications();
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::get(QueryParam)
{
    throw std::logic_error("not built yet");
    co_return ContactClassifications();
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::loadmore(QString)
{
    throw std::logic_error("not built yet");
    co_return ContactClassifications();
}

QCoro::Task<ContactClassification> ContactClassificationRepository::create(ContactClassification)
{
    throw std::logic_error("not built yet");
    co_return ContactClassification();
}
