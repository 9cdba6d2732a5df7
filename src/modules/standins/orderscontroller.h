#pragma once
// Until the order cart lands: the cart call home makes. That module replaces this file.

#include <QObject>

class OrdersController : public QObject
{
    Q_OBJECT
public:
    virtual void clearAllItems() {}
    // Reads the current shift into the cart's shift flag; here only counted.
    virtual void initCashierState() { ++m_cashierStateReads; }
    int cashierStateReads() const { return m_cashierStateReads; }

private:
    int m_cashierStateReads = 0;
};
