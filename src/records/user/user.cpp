/*
 * Converts the signed-in user, role records and pages of the company users list between JSON and
 * structs. The deepest path starts in Users::fromJson: JsonList reads the rows as UserRole
 * records, and each of these reads its role, photos and restrictions in turn. User and Role take
 * their administrator flags through strictFlag, so that rule is kept in one place. Every writer
 * repeats its reader's keys, and the two must change together.
 */
#include "records/user/user.h"

#include "core/json.h"
#include "core/jsonlist.h"

namespace {
// Administrator flags grant only as a JSON true: a text or a number never makes an administrator.
bool strictFlag(const QJsonObject &json, const char *key)
{
    // An empty result becomes false, so a missing flag denies just as a wrongly typed one does.
    return Json::optStrictBool(json, key).value_or(false);
}
} // namespace

Client Client::fromJson(const QJsonObject &json)
{
    // The members are filled by position; id and name are both texts, so a swap would go unnoticed
    // by the compiler.
    return Client{Json::text(json, "id"), Json::text(json, "name")};
}

QJsonObject Client::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

User User::fromJson(const QJsonObject &json)
{
    User u;
    u.id = Json::text(json, "id");
    u.accessToken = Json::text(json, "access_token");
    u.client = Client::fromJson(Json::object(json, "client"));
    u.email = Json::text(json, "email");
    u.firstName = Json::text(json, "first_name");
    u.lastName = Json::text(json, "last_name");
    // Keep strictFlag here: the lenient readers used for the other keys do not carry its promise
    // that only a JSON true grants.
    u.isAdmin = strictFlag(json, "is_admin");
    u.productType = Json::text(json, "product_type");
    u.refreshToken = Json::text(json, "refresh_token");
    u.username = Json::text(json, "username");
    u.mobilePhone = Json::text(json, "mobile_phone");
    return u;
}

QJsonObject User::toJson() const
{
    // The object carries the access and refresh tokens in plain text, so whatever stores or prints
    // it holds the user's credentials.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("access_token"), accessToken},
            {QStringLiteral("client"), client.toJson()},
            {QStringLiteral("email"), email},
            {QStringLiteral("first_name"), firstName},
            {QStringLiteral("last_name"), lastName},
            {QStringLiteral("is_admin"), isAdmin},
            {QStringLiteral("product_type"), productType},
            {QStringLiteral("refresh_token"), refreshToken},
            {QStringLiteral("username"), username},
            {QStringLiteral("mobile_phone"), mobilePhone}};
}

Role Role::fromJson(const QJsonObject &json)
{
    // This flag is read from the role's own object and is independent of User::isAdmin; neither is
    // derived from the other.
    return Role{Json::text(json, "id"), Json::text(json, "name"), strictFlag(json, "is_admin")};
}

QJsonObject Role::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("is_admin"), isAdmin}};
}

Attachments Attachments::fromJson(const QJsonObject &json)
{
    return Attachments{Json::text(json, "id"), Json::text(json, "url")};
}

QJsonObject Attachments::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("url"), url}};
}

RestrictDepartments RestrictDepartments::fromJson(const QJsonObject &json)
{
    // Only the id is kept. Other keys of the outlet are dropped on reading and so do not come back
    // when the record is written.
    return RestrictDepartments{Json::text(json, "id")};
}

QJsonObject RestrictDepartments::toJson() const
{
    return {{QStringLiteral("id"), id}};
}

RestrictWarehouses RestrictWarehouses::fromJson(const QJsonObject &json)
{
    // The same shape as RestrictDepartments but a type of its own, so a list of warehouses cannot
    // be assigned to a list of outlets by mistake.
    return RestrictWarehouses{Json::text(json, "id")};
}

QJsonObject RestrictWarehouses::toJson() const
{
    return {{QStringLiteral("id"), id}};
}

UserRole UserRole::fromJson(const QJsonObject &json)
{
    UserRole r;
    r.id = Json::text(json, "id");
    r.name = Json::text(json, "name");
    r.email = Json::text(json, "email");
    r.mobilePhone = Json::text(json, "mobile_phone");
    // The optional keeps a record without a map apart from one whose map is empty; reading with
    // Json::object would lose that difference.
    r.acl = Json::optObject(json, "acl");
    r.role = Role::fromJson(Json::object(json, "role"));
    // JsonList receives the raw value, so what a missing or wrongly typed list turns into is
    // decided there and not in this reader. The same holds for the two restriction lists.
    r.attachments = JsonList::read<Attachments>(Json::field(json, "attachments"));
    r.restrictedDepartments = JsonList::read<RestrictDepartments>(Json::field(json, "restricted_departments"));
    r.restrictedWarehouses = JsonList::read<RestrictWarehouses>(Json::field(json, "restricted_warehouses"));
    return r;
}

QJsonObject UserRole::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("email"), email},
            {QStringLiteral("mobile_phone"), mobilePhone},
            {QStringLiteral("acl"), Json::orNull(acl)},
            {QStringLiteral("role"), role.toJson()},
            {QStringLiteral("attachments"), JsonList::write(attachments)},
            {QStringLiteral("restricted_departments"), JsonList::write(restrictedDepartments)},
            {QStringLiteral("restricted_warehouses"), JsonList::write(restrictedWarehouses)}};
}

Users::Links Users::Links::fromJson(const QJsonObject &json)
{
    return Links{Json::text(json, "first"), Json::text(json, "last"), Json::text(json, "next"),
                 Json::text(json, "previous")};
}

QJsonObject Users::Links::toJson() const
{
    return {{QStringLiteral("first"), first},
            {QStringLiteral("last"), last},
            {QStringLiteral("next"), next},
            {QStringLiteral("previous"), previous}};
}

Users::PageContext Users::PageContext::fromJson(const QJsonObject &json)
{
    // Three integers filled by position: a swapped page and per_page would compile and only show
    // up as wrong paging.
    return PageContext{Json::integer(json, "page"), Json::integer(json, "per_page"), Json::integer(json, "total_page")};
}

QJsonObject Users::PageContext::toJson() const
{
    return {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}, {QStringLiteral("total_page"), totalPage}};
}

Users Users::fromJson(const QJsonObject &json)
{
    Users u;
    // The count is taken from the answer and not compared with the number of rows read below.
    u.count = Json::integer(json, "count");
    u.links = Links::fromJson(Json::object(json, "links"));
    u.pageContext = PageContext::fromJson(Json::object(json, "page_context"));
    u.results = JsonList::read<UserRole>(Json::field(json, "results"));
    return u;
}

QJsonObject Users::toJson() const
{
    // The count goes out as stored, so code that adds or removes rows must adjust it itself.
    return {{QStringLiteral("count"), count},
            {QStringLiteral("links"), links.toJson()},
            {QStringLiteral("page_context"), pageContext.toJson()},
            {QStringLiteral("results"), JsonList::write(results)}};
}
