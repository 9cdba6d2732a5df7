#include "records/user-role/roles.h"

#include "core/json.h"
#include "records/user/strictjson.h"

namespace {

const QJsonValue kNull(QJsonValue::Null);

std::optional<QJsonObject> readAcl(const QJsonObject &json)
{
    const QJsonValue value = json.value(QStringLiteral("acl"));
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject acl = value.toObject();
    for (auto it = acl.constBegin(); it != acl.constEnd(); ++it) {
        if (!it.value().isBool())
            throw JsonTypeError(QStringLiteral("acl.") + it.key(), QStringLiteral("truth value"));
    }
    return acl;
}

} // namespace

Roles Roles::fromJson(const QJsonObject &json)
{
    Roles r;
    r.id = Json::optText(json, "id");
    r.name = Json::optText(json, "name");
    r.isAdmin = Json::optStrictBool(json, "isAdmin");
    r.isActive = Json::optStrictBool(json, "isActive");
    const QJsonValue reports = json.value(QStringLiteral("restrictedReports"));
    if (reports.isArray())
        r.restrictedReports = reports.toArray();
    if (const std::optional<QJsonObject> created = Json::optObject(json, "created"))
        r.created = Created::fromJson(*created);
    if (const std::optional<QJsonObject> updated = Json::optObject(json, "updated"))
        r.updated = Updated::fromJson(*updated);
    r.acl = readAcl(json);
    return r;
}

QJsonObject Roles::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("isAdmin"), Json::orNull(isAdmin)},
            {QStringLiteral("isActive"), Json::orNull(isActive)},
            {QStringLiteral("restrictedReports"), restrictedReports ? QJsonValue(*restrictedReports) : kNull},
            {QStringLiteral("created"), created ? QJsonValue(created->toJson()) : kNull},
            {QStringLiteral("updated"), updated ? QJsonValue(updated->toJson()) : kNull},
            {QStringLiteral("acl"), Json::orNull(acl)}};
}

QJsonValue Roles::operator[](const QString &name) const
{
    static const QStringList names = {QStringLiteral("id"),      QStringLiteral("name"),
                                      QStringLiteral("isAdmin"), QStringLiteral("isActive"),
                                      QStringLiteral("restrictedReports"), QStringLiteral("created"),
                                      QStringLiteral("updated"), QStringLiteral("acl")};
    if (!names.contains(name))
        return kNull;
    return toJson().value(name);
}

UserRoles UserRoles::fromJson(const QJsonObject &json)
{
    UserRoles page;
    page.count = Json::optInteger(json, "count");
    if (const std::optional<QJsonObject> context = Json::optObject(json, "pageContext"))
        page.pageContext = PageContext{Json::optInteger(*context, "page"), Json::optInteger(*context, "perPage"),
                                       Json::optInteger(*context, "totalPages")};
    if (const std::optional<QJsonObject> links = Json::optObject(json, "links"))
        page.links = Links::fromJson(*links);
    const QJsonValue results = json.value(QStringLiteral("results"));
    if (results.isArray()) {
        QList<Roles> roles;
        for (const QJsonValue &v : results.toArray()) {
            if (!v.isObject())
                continue;
            try {
                roles.append(Roles::fromJson(v.toObject()));
            } catch (const JsonTypeError &) {
                // One refused role does not keep the others from the chooser.
            }
        }
        page.results = roles;
    }
    return page;
}

QJsonObject UserRoles::toJson() const
{
    QJsonValue context = kNull;
    if (pageContext)
        context = QJsonObject{{QStringLiteral("page"), Json::orNull(pageContext->page)},
                              {QStringLiteral("perPage"), Json::orNull(pageContext->perPage)},
                              {QStringLiteral("totalPages"), Json::orNull(pageContext->totalPages)}};
    QJsonValue list = kNull;
    if (results) {
        QJsonArray rows;
        for (const Roles &r : *results)
            rows.append(r.toJson());
        list = rows;
    }
    return {{QStringLiteral("count"), Json::orNull(count)},
            {QStringLiteral("pageContext"), context},
            {QStringLiteral("links"), links ? QJsonValue(links->toJson()) : kNull},
            {QStringLiteral("results"), list}};
}
