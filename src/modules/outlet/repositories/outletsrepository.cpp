#include "modules/outlet/repositories/outletsrepository.h"

QCoro::Task<Outlets> OutletsRepository::get(QueryParam param)
{
    const QString path = QStringLiteral("/departments?includes[other_fields,emails,phones,addresses]=true&isort[name]=1&page=")
                         + QString::number(param.page) + QStringLiteral("&per_page=") + QString::number(param.perPage)
                         + QStringLiteral("&search[name]=") + encodeQueryValue(param.search.value_or(QString()))
                         + param.filter;
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Outlets::fromJson(r.body.toObject());
}

QCoro::Task<Outlets> OutletsRepository::loadmore(QString url)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(url, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Outlets::fromJson(r.body.toObject());
}

QCoro::Task<Outlet> OutletsRepository::getOutletSetting(QString id)
{
    const QString path = QStringLiteral("/departments/") + encodeQueryValue(id);
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Outlet::fromJson(r.body.toObject());
}
