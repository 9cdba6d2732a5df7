#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QString>

// A measuring unit; its empty form has id "" and is a base unit.
struct Unit
{
    QString id;
    QString name;
    QString code;
    bool isActive = false;
    bool isBase = true;
    Created created;
    Updated updated;
    Deleted deleted;

    static Unit fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Units = ListEnvelope<Unit, PageCountKey::TotalPages>;
