#pragma once

#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/settings/transactionsetting.h"
#include "records/tax/tax.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The account a service charge is booked to.
struct ServiceChargeAccount
{
    QString id;
    QString code;
    QString name;

    static ServiceChargeAccount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct ServiceCharge
{
    ServiceChargeAccount account;
    QJsonValue rate = 0; // kept as received: a rate sent as text stays text

    static ServiceCharge fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The outlet's sales settings; dine-in and automatic printing are on unless the server says otherwise.
struct Setting
{
    bool takeAway = false;
    bool freeTable = false;
    bool dineIn = true;
    bool reservation = false;
    bool delivery = false;
    bool isPrintProfileImage = false;
    bool isAutoPrint = true;
    bool isUseCashManagement = false;
    bool isUseTax = false;
    Tax tax;
    bool isUseServiceCharge = false;
    ServiceCharge serviceCharge;

    static Setting fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One outlet ("department" on the wire), also the JSON kept in the preference "outlet".
struct Outlet
{
    QString id;
    QString name;
    QString code; // a numeric code reads as its text
    QString reason;
    bool selected = false;
    QList<Addresses> addresses;
    QList<Phones> phones;
    QList<Emails> emails;
    std::optional<Setting> setting; // none when the server sent none
    QList<OtherFields> otherFields;

    static Outlet fromJson(const QJsonObject &json);
    // Ten keys, always; "setting" is null when there is none.
    QJsonObject toJson() const;
};

// The body of an outlet creation or update: never marked selected, extras as key/value pairs.
struct OutletForm
{
    QString id;
    QString name;
    QString code;
    QString reason;
    QList<Addresses> addresses;
    QList<Phones> phones;
    QList<Emails> emails;
    std::optional<Setting> setting;
    QList<TransactionSetting> otherFields;

    QJsonObject toJson() const;
};

using Outlets = ListEnvelope<Outlet, PageCountKey::TotalPage>;
