#pragma once
// Until the promotions module lands: the promotion tours' flags the order screen and home read.
// That module replaces this file.

#include <QObject>

class PromoDataController : public QObject
{
    Q_OBJECT
public:
    bool isPanelPromoTourClosed = false;
    bool isPromoDataListTourClosed = false;
    virtual void handleModalStartPromoTour() {}
};
