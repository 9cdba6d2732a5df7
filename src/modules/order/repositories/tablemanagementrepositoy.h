#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// A floor of the dining room: its whole-number code orders the floors.
struct Floor
{
    QString id;
    qint64 code = 0;
    QString name;
    bool isActive = false;
    qint64 tableCount = 0;

    static Floor fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A dine-in table with its place on the floor plan and the floor it stands on.
struct Table
{
    QString id;
    QString name;
    QString code;
    qint64 seatCount = 0;
    double top = 0;
    double left = 0;
    qint64 indexPosition = 0;
    Floor floor;
    bool isActive = false;
    bool isAvailable = false;

    static Table fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Floors = ListEnvelope<Floor>;
using Tables = ListEnvelope<Table>;

// The client of the server's floors and dine-in tables (read only).
class TableManagementRepositoy
{
public:
    // The tables of the floor with that code (one page of 100).
    QCoro::Task<Tables> get(qint64 floorNumber);
    // The floors in code order (one page of 100); isActive, when given, filters by the flag.
    QCoro::Task<Floors> getFloor(std::optional<bool> isActive = std::nullopt);

    static QString tablesPath(qint64 floorNumber);
    static QString floorsPath(std::optional<bool> isActive);

private:
    DioService m_dio;
};
