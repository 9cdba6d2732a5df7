#pragma once
// Cart lines and held orders as the cart and checkout tests compare them.
#include "core/models/common.h"
#include "records/order/orderitems.h"
#include "records/sales-invoice/order.h"
#include "store/dbprovider.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace CartLines {

// An untaxed cart line of item `itemId` ("Item <itemId>"), a parent unless `parent` is given.
inline OrderItems line(qint64 number, const QString &itemId, double quantity, double price,
                       std::optional<qint64> parent = std::nullopt)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    ProductItems p;
    p.id = itemId;
    p.name = QStringLiteral("Item ") + itemId;
    l.product = p;
    l.quantity = quantity;
    l.unitPrice = price;
    return l;
}

// The same line sold by the piece (unit "u1", "Pcs").
inline OrderItems pieceLine(qint64 number, const QString &itemId, double quantity, double price,
                            std::optional<qint64> parent = std::nullopt)
{
    OrderItems l = line(number, itemId, quantity, price, parent);
    Unit u;
    u.id = QStringLiteral("u1");
    u.name = QStringLiteral("Pcs");
    l.unit = u;
    return l;
}

// "number[^parent]:item" of each line, with "x<quantity>" after it when asked.
inline QStringList numbersText(const QList<OrderItems> &lines, bool withQuantity)
{
    QStringList out;
    for (const OrderItems &l : lines) {
        QString text = QStringLiteral("%1%2:%3")
                           .arg(l.lineNumber.value_or(-1))
                           .arg(l.parentLineNumber ? QStringLiteral("^%1").arg(*l.parentLineNumber) : QString())
                           .arg(l.product ? l.product->id : QString());
        if (withQuantity)
            text += QStringLiteral("x%1").arg(l.quantity);
        out << text;
    }
    return out;
}

// The held orders in the local store.
inline QList<Order> storedOrders()
{
    return DBProvider::db().getLocalOrderInvoice(QueryParam{});
}

} // namespace CartLines
