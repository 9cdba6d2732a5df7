#include "modules/order/repositories/tablemanagementrepositoy.h"

#include "core/http/http.h"
#include "core/json.h"
#include "core/logging.h"

#include <QUrl>
#include <cmath>

namespace {
// An answer that is no list page must not read as an empty floor.
template<class Page>
QCoro::Task<Page> readPage(DioService &dio, QString path)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    if (const std::optional<QString> fault = listPageFault(r.body))
        throw FailureMessage(*fault);
    Page page = Page::fromJson(r.body.toObject());
    co_return page;
}
// A floor code as text or number; none, or one that is no whole number, is the first floor.
qint64 floorCodeOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d == std::floor(d) ? qint64(d) : 1;
    }
    bool ok = false;
    const qint64 code = value.toVariant().toString().trimmed().toLongLong(&ok);
    return ok ? code : 1;
}

// One table or an empty answer of a write.
Table readTable(const HttpResponse &r)
{
    return Table::fromJson(r.body.toObject());
}
} // namespace

Floor Floor::fromJson(const QJsonObject &json)
{
    Floor f;
    f.id = Json::text(json, "id");
    f.code = floorCodeOf(Json::field(json, "code"));
    f.name = Json::text(json, "name");
    f.isActive = Json::boolean(json, "is_active", true);
    f.tableCount = Json::integer(json, "table_count");
    f.created = Created::fromJson(Json::object(json, "created"));
    f.updated = Updated::fromJson(Json::object(json, "updated"));
    return f;
}

QJsonObject Floor::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("is_active"), isActive},
                       {QStringLiteral("table_count"), tableCount},
                       {QStringLiteral("created"), created.toJson()},
                       {QStringLiteral("updated"), updated.toJson()}};
}

Table Table::fromJson(const QJsonObject &json)
{
    Table t;
    t.id = Json::text(json, "id");
    t.name = Json::text(json, "name");
    // Codes come as texts or numbers.
    const QJsonValue code = Json::field(json, "code");
    t.code = code.isDouble() ? QString::number(code.toInteger()) : code.toString();
    t.seatCount = Json::integer(json, "seat_count");
    t.top = Json::integer(json, "top");
    t.left = Json::integer(json, "left");
    t.indexPosition = Json::integer(json, "indexPosition");
    t.floor = Floor::fromJson(Json::object(json, "floor"));
    t.isActive = Json::boolean(json, "is_active", true);
    t.isAvailable = Json::boolean(json, "is_available", true);
    t.created = Created::fromJson(Json::object(json, "created"));
    t.updated = Updated::fromJson(Json::object(json, "updated"));
    return t;
}

QJsonObject Table::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("seat_count"), seatCount},
                       {QStringLiteral("top"), top},
                       {QStringLiteral("left"), left},
                       {QStringLiteral("indexPosition"), indexPosition},
                       {QStringLiteral("floor"), floor.toJson()},
                       {QStringLiteral("is_active"), isActive},
                       {QStringLiteral("is_available"), isAvailable},
                       {QStringLiteral("created"), created.toJson()},
                       {QStringLiteral("updated"), updated.toJson()}};
}

QJsonObject TableForm::toJson() const
{
    QJsonObject floorBody = floor.toJson();
    floorBody.remove(QStringLiteral("created"));
    floorBody.remove(QStringLiteral("updated"));
    if (floor.id.isEmpty())
        floorBody.remove(QStringLiteral("id"));
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("seat_count"), seatCount},
                       {QStringLiteral("top"), top},
                       {QStringLiteral("left"), left},
                       {QStringLiteral("floor"), floorBody},
                       {QStringLiteral("is_active"), isActive},
                       {QStringLiteral("is_available"), isAvailable},
                       {QStringLiteral("created"), Created().toJson()},
                       {QStringLiteral("updated"), Updated().toJson()}};
}

QString TableManagementRepositoy::tablesPath(qint64 floorNumber)
{
    return QStringLiteral("/dine_in_tables?&floor[code]=") + QString::number(floorNumber) + QStringLiteral("&per_page=100");
}

QString TableManagementRepositoy::floorsPath(std::optional<bool> isActive)
{
    QString path = QStringLiteral("/floors?per_page=100&sort[code]=1");
    if (isActive)
        path += QStringLiteral("&is_active=") + (*isActive ? QStringLiteral("true") : QStringLiteral("false"));
    return path;
}

QCoro::Task<Tables> TableManagementRepositoy::get(qint64 floorNumber)
{
    const QString path = tablesPath(floorNumber);
    Tables page = co_await readPage<Tables>(m_dio, path);
    qCDebug(lcApp).noquote() << QStringLiteral("GET TABLES ") + QString::number(page.results.size());
    co_return page;
}

QCoro::Task<Floors> TableManagementRepositoy::getFloor(std::optional<bool> isActive)
{
    const QString path = floorsPath(isActive);
    Floors page = co_await readPage<Floors>(m_dio, path);
    co_return page;
}

QCoro::Task<Table> TableManagementRepositoy::addTable(TableForm form)
{
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/dine_in_tables"), form.toJson());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return readTable(r);
}

QCoro::Task<Table> TableManagementRepositoy::editTable(TableForm form, QString id)
{
    HttpResponse r;
    try {
        r = co_await m_dio.put(QStringLiteral("/dine_in_tables/") + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                               form.toJson());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return readTable(r);
}

QCoro::Task<> TableManagementRepositoy::deleteTable(QString id)
{
    try {
        co_await m_dio.del(QStringLiteral("/dine_in_tables/") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}
