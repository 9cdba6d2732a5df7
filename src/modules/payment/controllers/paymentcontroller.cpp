#include "modules/payment/controllers/paymentcontroller.h"

#include "core/container.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "sync/connectivitycontroller.h"

#include <QJsonArray>

const QString PaymentController::route = QStringLiteral("/payment");
const QString PaymentController::page = QStringLiteral("qrc:/qt/qml/NeltoPos/Payment/PaymentView.qml");

namespace {

QVariantList mapsOf(const QList<PaymentOrders> &lines)
{
    QVariantList out;
    out.reserve(lines.size());
    for (const PaymentOrders &line : lines)
        out.append(line.toJson().toVariantMap());
    return out;
}

QVariantList mapsOf(const QList<PaymentMethodCore> &methods)
{
    QVariantList out;
    out.reserve(methods.size());
    for (const PaymentMethodCore &method : methods)
        out.append(method.toJson().toVariantMap());
    return out;
}

} // namespace

PaymentController::PaymentController(QObject *parent)
    : QObject(parent)
{
    ordersController = OrdersController::to();
    contactsController = ContactsController::to();
    salesInvoiceController = SalesInvoiceController::to();
    promoDataController = PromoDataController::to();
    connectivityController = ConnectivityController::to();
    ProductDiscountController::to()->setCheckout(this);
}

PaymentController::~PaymentController()
{
    if (ProductDiscountController *engine = Container::instance().find<ProductDiscountController>();
        engine && engine->checkout() == this)
        engine->setCheckout(nullptr);
}

void PaymentController::update(const QStringList &channels)
{
    if (channels.isEmpty()) {
        emit updated();
        emit paymentSectionChanged();
        emit promoWidgetChanged();
        return;
    }
    for (const QString &channel : channels) {
        if (channel == QLatin1String("payment_section"))
            emit paymentSectionChanged();
        else if (channel == QLatin1String("promo_widget"))
            emit promoWidgetChanged();
    }
}

QVariantList PaymentController::quickCashAmountsVariant() const
{
    QVariantList out;
    for (double amount : quickCashAmounts)
        out.append(amount);
    return out;
}

QVariantMap PaymentController::cashPaymentVariant() const
{
    return cashPayment ? cashPayment->toJson().toVariantMap() : QVariantMap();
}

QVariantList PaymentController::edcPaymentsVariant() const
{
    return mapsOf(edcPayments);
}

QVariantList PaymentController::otherPaymentsVariant() const
{
    return mapsOf(otherPayments);
}

QVariantList PaymentController::paymentMethodsVariant() const
{
    return mapsOf(paymentMethods);
}

QVariantMap PaymentController::selectedMethodVariant() const
{
    return selectedMethod.toJson().toVariantMap();
}

QVariantList PaymentController::typeMethodsVariant() const
{
    return mapsOf(typeMethods);
}

QVariantList PaymentController::payItemsVariant() const
{
    QVariantList out;
    if (!payItems)
        return out;
    for (const OrderItems &line : *payItems)
        out.append(line.toJson().toVariantMap());
    return out;
}

QVariantMap PaymentController::lastSaleVariant() const
{
    return lastSale ? lastSale->toJson().toVariantMap() : QVariantMap();
}

QVariantMap PaymentController::qrisSaleVariant() const
{
    return qrisSale.toJson().toVariantMap();
}
