#pragma once

#include "core/http/dioservice.h"
#include "records/outlet/cashiermanagement.h"

#include <QCoroTask>
#include <QString>

// The client of the server's shift resource "/shift_managements".
class SettingCashierRepository
{
public:
    // One shift by its id (the close-cashier summary reads the shift just closed).
    QCoro::Task<CashierManagement> getDetailCloseCahier(QString id);

private:
    DioService m_dio;
};
