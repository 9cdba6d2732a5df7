#pragma once

#include "core/models/common.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// A role of the company's role list. Its keys are camelCase on the wire, unlike the other
// records: a key spelt otherwise (such as "is_admin") is not read. Every right must be a truth
// value, or the record is refused (JsonTypeError).
struct Roles
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isAdmin;
    std::optional<bool> isActive;
    std::optional<QJsonArray> restrictedReports;
    std::optional<Created> created;
    std::optional<Updated> updated;
    std::optional<QJsonObject> acl;

    static Roles fromJson(const QJsonObject &json);
    // The eight keys, absent ones as null.
    QJsonObject toJson() const;
    // A field by its key name; null for any other name.
    QJsonValue operator[](const QString &name) const;
};

// One page of roles, camelCase as well ("pageContext" with "perPage" and "totalPages").
struct UserRoles
{
    struct PageContext
    {
        std::optional<qint64> page;
        std::optional<qint64> perPage;
        std::optional<qint64> totalPages;
    };

    std::optional<qint64> count;
    std::optional<PageContext> pageContext;
    std::optional<Links> links;
    // A role whose record is refused is left out of the page.
    std::optional<QList<Roles>> results;

    static UserRoles fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // The held roles, none when the page has no results.
    qsizetype size() const { return results ? results->size() : 0; }
};
