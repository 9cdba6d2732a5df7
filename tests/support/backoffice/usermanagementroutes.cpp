// The company's users and roles: inviting and deleting a user (the users are the role records of
// "user_roles", listed and changed by userroutes.cpp) and the role list, kept in "roles" and
// spoken in camelCase.
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QString kUsers = QStringLiteral("user_roles");
const QString kRoles = QStringLiteral("roles");

// The outlet restrictions as the server keeps them: each id with the outlet's name and code.
QJsonArray restrictions(const BackOffice &office, const QString &slug, const QJsonArray &given)
{
    QJsonArray out;
    for (const QJsonValue &v : given) {
        const QString id = v.toObject().value(QStringLiteral("id")).toString();
        const std::optional<QJsonObject> outlet = office.find(slug, QStringLiteral("departments"), id);
        out.append(QJsonObject{{"id", id},
                               {"name", outlet ? outlet->value(QStringLiteral("name")) : QJsonValue()},
                               {"code", outlet ? outlet->value(QStringLiteral("code")) : QJsonValue()}});
    }
    return out;
}

// Why a user body cannot be stored, or nothing.
std::optional<QString> userBodyFault(const BackOffice &office, const QString &slug, const QJsonObject &body)
{
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
        return QStringLiteral("name is required");
    if (!email.match(body.value(QStringLiteral("email")).toString()).hasMatch())
        return QStringLiteral("email must be an e-mail address");
    if (body.value(QStringLiteral("role")).toObject().value(QStringLiteral("id")).toString().isEmpty())
        return QStringLiteral("role.id is required");
    if (!body.value(QStringLiteral("is_active")).isBool())
        return QStringLiteral("is_active must be true or false");
    if (!body.value(QStringLiteral("restricted_departments")).isArray())
        return QStringLiteral("restricted_departments must be a list");
    for (const QJsonValue &v : body.value(QStringLiteral("restricted_departments")).toArray()) {
        const QString id = v.toObject().value(QStringLiteral("id")).toString();
        if (!office.find(slug, QStringLiteral("departments"), id))
            return QStringLiteral("restricted_departments: no outlet with id \"%1\"").arg(id);
    }
    return std::nullopt;
}

// The role list's envelope in camelCase: "pageContext" with "perPage" and "totalPages".
Reply camelPage(Reply page)
{
    if (page.status != 200)
        return page;
    QJsonObject body = QJsonDocument::fromJson(page.body).object();
    const QJsonObject context = body.take(QStringLiteral("page_context")).toObject();
    body.insert(QStringLiteral("pageContext"), QJsonObject{{"page", context.value(QStringLiteral("page"))},
                                                           {"perPage", context.value(QStringLiteral("per_page"))},
                                                           {"totalPages", context.value(QStringLiteral("total_pages"))}});
    return Reply::json(body);
}

} // namespace

void addUserManagementRoutes(BackOffice &office)
{
    // An invitation: the user waits for the verification mail ("pending").
    office.route(QStringLiteral("POST"), QStringLiteral("/users"), [&office](const Request &r) {
        const QJsonObject body = r.json().toObject();
        if (const std::optional<QString> fault = userBodyFault(office, r.slug, body))
            return Reply::error(422, *fault);
        const QString email = body.value(QStringLiteral("email")).toString();
        for (const QJsonObject &user : office.records(r.slug, kUsers)) {
            if (user.value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
                return Reply::error(400, QStringLiteral("The email has already been taken"));
        }
        QJsonObject doc = body;
        doc.remove(QStringLiteral("id"));
        doc.remove(QStringLiteral("redirect_verification_mail"));
        doc.insert(QStringLiteral("status"), QStringLiteral("pending"));
        doc.insert(QStringLiteral("is_send_invitation_email"), true);
        doc.insert(QStringLiteral("restricted_departments"),
                   restrictions(office, r.slug, body.value(QStringLiteral("restricted_departments")).toArray()));
        if (!doc.value(QStringLiteral("attachments")).isArray())
            doc.insert(QStringLiteral("attachments"), QJsonArray());
        const std::optional<QJsonObject> stored = office.insert(r.slug, kUsers, doc, r.userEmail);
        return stored ? Reply::json(*stored) : Reply::error(409, QStringLiteral("The user already exists"));
    });

    // A change: a profile save (name, phone, photos) or the user form (e-mail, role and rights,
    // outlets, active switch too).
    office.route(QStringLiteral("PUT"), QStringLiteral("/users/([^/]+)"), [&office](const Request &r) {
        const QJsonObject body = r.json().toObject();
        if (body.contains(QStringLiteral("name")) && body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(400, QStringLiteral("The name may not be empty"));
        if (body.contains(QStringLiteral("role"))) {
            if (const std::optional<QString> fault = userBodyFault(office, r.slug, body))
                return Reply::error(422, *fault);
        }
        QJsonObject fields;
        for (const char *key : {"name", "mobile_phone", "attachments", "email", "role", "acl", "is_active", "is_super_admin"}) {
            if (body.contains(QLatin1String(key)))
                fields.insert(QLatin1String(key), body.value(QLatin1String(key)));
        }
        if (body.contains(QStringLiteral("restricted_departments")))
            fields.insert(QStringLiteral("restricted_departments"),
                          restrictions(office, r.slug, body.value(QStringLiteral("restricted_departments")).toArray()));
        const std::optional<QJsonObject> saved = office.update(r.slug, kUsers, r.captures.value(1), fields);
        return saved ? Reply::json(*saved) : Reply::error(404, QStringLiteral("User not found"));
    });

    office.route(QStringLiteral("DELETE"), QStringLiteral("/users/([^/]+)"), [&office](const Request &r) {
        if (!office.remove(r.slug, kUsers, r.captures.value(1)))
            return Reply::error(404, QStringLiteral("User not found"));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    });

    office.route(QStringLiteral("GET"), QStringLiteral("/user_roles"),
                 [&office](const Request &r) { return camelPage(office.listPage(r, r.slug, kRoles)); });

    office.route(QStringLiteral("POST"), QStringLiteral("/user_roles"), [&office](const Request &r) {
        QJsonObject body = r.json().toObject();
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("name is required"));
        if (body.contains(QStringLiteral("is_admin")) || body.contains(QStringLiteral("restricted_reports")))
            return Reply::error(422, QStringLiteral("role keys are camelCase (isAdmin, isActive, restrictedReports)"));
        body.remove(QStringLiteral("id"));
        const std::optional<QJsonObject> stored = office.insert(r.slug, kRoles, body, r.userEmail);
        return stored ? Reply::json(*stored) : Reply::error(409, QStringLiteral("The role already exists"));
    });
}
