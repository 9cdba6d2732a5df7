/*
 * Converts the company record and its settings to and from JSON, and reads the kept company from
 * the preferences. Company nests DetailCompany, which nests BusinessType, and both directions
 * follow that nesting. Company keeps its times as the text received, while a settings item parses
 * them, so an unreadable time there becomes no time. A settings value stays raw JSON until
 * valueText() turns it into text.
 */
#include "core/models/company.h"

#include "core/json.h"
#include "core/preferences.h"

BusinessType BusinessType::fromJson(const QJsonObject &json)
{
    return BusinessType{Json::integer(json, "id"), Json::text(json, "name")};
}

QJsonObject BusinessType::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

DetailCompany DetailCompany::fromJson(const QJsonObject &json)
{
    DetailCompany d;
    d.id = Json::text(json, "id");
    d.isActive = Json::boolean(json, "is_active", false);
    d.name = Json::text(json, "name");
    d.slug = Json::text(json, "slug");
    d.slugAlias = Json::text(json, "slug_alias");
    d.version = Json::integer(json, "version");
    // Kept as a JSON object and written back unchanged, while business_type next to it is read
    // into its own type.
    d.business = Json::object(json, "business");
    d.businessType = BusinessType::fromJson(Json::object(json, "business_type"));
    return d;
}

QJsonObject DetailCompany::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("name"), name},
            {QStringLiteral("slug"), slug},
            {QStringLiteral("slug_alias"), slugAlias},
            {QStringLiteral("version"), version},
            {QStringLiteral("business"), business},
            {QStringLiteral("business_type"), businessType.toJson()}};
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

// Reads and parses the preference at each call, so a change to it shows at the next one. A
// missing, empty or unparsable record gives nothing; an object that parses is accepted without a
// check of its fields.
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

// Booleans become "true" or "false"; null, lists and objects give an empty text, the same as an
// empty text value.
QString CompaniesSettingItem::valueText() const
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // 17 significant digits are enough to read the same double back. 2500 gives "2500", but 0.1
    // shows its stored value, "0.10000000000000001".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return QString();
}

namespace {
std::optional<QDateTime> stampTime(const QJsonValue &stamp)
{
    // A stamp that is no object reads as an empty one, so a missing stamp, a missing time and a
    // time that is no text all end at the check below.
    const QJsonValue time = stamp.toObject().value(QStringLiteral("time"));
    if (!time.isString())
        return std::nullopt;
    const QDateTime t = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
}

// Writes milliseconds even when the time came without them: a time ending in "08:00:00Z" goes out
// ending in "08:00:00.000Z".
QJsonValue timeJson(const std::optional<QDateTime> &t)
{
    return t ? QJsonValue(t->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}
} // namespace

CompaniesSettingItem CompaniesSettingItem::fromJson(const QJsonObject &json)
{
    CompaniesSettingItem i;
    i.key = Json::text(json, QStringLiteral("key"));
    i.type = Json::text(json, QStringLiteral("type"));
    // A missing value becomes an empty text, while an explicit null is kept as null. That way
    // value is never undefined after reading, and toJson() does not lose the key.
    i.value = json.contains(QStringLiteral("value")) ? json.value(QStringLiteral("value")) : QJsonValue(QString());
    i.reason = Json::text(json, QStringLiteral("reason"));
    i.createdTime = stampTime(json.value(QStringLiteral("created")));
    const QJsonValue updated = json.value(QStringLiteral("updated"));
    i.updatedTime = stampTime(updated);
    const QJsonValue user = updated.toObject().value(QStringLiteral("user"));
    // The user is set only when an object was sent. toJson() writes null for an unset one, which
    // this check reads back as unset, so "no user" survives a round trip.
    if (user.isObject())
        i.updatedUser = StampUser::fromJson(user.toObject());
    return i;
}

QJsonObject CompaniesSettingItem::toJson() const
{
    // Of the created stamp just the time is held, so a user sent with it is not written back. Both
    // stamps appear even when their times are null.
    return {{QStringLiteral("created"), QJsonObject{{QStringLiteral("time"), timeJson(createdTime)}}},
            {QStringLiteral("updated"),
             QJsonObject{{QStringLiteral("user"), updatedUser ? QJsonValue(updatedUser->toJson()) : QJsonValue(QJsonValue::Null)},
                         {QStringLiteral("time"), timeJson(updatedTime)}}},
            {QStringLiteral("key"), key},
            {QStringLiteral("type"), type},
            {QStringLiteral("value"), value},
            {QStringLiteral("reason"), reason}};
}
