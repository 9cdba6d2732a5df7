#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/order/table.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// The client of the server's floors and dine-in tables.
class TableManagementRepositoy
{
public:
    // The tables of the floor with that code (one page of 100).
    QCoro::Task<Tables> get(qint64 floorNumber);
    // The floors in code order (one page of 100); isActive, when given, filters by the flag.
    QCoro::Task<Floors> getFloor(std::optional<bool> isActive = std::nullopt);
    QCoro::Task<Table> addTable(TableForm form);
    QCoro::Task<Table> editTable(TableForm form, QString id);
    QCoro::Task<> deleteTable(QString id);

    static QString tablesPath(qint64 floorNumber);
    static QString floorsPath(std::optional<bool> isActive);

private:
    DioService m_dio;
};
