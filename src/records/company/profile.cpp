/*
 * Converts a store profile and its nested records between JSON and structs. Profile hands each
 * nested object to the record that owns it, and SocialMedia does the same one level down. Plain
 * fields are written directly, optional ones through Json::orNull, so the set of keys written does
 * not depend on which fields are set.
 */
#include "records/company/profile.h"

#include "core/json.h"

// The braces fill the members in their declared order: id, url, username. All three have the same
// type, so reordering them in the header would still compile and put values in the wrong fields.
Instagram Instagram::fromJson(const QJsonObject &json)
{
    return Instagram{Json::optText(json, "id"), Json::optText(json, "url"), Json::optText(json, "username")};
}

QJsonObject Instagram::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("url"), Json::orNull(url)},
            {QStringLiteral("username"), Json::orNull(username)}};
}

// The url is a plain text, so there is no separate unset state as there is for Instagram.
Facebook Facebook::fromJson(const QJsonObject &json)
{
    return Facebook{Json::text(json, "url")};
}

QJsonObject Facebook::toJson() const
{
    return {{QStringLiteral("url"), url}};
}

Twitter Twitter::fromJson(const QJsonObject &json)
{
    return Twitter{Json::text(json, "url")};
}

QJsonObject Twitter::toJson() const
{
    return {{QStringLiteral("url"), url}};
}

// Each network reads only its own nested object, which is why all three can use the key "url"
// without clashing.
SocialMedia SocialMedia::fromJson(const QJsonObject &json)
{
    return SocialMedia{Instagram::fromJson(Json::object(json, "instagram")), Facebook::fromJson(Json::object(json, "facebook")),
                       Twitter::fromJson(Json::object(json, "twitter"))};
}

QJsonObject SocialMedia::toJson() const
{
    return {{QStringLiteral("instagram"), instagram.toJson()},
            {QStringLiteral("facebook"), facebook.toJson()},
            {QStringLiteral("twitter"), twitter.toJson()}};
}

// Positional like Instagram: name, provider, status must keep the order of the declaration.
Domain Domain::fromJson(const QJsonObject &json)
{
    return Domain{Json::optText(json, "name"), Json::optText(json, "provider"), Json::optText(json, "status")};
}

QJsonObject Domain::toJson() const
{
    return {{QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("provider"), Json::orNull(provider)},
            {QStringLiteral("status"), Json::orNull(status)}};
}

// Fields are assigned by name here, so the order of the members does not matter.
Profile Profile::fromJson(const QJsonObject &json)
{
    Profile p;
    p.id = Json::text(json, "id");
    p.slug = Json::text(json, "slug");
    p.slugAlias = Json::text(json, "slug_alias");
    p.name = Json::text(json, "name");
    p.imageUrl = Json::text(json, "image_url");
    p.mobilePhone = Json::text(json, "mobile_phone");
    p.email = Json::text(json, "email");
    p.description = Json::text(json, "description");
    // Kept as text and never parsed, so toJson gives back the text that was read.
    p.officiatedAt = Json::text(json, "officiated_at");
    // The fallback repeats the member's initial value, so a profile is active unless the JSON says
    // otherwise. Change both together.
    p.isActive = Json::boolean(json, "is_active", true);
    p.totalCustomer = Json::integer(json, "total_customer");
    p.totalSuccessTransaction = Json::integer(json, "total_success_transaction");
    p.totalTransaction = Json::integer(json, "total_transaction");
    p.verificationStatus = Json::text(json, "verification_status");
    // The only optional field held directly by Profile; the others sit in the Instagram and Domain
    // records.
    p.community = Json::optText(json, "community");
    p.orderRateAvg = Json::number(json, "order_rate_avg");
    p.socialMedia = SocialMedia::fromJson(Json::object(json, "social_media"));
    p.domain = Domain::fromJson(Json::object(json, "domain"));
    return p;
}

// Writes all eighteen keys, including the counts and the rating, not just the fields a user may
// have edited.
QJsonObject Profile::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("slug"), slug},
            {QStringLiteral("slug_alias"), slugAlias},
            {QStringLiteral("name"), name},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("mobile_phone"), mobilePhone},
            {QStringLiteral("email"), email},
            {QStringLiteral("description"), description},
            {QStringLiteral("officiated_at"), officiatedAt},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("total_customer"), totalCustomer},
            {QStringLiteral("total_success_transaction"), totalSuccessTransaction},
            {QStringLiteral("total_transaction"), totalTransaction},
            {QStringLiteral("verification_status"), verificationStatus},
            {QStringLiteral("community"), Json::orNull(community)},
            {QStringLiteral("order_rate_avg"), orderRateAvg},
            {QStringLiteral("social_media"), socialMedia.toJson()},
            {QStringLiteral("domain"), domain.toJson()}};
}
