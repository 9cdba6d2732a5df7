#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A sub-classification of the chart of accounts, as an account carries it.
struct SubClassification
{
    QString aliasName;
    QJsonValue cashFlowType = QString(); // any JSON value, kept as received
    qint64 code = 0;
    IdCodeNameGeneral classification;
    QString id;
    bool isParent = false;
    bool isVariableCost = false;
    QString name;
    qint64 nextAccountCode = 0;
    QString ratioType;

    static SubClassification fromJson(const QJsonObject &json);
    // All ten keys; the classification as "id", "code" and "name" (null when absent).
    QJsonObject toJson() const;
};

// One page of the server's list; its page context counts pages under "total_page".
using SubClassifications = ListEnvelope<SubClassification, PageCountKey::TotalPage>;
