/*
 * Reads and writes floors and tables, and builds the body sent when a table is created or edited.
 * Table::fromJson reads its floor through Floor::fromJson, which passes the code to floorCodeOf so
 * that it ends up a whole number. TableForm::toJson starts from the floor's full JSON and removes
 * what the request must not carry. A table's own code stays text, unlike a floor's.
 */
#include "records/order/table.h"

#include "core/json.h"

#include <QJsonValue>
#include <QVariant>
#include <cmath>

namespace {
// A floor code as text or number; none, or one that is no whole number, is the first floor.
qint64 floorCodeOf(const QJsonValue &value)
{
    // A JSON number is tested for a fraction before the cast, which would otherwise just cut it
    // off: 2.0 gives 2, while 2.5 gives 1 and not 2.
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d == std::floor(d) ? qint64(d) : 1;
    }
    bool ok = false;
    // Going through a variant turns null, a missing value, an array or an object into an empty
    // text, which fails to parse and ends as 1. A text such as " 3 " gives 3, and "2.5" or a
    // number too large for 64 bits gives 1.
    const qint64 code = value.toVariant().toString().trimmed().toLongLong(&ok);
    // toLongLong returns 0 on failure, so the flag is what tells a real "0", which is kept, from
    // text that is no number. Zero and negative codes are not raised to 1.
    return ok ? code : 1;
}
} // namespace

Floor Floor::fromJson(const QJsonObject &json)
{
    Floor f;
    f.id = Json::text(json, "id");
    f.code = floorCodeOf(Json::field(json, "code"));
    f.name = Json::text(json, "name");
    // The fallback is true, so only a record that says so is out of use; Table::fromJson treats
    // its two flags alike.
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
    // A number becomes its digits, 12 giving "12", while a text is taken unchanged, so "007" keeps
    // its zeros. A value that is neither number nor text gives an empty code.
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

// The body differs from Table::toJson in that it holds neither the table's id nor its index
// position.
QJsonObject TableForm::toJson() const
{
    // This is a separate object, so removing keys from it leaves the form's floor as it was.
    QJsonObject floorBody = floor.toJson();
    floorBody.remove(QStringLiteral("created"));
    floorBody.remove(QStringLiteral("updated"));
    // A floor without an id is sent with just its code, name, active flag and table count, instead
    // of an empty id that would look like a reference.
    if (floor.id.isEmpty())
        floorBody.remove(QStringLiteral("id"));
    // The stamps come from default-built records, so both keys are present but carry nothing about
    // an earlier save.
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
