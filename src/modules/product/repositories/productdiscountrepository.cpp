#include "modules/product/repositories/productdiscountrepository.h"

#include "sync/downloadsets.h"

namespace {

const QString kPromos = QStringLiteral("/promos");

QVariantMap progressFlags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}

} // namespace

QString ProductDiscountRepository::pagePath(const QueryParam &param)
{
    // The download asks for the same pages, so the path is the set's own.
    return DownloadSets::describe(QStringLiteral("promos")).listPath(param);
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::read(QString path, Headers headers, QVariantMap extra)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list of promotions.
    refuseUnlessListPage(r);
    ProductDiscounts page = ProductDiscounts::fromJson(r.body.toObject());
    m_lastResponse = r;
    m_lastPage = page;
    co_return page;
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    const QString path = pagePath(param);
    const Headers none;
    const QVariantMap extra = progressFlags(isSync, isSyncLatest);
    ProductDiscounts page = co_await read(path, none, extra);
    co_return page;
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::loadMore(QString url, bool isSyncLatest, bool isSync)
{
    const Headers headers = RequestHeaders::general();
    const QVariantMap extra = progressFlags(isSync, isSyncLatest);
    ProductDiscounts page = co_await read(url, headers, extra);
    co_return page;
}

QCoro::Task<ProductDiscount> ProductDiscountRepository::getDetail(QString id)
{
    const QString path = kPromos + QLatin1Char('/') + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    if (!r.body.isObject())
        throw std::runtime_error("the promotion answer is not a JSON object");
    ProductDiscount promo = ProductDiscount::fromJson(r.body.toObject());
    m_lastResponse = r;
    m_lastPromo = promo;
    co_return promo;
}

QCoro::Task<QJsonValue> ProductDiscountRepository::create(QJsonObject body)
{
    const std::optional<QJsonValue> sent(QJsonValue{body});
    HttpResponse r;
    try {
        r = co_await m_dio.post(kPromos, sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_lastResponse = r;
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> ProductDiscountRepository::edit(QJsonObject body, QString id)
{
    const QString path = kPromos + QLatin1Char('/') + pathSegment(id);
    const std::optional<QJsonValue> sent(QJsonValue{body});
    HttpResponse r;
    try {
        r = co_await m_dio.patch(path, sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_lastResponse = r;
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> ProductDiscountRepository::remove(QString id)
{
    const QString path = kPromos + QLatin1Char('/') + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_lastResponse = r;
    QJsonValue answer = r.body;
    co_return answer;
}
