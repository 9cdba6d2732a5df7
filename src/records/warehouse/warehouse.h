/*
 * Holds a warehouse as a value with JSON conversions; its list alias uses TotalPages, where the
 * variant lists use TotalPage.
 */
#pragma once

#include "core/models/common.h"
#include <QJsonObject>
#include <QString>

// A warehouse that sales draw stock from.
struct Warehouse
{
    QString id;
    QString code;
    QString name;
    Created created;
    Updated updated;
    Deleted deleted;

    static Warehouse fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Warehouses = ListEnvelope<Warehouse, PageCountKey::TotalPages>;
