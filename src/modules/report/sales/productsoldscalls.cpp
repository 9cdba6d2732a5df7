/*
 * Builds and sends the products-sold request that the reports share, for the outlet kept in the
 * preferences. A first page takes its path from productSoldsPath, while any other path, such as a
 * next link, can go directly into readProductSolds.
 */
#include "modules/report/sales/productsoldscalls.h"

#include "core/http/http.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"

namespace ReportCalls {

Outlet storedOutlet()
{
    const QString text = Preferences::instance()->getString(QStringLiteral("outlet"));
    bool ok = false;
    const QJsonObject json = Json::parseObject(text.toUtf8(), &ok);
    // Text that does not parse and an empty object end alike in the translated message, so no
    // request is built from them.
    if (!ok || json.isEmpty())
        throw FailureMessage(Lang::t(QStringLiteral("select_outlet")));
    Outlet outlet;
    outlet.id = Json::text(json, "id");
    outlet.name = Json::text(json, "name");
    return outlet;
}

QCoro::Task<ProductSolds> readProductSolds(DioService &dio, QString path)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The check runs before parsing, so a refused body never becomes a page.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    ProductSolds page = ProductSolds::fromJson(r.body.toObject());
    co_return page;
}

QString productSoldsPath(const QString &start, const QString &end, const QueryParam &query, const QString &sortKey)
{
    // In the sort parameter -1 means descending. Only the outlet id is encoded here, so dates and
    // sort key must arrive ready for a URL. storedOutlet may throw, so the caller needs to handle
    // its failure.
    return QStringLiteral("/dashboards/product_solds?page=") + QString::number(query.page) + QStringLiteral("&date[$gte]=")
           + start + QStringLiteral("&date[$lte]=") + end + QStringLiteral("&per_page=") + QString::number(query.perPage)
           + QStringLiteral("&sort[") + sortKey + QStringLiteral("]=-1&department[id]=")
           + encodeQueryValue(storedOutlet().id);
}

} // namespace ReportCalls
