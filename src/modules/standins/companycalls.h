#pragma once
// Until the companies module lands: the company calls of the preparation for selling and of the
// company data reload. That module brings them on the companies controller and replaces this file.

#include <QCoroTask>
#include <QString>

class CompanyCalls
{
public:
    virtual ~CompanyCalls() = default;
    // Turns "sales_invoices.is_create_inventory_production" on (inventory "1") and, after a
    // sign-up, "inventory.is_allow_negative_stock" (stock "1"); here counted.
    virtual QCoro::Task<> updateCompanyData(QString inventory, QString stock = QString());
    // Reloads the company profile from its settings.
    virtual QCoro::Task<> dataCompanySetting() { co_return; }

    int inventoryUpdates() const { return m_inventoryUpdates; }
    int stockUpdates() const { return m_stockUpdates; }

private:
    int m_inventoryUpdates = 0;
    int m_stockUpdates = 0;
};
