/*
 * Searches the global bank list and reads its further pages; both calls end in banksOf, which
 * checks the page before parsing it.
 */
#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include <QUrl>

// The global bank list.

namespace {

// Read leniently, a body that is no page would be an empty bank list.
Banks banksOf(const HttpResponse &r)
{
    refuseUnlessListPage(r);
    return Banks::fromJson(r.body.toObject());
}

} // namespace

QString PaymentMethodRepository::globalBanksPath(const QueryParam &param)
{
    const QString text = param.search.value_or(QString());
    // Encoding keeps the search text inside its own parameter: "a&b" is sent as "a%26b", where a
    // bare "&" would start another one. Without a search the path ends at "=".
    return QStringLiteral("/global_banks?sort[name]=-1&search[name,code]=")
           + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QCoro::Task<Banks> PaymentMethodRepository::getGlobalBanks(QueryParam param)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), globalBanksPath(param));
    const HttpResponse r = co_await send(std::move(request));
    co_return banksOf(r);
}

QCoro::Task<Banks> PaymentMethodRepository::loadMoreBank(QString url)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), url);
    const HttpResponse r = co_await send(std::move(request));
    co_return banksOf(r);
}
