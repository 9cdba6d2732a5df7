#include "modules/contact/repositories/contactclassificationrepository.h"

#include "modules/contact/repositories/failures.h"

QString ContactClassificationRepository::pagePath(const QueryParam &param)
{
    return QStringLiteral("/contact_classifications?page=") + QString::number(param.page)
           + QStringLiteral("&per_page=") + QString::number(param.perPage) + param.filter
           + QStringLiteral("&search[name]=") + encodeQueryValue(param.search.value_or(QString()))
           + QStringLiteral("&isort[name]=1");
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::read(QString path)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    ContactClassifications page = ContactClassifications::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::get(QueryParam param)
{
    const QString path = pagePath(param);
    ContactClassifications page = co_await read(path);
    co_return page;
}

QCoro::Task<ContactClassifications> ContactClassificationRepository::loadmore(QString url)
{
    ContactClassifications page = co_await read(url);
    co_return page;
}

QCoro::Task<ContactClassification> ContactClassificationRepository::create(ContactClassification classification)
{
    const QJsonValue sent(classification.toJson());
    const QString path = QStringLiteral("/contact_classifications");
    HttpResponse r;
    try {
        r = co_await m_dio.post(path, sent);
    } catch (const HttpFailure &f) {
        rethrowContactsFailure(f);
    }
    ContactClassification created = ContactClassification::fromJson(r.body.toObject());
    co_return created;
}
