#include "modules/payment-methods/paymentmethodsroutes.h"

#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerPaymentMethodRoutes(Navigator &navigator)
{
    // ---- the list and the two forms
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/PaymentMethods/") + QLatin1String(file));
    };
    // The screens share one controller: registered by the first of them when none is.
    const auto shared = [](const QVariant &) { PaymentMethodController::to(); };
    // The forms also choose outlets from the outlet list.
    const auto form = [](const QVariant &) {
        PaymentMethodController::to();
        OutletsController::to();
    };
    navigator.addRoute(Routes::paymentMethodView, page("PaymentMethodView.qml"), shared);
    navigator.addRoute(Routes::paymentMethodPaymentEdcForm, page("PaymentEDCForm.qml"), form);
    navigator.addRoute(Routes::paymentMethodUploadQrCode, page("UploadQrCode.qml"), form);
    navigator.addRoute(Routes::paymentMethodQrisRegistrationView, page("QrisRegistrationView.qml"));
    // ---- the bank picker (a sheet, no route of its own)
    // ---- registration, history and withdrawal
    navigator.addRoute(QStringLiteral("/payment_method/ewallet_registration_view"), page("EwalletRegistrationView.qml"), shared);
    navigator.addRoute(QStringLiteral("/payment_method/withdraw_history"), page("WithdrawHistory.qml"), shared);
    navigator.addRoute(QStringLiteral("/payment_method/withdraw_history_detail"), page("WithdrawHistoryDetail.qml"), shared);
    navigator.addRoute(QStringLiteral("/payment_method/withdrawal_view"), page("WithdrawalView.qml"), shared);
}
