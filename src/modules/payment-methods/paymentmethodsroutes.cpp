#include "modules/payment-methods/paymentmethodsroutes.h"

#include "ui/navigation/navigator.h"

#include <QUrl>

void registerPaymentMethodRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator)
    // ---- the list and the two forms
    // ---- the bank picker (a sheet, no route of its own)
    // ---- registration, history and withdrawal
}
