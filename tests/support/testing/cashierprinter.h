#pragma once
// The till's receipt printer as the printer screen stores it: a cashier printer on the network at
// an address (a fake network printer's in the road tests).
#include "records/printer/printersetting.h"
#include "store/dbprovider.h"

#include <QString>

inline void storeCashierPrinter(const QString &address)
{
    PrinterSetting cashier;
    cashier.id = QStringLiteral("pr-1");
    cashier.type = QStringLiteral("cashier");
    cashier.paperSize = QStringLiteral("80 x 10 mm");
    cashier.selectedPrinter.namePrinter = QStringLiteral("Kasir");
    cashier.selectedPrinter.ip = address;
    cashier.selectedPrinter.typePrinter = PrinterConnectionKind::network;
    DBProvider::db().settingPrintersAdd(cashier);
}
