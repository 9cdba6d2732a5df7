#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QString>

// A tax with its rate in whole percent.
struct Tax
{
    QString id;
    QString name;
    QString code;
    qint64 rate = 0;
    Created created;
    Updated updated;
    Deleted deleted;

    // A stamp sent as a list (the server does so for empty stamps) reads as the default stamp.
    static Tax fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Taxes = ListEnvelope<Tax, PageCountKey::TotalPages>;
