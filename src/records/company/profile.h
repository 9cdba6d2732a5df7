#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The company's Instagram account on its store profile; every field may be unset.
struct Instagram
{
    std::optional<QString> id;
    std::optional<QString> url;
    std::optional<QString> username;

    static Instagram fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Facebook
{
    QString url;

    static Facebook fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Twitter
{
    QString url;

    static Twitter fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The store's links to its social accounts.
struct SocialMedia
{
    Instagram instagram;
    Facebook facebook;
    Twitter twitter;

    static SocialMedia fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The store's own web domain, once one is set up.
struct Domain
{
    std::optional<QString> name;
    std::optional<QString> provider;
    std::optional<QString> status;

    static Domain fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The online store of a company ("/store_profiles/<company detail id>"): its public name, alias,
// picture, contacts and figures. Every key read is written back.
struct Profile
{
    QString id;
    QString slug;
    QString slugAlias; // the store's address part the profile page edits
    QString name;
    QString imageUrl;
    QString mobilePhone;
    QString email;
    QString description;
    QString officiatedAt;
    bool isActive = true;
    qint64 totalCustomer = 0;
    qint64 totalSuccessTransaction = 0;
    qint64 totalTransaction = 0;
    QString verificationStatus;
    std::optional<QString> community;
    double orderRateAvg = 0;
    SocialMedia socialMedia;
    Domain domain;

    static Profile fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
