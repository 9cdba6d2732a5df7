#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include <QUrl>

// The global bank list.

QString PaymentMethodRepository::globalBanksPath(const QueryParam &param)
{
    const QString text = param.search.value_or(QString());
    return QStringLiteral("/global_banks?sort[name]=-1&search[name,code]=")
           + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QCoro::Task<Banks> PaymentMethodRepository::getGlobalBanks(QueryParam param)
{
    const QString path = globalBanksPath(param);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Banks page = Banks::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<Banks> PaymentMethodRepository::loadMoreBank(QString url)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(url);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Banks page = Banks::fromJson(r.body.toObject());
    co_return page;
}
