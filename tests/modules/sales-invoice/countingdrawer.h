#pragma once
// The drawer's calls as the transaction screen makes them: only the cashier sheets it opens are counted.
#include "ui/helpers/drawerhost.h"

#include <QObject>

class CountingDrawer : public QObject, public DrawerHost
{
public:
    int cashierSheets = 0;
    void selectedItems(int, bool) override {}
    QCoro::Task<bool> handleLogoutAction() override { co_return false; }
    QCoro::Task<> handleModalCashier() override
    {
        ++cashierSheets;
        co_return;
    }
};
