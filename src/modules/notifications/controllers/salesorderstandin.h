#pragma once

#include <QString>

namespace standin {
// Stands in for the sales-order controller until the orders module lands: it only keeps the
// order that an opened message asks the order-loading page to show.
class SalesOrderController
{
public:
    void setOrder(const QString &id) { m_orderId = id; }
    QString orderId() const { return m_orderId; }

private:
    QString m_orderId;
};
} // namespace standin
