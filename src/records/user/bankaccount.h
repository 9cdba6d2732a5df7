#pragma once

#include "core/models/common.h"

#include <QJsonObject>
#include <QString>

// The bank accounts that sales orders, payment methods and withdrawals embed. The readers are
// lenient (a wrong kind reads the default) and an absent or null "bank" reads with its defaults.
namespace account {

// The bank itself.
struct BankDetail
{
    qint64 id = 0;
    QString code;
    QString name;
    QString imageUrl;

    static BankDetail fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct BankAccount
{
    QString id;
    QString number; // the account number
    QString name;   // the account holder
    QString description;
    bool isPrimary = false;
    bool isActive = false;
    BankDetail bank;
    Created created;
    Updated updated;

    static BankAccount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A bank account that does not exist yet, as a form sends it: the same keys without "id".
struct BankAccountForm
{
    QString number;
    QString name;
    QString description;
    bool isPrimary = false;
    bool isActive = false;
    BankDetail bank;
    Created created;
    Updated updated;

    static BankAccountForm fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace account
