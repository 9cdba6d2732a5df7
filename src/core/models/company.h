#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The nested company record of a stored company.
struct DetailCompany
{
    QString id;
    QString name;
    QString slug;

    static DetailCompany fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The chosen company as kept in the preference "company".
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
