/*
 * Reads units in pages and saves single ones. get takes its address from the download set and
 * loadMore from the server's link; both end in read, which refuses an answer that is no page.
 * create and edit send the record's own JSON and return the unit parsed from the answer, so a
 * caller should go on with that returned unit. No state is kept between calls beyond the HTTP
 * client.
 */
#include "modules/product-attributes/repositories/unitsrepository.h"

#include "sync/downloadsets.h"

namespace {
QVariantMap flags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}
} // namespace

QCoro::Task<Units> UnitsRepository::read(QString path, QVariantMap extra)
{
    HttpResponse r;
    try {
        const Headers none;
        r = co_await m_dio.get(path, none, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    Units page = Units::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<Units> UnitsRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    // The download asks for the same pages, so the path is the set's own.
    const QString path = DownloadSets::describe(QStringLiteral("units")).listPath(param);
    const QVariantMap extra = flags(isSync, isSyncLatest);
    Units page = co_await read(path, extra);
    co_return page;
}

// Here isSyncLatest comes before isSync, the reverse of get. As both are bool, swapped arguments
// compile without complaint.
QCoro::Task<Units> UnitsRepository::loadMore(QString next, bool isSyncLatest, bool isSync)
{
    const QVariantMap extra = flags(isSync, isSyncLatest);
    Units page = co_await read(next, extra);
    co_return page;
}

QCoro::Task<Unit> UnitsRepository::create(Unit unit)
{
    // Creation and edit use the same toJson, so a field added to it is sent by both.
    const std::optional<QJsonValue> body = QJsonValue(unit.toJson());
    const QString path = QStringLiteral("/units");
    HttpResponse r;
    try {
        r = co_await m_dio.post(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Unit saved = Unit::fromJson(r.body.toObject());
    co_return saved;
}

QCoro::Task<Unit> UnitsRepository::edit(Unit unit)
{
    const std::optional<QJsonValue> body = QJsonValue(unit.toJson());
    // The id in the address and the one in the body come from the same unit.
    const QString path = QStringLiteral("/units/") + pathSegment(unit.id);
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Unit saved = Unit::fromJson(r.body.toObject());
    co_return saved;
}
