#pragma once

#include "core/models/common.h"

#include <QJsonObject>
#include <QString>

// A floor of the dining room: its whole-number code orders the floors. A record without a code
// is the first floor; one that does not say otherwise is in use.
struct Floor
{
    QString id;
    qint64 code = 1;
    QString name;
    bool isActive = true;
    qint64 tableCount = 0;
    Created created;
    Updated updated;

    static Floor fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A dine-in table with its place on the floor plan (row "top" and column "left", from 1) and the
// floor it stands on. A record that does not say otherwise is in use and free.
struct Table
{
    QString id;
    QString name;
    QString code;
    qint64 seatCount = 0;
    qint64 top = 0;
    qint64 left = 0;
    qint64 indexPosition = 0;
    Floor floor;
    bool isActive = true;
    bool isAvailable = true;
    Created created;
    Updated updated;

    static Table fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Floors = ListEnvelope<Floor>;
using Tables = ListEnvelope<Table>;

// The body of a table's create or edit: its name, place and floor. The floor goes without its
// stamps, and without its id while it has none.
struct TableForm
{
    QString name;
    QString code;
    qint64 seatCount = 0;
    qint64 top = 0;
    qint64 left = 0;
    Floor floor;
    bool isActive = true;
    // A new table is free; an edit keeps what the table says.
    bool isAvailable = true;

    QJsonObject toJson() const;
};
