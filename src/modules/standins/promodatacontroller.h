#pragma once
// Until the promotions module lands: the promotion tours' flags the order screen and home read.
// That module replaces this file.

#include <QObject>
// The promotion engine's call the product picker makes, recorded.
#include "records/product/product.h"

#include <QVariantList>

class PromoDataController : public QObject
{
    Q_OBJECT
public:
    bool isPanelPromoTourClosed = false;
    bool isPromoDataListTourClosed = false;
    virtual void handleModalStartPromoTour() {}
};

// Until the promotions module lands: the promotion engine's list of chosen entries, recorded.
class ProductDiscountController : public QObject
{
    Q_OBJECT
public:
    // Adds the entry to the chosen entries promotions are matched against.
    virtual void addChooseProduct(const Product &entry) { chosen.append(entry.toJson().toVariantMap()); }
    QVariantList chosen;
};
