#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// An e-mail or phone entry of a customer or outlet.
struct ContactEntry
{
    QString id;
    bool isPrimary = true;
    QString type;
    QString value;

    static ContactEntry fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
using Emails = ContactEntry;
using Phones = ContactEntry;

struct Addresses
{
    QString city;
    QString completeAddress;
    QString countryCode;
    QString countryName;
    QString district;
    QString id;
    bool isPrimary = true;
    double latitude = 1.0;
    double longitude = 1.0;
    QString postalCode;
    QString state;
    QString type;

    static Addresses fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A key/value extra; a truth value under "value" reads as the text "true" or "false", an object or a
// list as its JSON text.
struct OtherFields
{
    QString id;
    QString type;
    QString key;
    std::optional<QString> value;

    static OtherFields fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct ContactPersons
{
    QString id;
    bool isPrimary = true;
    QString type;
    QString designation;
    QString name;

    static ContactPersons fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct TermOfPayment
{
    qint64 discountDays = 0;
    qint64 dueDays = 0;
    qint64 earlyDiscount = 0;
    qint64 lateCharge = 0;

    static TermOfPayment fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A customer group with its payment terms (camelCase keys on the wire).
struct ContactClassification
{
    Created created;
    QString description;
    QString id;
    bool isActive = false;
    QString name;
    TermOfPayment termOfPayment;
    Updated updated;

    static ContactClassification fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A customer of the customer book.
struct Contact
{
    QString id;
    QString name;
    QString code;
    QString bussinessIdNumber;
    QString taxIdNumber;
    QString reason;
    bool isCustomer = false;
    bool isSupplier = false;
    bool isEmployee = false;
    bool isActive = false;
    bool isSynced = false;
    double creditLimit = 0;
    QList<Emails> emails;
    QList<Phones> phones;
    QList<Addresses> addresses;
    QList<ContactPersons> contactPersons;
    QList<OtherFields> otherFields;
    std::optional<ContactClassification> classification; // none when the customer has no group
    Created created;
    Updated updated;
    Deleted deleted;

    static Contact fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Contacts = ListEnvelope<Contact, PageCountKey::TotalPages>;
using ContactClassifications = ListEnvelope<ContactClassification, PageCountKey::TotalPages>;
