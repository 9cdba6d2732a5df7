#include "modules/payment/paymentroutes.h"

#include "ui/navigation/navigator.h"

#include <QUrl>

void registerPaymentRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator)
    // ---- checkout
    // ---- the QRIS and virtual-account page
}
