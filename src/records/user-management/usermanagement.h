#pragma once

#include "core/models/common.h"
#include "records/product/product.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One outlet a company user is restricted to.
struct RestrictedDepartment
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> code;

    static RestrictedDepartment fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One user of the company as "/users" answers it. Absent members stay absent and are written as
// null; the rights must all be truth values, or the record is refused (JsonTypeError).
struct UserManagement
{
    // The user's role summary.
    struct Role
    {
        std::optional<QString> id;
        std::optional<QString> name;
        std::optional<bool> isAdmin;

        static Role fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };
    struct Created
    {
        std::optional<QString> time;
    };
    struct Updated
    {
        std::optional<StampUser> user;
        std::optional<QString> time;
    };

    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> mobilePhone;
    std::optional<QString> reason;
    std::optional<bool> isSuperAdmin;
    std::optional<bool> isActive;
    std::optional<bool> isSendInvitationEmail;
    std::optional<QString> status;
    std::optional<QDateTime> lastLogin;
    QList<RestrictedDepartment> restrictedDepartments;
    std::optional<Role> role;
    std::optional<Created> created;
    std::optional<Updated> updated;
    QJsonValue expirationDay = QJsonValue(QJsonValue::Undefined); // kept as received
    std::optional<QJsonObject> acl;
    QList<AttachmentModel> attachments;

    // Throws JsonTypeError when a right is not a truth value.
    static UserManagement fromJson(const QJsonObject &json);
    // All seventeen keys, absent members as null, absent lists as [].
    QJsonObject toJson() const;
};

// One page of company users; a user whose record is refused is left out of the page.
struct UserManagements
{
    qint64 count = 0;
    ListPageContext pageContext;
    Links links;
    std::optional<QList<UserManagement>> results;

    static UserManagements fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
