#include "modules/report/stock-info/stockinforepository.h"

#include "core/http/http.h"
#include "core/json.h"
#include "core/preferences.h"
#include "records/outlet/outlet.h"

#include <stdexcept>

QString StockInfoRepository::reportPath(const QString &outletId, const QString &from, const QString &to)
{
    return QStringLiteral("/reports/product_best_seller?sort[product.name]=1&department[id]=") + encodeQueryValue(outletId)
           + QStringLiteral("&date[$gte]=") + from + QStringLiteral("&date[$lte]=") + to;
}

QCoro::Task<BestProducts> StockInfoRepository::page(QString path)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    // A body that is no page must not read as an empty report.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    BestProducts page = BestProducts::fromJson(r.body.toObject());
    m_lastPage = page;
    co_return page;
}

QCoro::Task<BestProducts> StockInfoRepository::getBestProducts(QString from, QString to)
{
    bool ok = false;
    const QJsonObject stored = Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8(), &ok);
    const Outlet outlet = Outlet::fromJson(stored);
    if (!ok || outlet.id.isEmpty())
        throw std::runtime_error("No outlet is chosen");
    co_return co_await page(reportPath(outlet.id, from, to));
}

QCoro::Task<BestProducts> StockInfoRepository::loadMore(QString address)
{
    co_return co_await page(address);
}
