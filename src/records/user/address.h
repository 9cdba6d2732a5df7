#pragma once

#include "core/models/common.h"
#include "records/reference/country.h"

#include <QJsonObject>
#include <QString>

// The delivery addresses that sales orders embed. The readers are lenient (a wrong kind reads the
// default) and a nested record that is absent or null reads with its defaults.
namespace account {

struct Province
{
    qint64 id = 0;
    QString name;

    static Province fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct City
{
    qint64 id = 0;
    QString type;
    QString name;

    static City fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Subdistrict
{
    qint64 id = 0;
    QString name;

    static Subdistrict fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An address's category or business (not the catalogue's product category).
struct Category
{
    QString id;
    QString name;

    static Category fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An origin or destination of a sales order's delivery.
struct Address
{
    QString id;
    QString type;
    QString name;
    QString postalCode;
    QString senderName;
    QString contactPerson;
    QString mobilePhone;
    QString completeAddress;
    QString recipientName;
    bool isPrimary = false;
    double latitude = 0.0;
    double longitude = 0.0;
    Subdistrict subdistrict;
    City city;
    Category category;
    Category business;
    Province province;
    Country country;
    Created created;
    Updated updated;

    static Address fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace account
