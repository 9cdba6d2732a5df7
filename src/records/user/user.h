#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The two texts of a sign-in; a token refresh gives "refresh_token" and the refresh token.
struct LoginInput
{
    QString email;
    QString password;
};

// The client application named in the identity service's answer.
struct Client
{
    QString id;
    QString name;

    static Client fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The signed-in user as GET "/me" answers it (the preference "user"); the answer's other keys
// (expiry, session) live in the preferences only.
struct User
{
    QString id;
    QString accessToken;
    Client client;
    QString email;
    QString firstName;
    QString lastName;
    bool isAdmin = false;
    QString productType;
    QString refreshToken;
    QString username;
    QString mobilePhone;

    static User fromJson(const QJsonObject &json);
    // The eleven keys, "client" as {"id", "name"}.
    QJsonObject toJson() const;
};

// The role inside a role record; its administrator flag is what supervisor checks test.
struct Role
{
    QString id;
    QString name;
    bool isAdmin = false;

    static Role fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A photo of the user.
struct Attachments
{
    QString id;
    QString url;

    static Attachments fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An outlet the user is restricted to.
struct RestrictDepartments
{
    QString id;

    static RestrictDepartments fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A warehouse the user is restricted to.
struct RestrictWarehouses
{
    QString id;

    static RestrictWarehouses fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The user's record in one company (GET "/users/<email>", the preference "userRole"), also a row
// of the company users list.
struct UserRole
{
    QString id;
    QString name;
    QString email;
    QString mobilePhone;
    // Right key to value, as read; none when the record had no map, which grants nothing.
    std::optional<QJsonObject> acl;
    Role role;
    QList<Attachments> attachments;
    QList<RestrictDepartments> restrictedDepartments;
    QList<RestrictWarehouses> restrictedWarehouses;

    static UserRole fromJson(const QJsonObject &json);
    // The nine keys; an absent map is written as "acl": null.
    QJsonObject toJson() const;
};

// One page of the company users list; its page context counts pages under "total_page".
struct Users
{
    struct Links
    {
        QString first;
        QString last;
        QString next; // the absolute address of the next page, empty on the last one
        QString previous;

        static Links fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    struct PageContext
    {
        qint64 page = 0;
        qint64 perPage = 0;
        qint64 totalPage = 0;

        static PageContext fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    qint64 count = 0;
    Links links;
    PageContext pageContext;
    QList<UserRole> results;

    static Users fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
