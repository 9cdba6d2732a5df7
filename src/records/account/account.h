#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QString>

// A cash or bank account.
struct Account
{
    QString id;
    QString name;
    QString aliasName;
    QString code;
    QString reason;
    bool isCash = false;
    bool isActive = false;
    // The chart-of-accounts sub-classification, kept as received (its record lives with the account screens).
    QJsonObject subclassification;
    Created created;
    Updated updated;
    Deleted deleted;

    static Account fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Accounts = ListEnvelope<Account, PageCountKey::TotalPages>;
