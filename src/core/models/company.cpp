#include "core/models/company.h"

#include "core/json.h"
#include "core/preferences.h"

DetailCompany DetailCompany::fromJson(const QJsonObject &json)
{
    return DetailCompany{Json::text(json, QStringLiteral("id")), Json::text(json, QStringLiteral("name")),
                         Json::text(json, QStringLiteral("slug"))};
}

QJsonObject DetailCompany::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("slug"), slug}};
}

Company Company::fromJson(const QJsonObject &json)
{
    Company c;
    c.id = Json::text(json, QStringLiteral("id"));
    c.slug = Json::text(json, QStringLiteral("slug"));
    c.email = Json::text(json, QStringLiteral("email"));
    c.mobileNumber = Json::text(json, QStringLiteral("mobile_number"));
    c.createdAt = Json::text(json, QStringLiteral("created_at"));
    c.updatedAt = Json::text(json, QStringLiteral("updated_at"));
    c.company = DetailCompany::fromJson(Json::object(json, QStringLiteral("company")));
    return c;
}

QJsonObject Company::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("slug"), slug},
            {QStringLiteral("email"), email},
            {QStringLiteral("mobile_number"), mobileNumber},
            {QStringLiteral("created_at"), createdAt},
            {QStringLiteral("updated_at"), updatedAt},
            {QStringLiteral("company"), company.toJson()}};
}

std::optional<Company> Company::stored()
{
    const auto text = Preferences::instance()->optString(QStringLiteral("company"));
    if (!text || text->isEmpty())
        return std::nullopt;
    bool ok = false;
    const QJsonObject o = Json::parseObject(text->toUtf8(), &ok);
    if (!ok)
        return std::nullopt;
    return Company::fromJson(o);
}
