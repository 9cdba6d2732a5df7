#include "modules/outlet/repositories/outletsrepository.h"

#include "core/json.h"
#include "core/preferences.h"

#include <QDebug>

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
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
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
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Outlets::fromJson(r.body.toObject());
}

QCoro::Task<Outlet> OutletsRepository::getOutletSetting(QString id)
{
    const QString path = QStringLiteral("/departments/") + pathSegment(id);
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        qWarning().noquote() << "outlet" << id << "not read:" << f.message();
        throw;
    }
    if (!r.body.isObject())
        throw std::runtime_error("the outlet answer is no object");
    co_return Outlet::fromJson(r.body.toObject());
}

OutletForm OutletsRepository::formOf(const Outlet &outlet, bool withSetting)
{
    OutletForm form;
    form.id = outlet.id;
    form.name = outlet.name;
    form.code = outlet.code;
    form.reason = outlet.reason;
    form.addresses = outlet.addresses;
    form.phones = outlet.phones;
    form.emails = outlet.emails;
    if (withSetting)
        form.setting = outlet.setting;
    for (const OtherFields &f : outlet.otherFields)
        form.otherFields.append(TransactionSetting{f.key, f.value.value_or(QString())});
    return form;
}

QCoro::Task<QJsonValue> OutletsRepository::addOutlet(Outlet outlet)
{
    const QJsonObject body = formOf(outlet, false).toJson();
    const std::optional<QJsonValue> sent = QJsonValue(body);
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/departments"), sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body;
}

QCoro::Task<QJsonValue> OutletsRepository::updateOutlet(Outlet outlet)
{
    const QString storedText = Preferences::instance()->getString(QStringLiteral("outlet"));
    if (storedText.isEmpty())
        throw std::runtime_error("no current outlet is stored");
    const Outlet current = Outlet::fromJson(Json::parseObject(storedText.toUtf8()));
    const QJsonObject body = formOf(outlet, true).toJson();
    const std::optional<QJsonValue> sent = QJsonValue(body);
    const Headers headers = RequestHeaders::general();
    const QString path = QStringLiteral("/departments/") + pathSegment(outlet.id);
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, sent, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The current outlet follows the server's copy.
    if (current.id == outlet.id) {
        const Outlet saved = Outlet::fromJson(r.body.toObject());
        // Read again: the store may have been replaced while the request ran.
        Preferences::instance()->setString(QStringLiteral("outlet"), Json::compact(saved.toJson()));
    }
    co_return r.body;
}

QCoro::Task<HttpResponse> OutletsRepository::deleteOutlet(QString id)
{
    const QString path = QStringLiteral("/departments/") + pathSegment(id);
    const std::optional<QJsonValue> body = QJsonValue(QJsonObject{{QStringLiteral("reason"), QStringLiteral("delete from NeltoVEMO")}});
    HttpResponse r;
    try {
        r = co_await m_dio.del(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r;
}
