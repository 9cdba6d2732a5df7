#include "modules/order/repositories/tablemanagementrepositoy.h"

#include "core/http/http.h"
#include "core/json.h"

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
} // namespace

Floor Floor::fromJson(const QJsonObject &json)
{
    Floor f;
    f.id = Json::text(json, "id");
    f.code = Json::integer(json, "code");
    f.name = Json::text(json, "name");
    f.isActive = Json::boolean(json, "is_active");
    f.tableCount = Json::integer(json, "table_count");
    return f;
}

QJsonObject Floor::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("is_active"), isActive},
                       {QStringLiteral("table_count"), tableCount}};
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
    t.top = Json::number(json, "top");
    t.left = Json::number(json, "left");
    t.indexPosition = Json::integer(json, "indexPosition");
    t.floor = Floor::fromJson(Json::object(json, "floor"));
    t.isActive = Json::boolean(json, "is_active");
    t.isAvailable = Json::boolean(json, "is_available");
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
                       {QStringLiteral("is_available"), isAvailable}};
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
    co_return page;
}

QCoro::Task<Floors> TableManagementRepositoy::getFloor(std::optional<bool> isActive)
{
    const QString path = floorsPath(isActive);
    Floors page = co_await readPage<Floors>(m_dio, path);
    co_return page;
}
