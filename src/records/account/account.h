#pragma once

#include "core/models/common.h"
#include "records/account/subclassification.h"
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
    // The chart-of-accounts sub-classification: written with all its keys, also when none was read.
    SubClassification subclassification;
    Created created;
    Updated updated;
    Deleted deleted;

    static Account fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Accounts = ListEnvelope<Account, PageCountKey::TotalPages>;
