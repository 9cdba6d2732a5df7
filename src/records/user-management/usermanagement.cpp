#include "records/user-management/usermanagement.h"

#include "core/json.h"
#include "records/user/strictjson.h"

#include <QJsonArray>

namespace {

const QJsonValue kNull(QJsonValue::Null);

// The rights map: every value a truth value, else the record is refused.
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

template<class T>
QList<T> readList(const QJsonObject &json, const char *key)
{
    QList<T> out;
    for (const QJsonValue &v : Json::array(json, key)) {
        if (v.isObject())
            out.append(T::fromJson(v.toObject()));
    }
    return out;
}

template<class T>
QJsonArray writeList(const QList<T> &list)
{
    QJsonArray out;
    for (const T &item : list)
        out.append(item.toJson());
    return out;
}

QJsonValue writeTime(const std::optional<QDateTime> &time)
{
    return time ? QJsonValue(time->toString(Qt::ISODateWithMs)) : kNull;
}

} // namespace

RestrictedDepartment RestrictedDepartment::fromJson(const QJsonObject &json)
{
    return RestrictedDepartment{Json::optText(json, "id"), Json::optText(json, "name"), Json::optText(json, "code")};
}

QJsonObject RestrictedDepartment::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("code"), Json::orNull(code)}};
}

UserManagement::Role UserManagement::Role::fromJson(const QJsonObject &json)
{
    return Role{Json::optText(json, "id"), Json::optText(json, "name"), Json::optStrictBool(json, "is_admin")};
}

QJsonObject UserManagement::Role::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("is_admin"), Json::orNull(isAdmin)}};
}

UserManagement UserManagement::fromJson(const QJsonObject &json)
{
    UserManagement u;
    u.id = Json::optText(json, "id");
    u.name = Json::optText(json, "name");
    u.email = Json::optText(json, "email");
    u.mobilePhone = Json::optText(json, "mobile_phone");
    u.reason = Json::optText(json, "reason");
    u.isSuperAdmin = Json::optStrictBool(json, "is_super_admin");
    u.isActive = Json::optStrictBool(json, "is_active");
    u.isSendInvitationEmail = Json::optStrictBool(json, "is_send_invitation_email");
    u.status = Json::optText(json, "status");
    if (const std::optional<QString> login = Json::optText(json, "last_login")) {
        const QDateTime at = QDateTime::fromString(*login, Qt::ISODateWithMs);
        if (at.isValid())
            u.lastLogin = at;
    }
    u.restrictedDepartments = readList<RestrictedDepartment>(json, "restricted_departments");
    if (const std::optional<QJsonObject> role = Json::optObject(json, "role"))
        u.role = Role::fromJson(*role);
    if (const std::optional<QJsonObject> created = Json::optObject(json, "created"))
        u.created = Created{Json::optText(*created, "time")};
    if (const std::optional<QJsonObject> updated = Json::optObject(json, "updated")) {
        Updated stamp{std::nullopt, Json::optText(*updated, "time")};
        if (const std::optional<QJsonObject> user = Json::optObject(*updated, "user"))
            stamp.user = StampUser::fromJson(*user);
        u.updated = stamp;
    }
    u.expirationDay = json.value(QStringLiteral("expiration_day"));
    u.acl = readAcl(json);
    u.attachments = readList<AttachmentModel>(json, "attachments");
    return u;
}

QJsonObject UserManagement::toJson() const
{
    QJsonValue createdValue = kNull;
    if (created)
        createdValue = QJsonObject{{QStringLiteral("time"), Json::orNull(created->time)}};
    QJsonValue updatedValue = kNull;
    if (updated)
        updatedValue = QJsonObject{{QStringLiteral("user"), updated->user ? QJsonValue(updated->user->toJson()) : kNull},
                                   {QStringLiteral("time"), Json::orNull(updated->time)}};
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("email"), Json::orNull(email)},
            {QStringLiteral("mobile_phone"), Json::orNull(mobilePhone)},
            {QStringLiteral("reason"), Json::orNull(reason)},
            {QStringLiteral("is_super_admin"), Json::orNull(isSuperAdmin)},
            {QStringLiteral("is_active"), Json::orNull(isActive)},
            {QStringLiteral("is_send_invitation_email"), Json::orNull(isSendInvitationEmail)},
            {QStringLiteral("status"), Json::orNull(status)},
            {QStringLiteral("last_login"), writeTime(lastLogin)},
            {QStringLiteral("restricted_departments"), writeList(restrictedDepartments)},
            {QStringLiteral("role"), role ? QJsonValue(role->toJson()) : kNull},
            {QStringLiteral("created"), createdValue},
            {QStringLiteral("updated"), updatedValue},
            {QStringLiteral("expiration_day"), expirationDay.isUndefined() ? kNull : expirationDay},
            {QStringLiteral("acl"), Json::orNull(acl)},
            {QStringLiteral("attachments"), writeList(attachments)}};
}

UserManagements UserManagements::fromJson(const QJsonObject &json)
{
    UserManagements page;
    page.count = Json::integer(json, "count");
    page.pageContext = ListPageContext::fromJson(Json::object(json, "page_context"), PageCountKey::TotalPages);
    page.links = Links::fromJson(Json::object(json, "links"));
    const QJsonValue results = json.value(QStringLiteral("results"));
    if (results.isArray()) {
        QList<UserManagement> users;
        for (const QJsonValue &v : results.toArray()) {
            if (!v.isObject())
                continue;
            try {
                users.append(UserManagement::fromJson(v.toObject()));
            } catch (const JsonTypeError &) {
                // One refused user does not keep the others from the list.
            }
        }
        page.results = users;
    }
    return page;
}

QJsonObject UserManagements::toJson() const
{
    return {{QStringLiteral("count"), count},
            {QStringLiteral("page_context"), pageContext.toJson(PageCountKey::TotalPages)},
            {QStringLiteral("links"), links.toJson()},
            {QStringLiteral("results"), results ? QJsonValue(writeList(*results)) : kNull}};
}
