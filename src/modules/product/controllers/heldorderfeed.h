#pragma once

#include "records/product/product.h"
#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QPointer>

class ProductDiscountController;

// A held order taken back into the cart, as the promotion engine sees it.
namespace HeldOrderFeed {

// The product a held order's line stands for in the engine: the catalogue entry's id and code,
// the item's name and one sellable item.
Product engineProduct(const LineItems &line);
// Whether the engine is fed the line: top-level ordinary lines and child reward lines.
bool isFedLine(const LineItems &line);
// Empties the engine, feeds it each fed line one unit per whole step below the quantity (2.5
// counts three), then claims the order's by_product rewards again. False when the engine went
// away meanwhile.
QCoro::Task<bool> feed(QPointer<ProductDiscountController> engine, Order order);

} // namespace HeldOrderFeed
