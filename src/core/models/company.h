#pragma once

#include "core/models/common.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The kind of business a company declared at registration.
struct BusinessType
{
    qint64 id = 0;
    QString name;

    static BusinessType fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The company itself, inside a membership.
struct DetailCompany
{
    QString id;
    bool isActive = false;
    QString name; // shown in the list and in reason stamps
    QString slug;
    QString slugAlias;
    qint64 version = 0;
    // The business record as received; its reader lives with the reference lists, above this layer.
    QJsonObject business;
    BusinessType businessType;

    static DetailCompany fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A company the user may open, as "/user_companies" lists it; the chosen one is kept in the
// preference "company".
struct Company
{
    QString id;
    QString slug;
    QString email; // the e-mail by which the user's role in this company is read
    QString mobileNumber;
    QString createdAt;
    QString updatedAt;
    DetailCompany company;

    static Company fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The company in the preferences, when one is stored and readable.
    static std::optional<Company> stored();
};

// One page of "/user_companies".
using Companies = ListEnvelope<Company, PageCountKey::TotalPage>;

// One company setting as the server keeps it: key, type ("boolean", "string", "integer") and a
// value of that JSON type, with its stamps.
struct CompaniesSettingItem
{
    QString key;
    QString type;
    QJsonValue value = QString(); // taken as it comes
    QString reason;
    std::optional<QDateTime> createdTime;
    std::optional<StampUser> updatedUser;
    std::optional<QDateTime> updatedTime;

    // The value as text: a text as it is, a number in its shortest form, a truth value as
    // "true"/"false", null as "".
    QString valueText() const;

    static CompaniesSettingItem fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
