#pragma once

#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"

#include <QCoroTask>

// Stand-in for the receipt-printing module's controller until that module lands: the one call the
// close-cashier screen makes. The printing module replaces this class and builds the report bytes.
class PrinterController
{
public:
    virtual ~PrinterController() = default;
    // Prints the closed-shift report on the given printer.
    virtual QCoro::Task<> printCloseCashier(PrinterSetting printer, CashierManagement shift);
};
