#include "modules/payment/paymentroutes.h"

#include "core/container.h"
#include "modules/payment/controllers/checkouthandoff.h"
#include "modules/payment/controllers/emailtemplate.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerPaymentRoutes(Navigator &navigator)
{
    // ---- checkout
    // The controller lives as long as the route: every visit starts with fresh checkout values.
    navigator.addRoute(PaymentController::route, QUrl(PaymentController::page),
                       [](const QVariant &) { PaymentController::to(); });
    // The open-orders list hands its order to whichever checkout is (or will be) registered.
    Container::instance().findOrPut<OrderCheckout>([] { return new CheckoutHandOff; }, true);
    // ---- the QRIS and virtual-account page
    navigator.addRoute(QStringLiteral("/qris_payment"), QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Payment/QrisPayment.qml")),
                       [](const QVariant &) { PaymentController::to(); });
    // The sale detail page e-mails receipts with checkout's template.
    EmailReceiptTemplate::install();
}
