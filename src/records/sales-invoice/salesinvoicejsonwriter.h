#pragma once

#include "records/order/orderitems.h"
#include <QList>
#include <QString>

// The stored text of a sale's lines, written straight from the records: the same bytes as
// QJsonDocument(JsonList::write(lines)).toJson(Compact), without building the JSON objects.
QString lineItemsText(const QList<OrderItems> &lines);
