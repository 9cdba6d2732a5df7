#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"

#include "core/json.h"
#include "core/preferences.h"

QString SalesInvoicesRepository::listPath(const QueryParam &param)
{
    const QJsonObject outlet = Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
    return QStringLiteral("/sales_invoices?search[date,number,customer.name,project.name,total_amount_origin,description]=") +
           encodeQueryValue(param.search.value_or(QString())) + QStringLiteral("&is_exclude_beginning_balance=true") +
           param.filter + QStringLiteral("&includes[line_items,others,other_fields,payments]=true&department[id]=") +
           encodeQueryValue(Json::text(outlet, QStringLiteral("id"))) + QStringLiteral("&sort[date]=-1&sort[time]=-1");
}

QCoro::Task<SalesInvoices> SalesInvoicesRepository::read(QString path)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Read as an empty page, a body that is no page would have the list drop every synced sale.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    // Nothing of this repository is touched after the answer: its owner may have gone meanwhile.
    co_return SalesInvoices::fromJson(r.body.toObject());
}

QCoro::Task<SalesInvoices> SalesInvoicesRepository::get(QueryParam param)
{
    const QString path = listPath(param);
    SalesInvoices page = co_await read(path);
    co_return page;
}

QCoro::Task<SalesInvoices> SalesInvoicesRepository::loadMore(QString url)
{
    SalesInvoices page = co_await read(url);
    co_return page;
}

QCoro::Task<QJsonObject> SalesInvoicesRepository::remove(QString id)
{
    // A client of its own: the delete does not share the list's client.
    DioService dio;
    const QString path = QStringLiteral("/sales_invoices/") + pathSegment(id);
    const QJsonValue body(QJsonObject{{QStringLiteral("reason"), QStringLiteral("Delete from NeltoVEMO")}});
    HttpResponse r;
    try {
        r = co_await dio.del(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    QJsonObject answer = r.body.toObject();
    co_return answer;
}
