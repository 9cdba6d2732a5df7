#include "modules/payment/controllers/paymentcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QUrl>
#include <cmath>

// The figures, the quick-cash amounts, the checkout fields and the payment lines.

namespace {

const QString kPaymentSection = QStringLiteral("payment_section");
const QString kAccountSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/AccountsListBuilder.qml");

// The quick-cash table below 100,000: no 20 and no 200.
const QList<double> kDenominations{1, 2, 5, 10, 50, 100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};

double numberOr0(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

qint64 wholeOr0(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QList<OrderLine> PaymentController::payLines() const
{
    QList<OrderLine> lines;
    if (!payItems)
        return lines;
    lines.reserve(payItems->size());
    for (const OrderItems &item : *payItems) {
        OrderLine line;
        line.quantity = item.quantity;
        line.unitPrice = item.unitPrice.value_or(0);
        line.discount = item.discount;
        if (!item.taxes.isEmpty())
            line.taxRate = item.taxes.first().rate;
        lines.append(line);
    }
    return lines;
}

void PaymentController::recalculate()
{
    const QList<OrderLine> lines = payLines();
    const double finalDiscount = numberOr0(discountText);
    const qint64 otherCost = wholeOr0(otherCostText);
    const bool isAmount = discountSymbol == GFunction::getCurrencySymbol();
    const double rate = numberOr0(serviceRateText);
    const auto figure = [&](const char *key) {
        return GFunction::finalCalculate(finalDiscount, lines, otherCost, QLatin1String(key), isAmount, rate);
    };
    total = figure("total") - downPayment;
    // The price the final discount is struck from: the order without it, its tax and service whole.
    totalWithoutFinalDiscount = GFunction::finalCalculate(0, lines, otherCost, QStringLiteral("total"), isAmount, rate);
    finalDiscountAmount = figure("finalDiscountAmount");
    finalDiscountRate = figure("finalRateDiscount");
    subtotal = figure("subTotal");
    totalTax = figure("getTotalTax");
    serviceCharge = figure("serviceTax");
    initDenomination();
    update({kPaymentSection});
}

void PaymentController::initDenomination()
{
    quickCashAmounts = getFastPrices();
}

QList<double> PaymentController::getFastPrices() const
{
    return getFastPrices(total);
}

QList<double> PaymentController::getFastPrices(double amount)
{
    if (amount <= 100000)
        return getCurrencyDenomination(amount);
    const double hundreds = amount / 100000;
    if (hundreds == std::floor(hundreds))
        return {amount};
    const QList<double> collected =
        fastPrices(amount, {}, QList<double>{2000, 5000, 10000, 20000, 50000, 100000});
    QList<double> out{amount};
    out.append(collected);
    std::sort(out.begin(), out.end());
    return out.mid(0, 3);
}

QList<double> PaymentController::getCurrencyDenomination(double amount)
{
    QList<double> out{amount};
    for (double entry : kDenominations) {
        if (out.size() == 4)
            break;
        if (entry > amount)
            out.append(entry);
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<double> PaymentController::fastPrices(double amount, QList<double> collected, QList<double> candidates)
{
    // Each round raises the candidates by 50,000 until four amounts above the total are found.
    for (;;) {
        for (double candidate : std::as_const(candidates)) {
            if (candidate > amount && !collected.contains(candidate))
                collected.append(candidate);
        }
        if (collected.size() >= 4)
            return collected;
        for (double &candidate : candidates)
            candidate += 50000;
        if (candidates.size() > 3)
            candidates = candidates.mid(3, 3);
    }
}

double PaymentController::sumTotalPayment() const
{
    double paid = 0;
    if (cashPayment && cashPayment->amountOrigin > 0)
        paid += cashPayment->amountOrigin;
    for (const PaymentOrders &line : edcPayments)
        paid += line.amountOrigin;
    for (const PaymentOrders &line : otherPayments)
        paid += line.amountOrigin;
    return paid;
}

double PaymentController::sumDeficient() const
{
    return sumTotalPayment() - total;
}

double PaymentController::totalDeficient() const
{
    const double balance = sumDeficient();
    return balance > 0 ? 0 : balance;
}

double PaymentController::change() const
{
    const double cashLine = cashPayment ? cashPayment->amountOrigin : 0;
    return std::max(0.0, cashTendered - cashLine);
}

bool PaymentController::canPay() const
{
    return sumTotalPayment() >= total || (isAllowReceivable && isReceivable);
}

bool PaymentController::isSavingAsReceivable() const
{
    return isReceivable && sumDeficient() < 0;
}

void PaymentController::changeValueInput(const QString &text, const QString &key)
{
    if (key == u"discount")
        discountText = text;
    else if (key == u"otherCost")
        otherCostText = text;
    else if (key == u"note")
        note = text;
    else if (key == u"serviceTax")
        serviceRateText = text;
    recalculate();
}

void PaymentController::changeDiscountSymbol(const QString &symbol)
{
    discountSymbol = symbol == u"%" ? QStringLiteral("%") : GFunction::getCurrencySymbol();
    discountField.clear();
    discountText.clear();
    recalculate();
    update({kPaymentSection});
}

void PaymentController::openAccountSheet()
{
    QPointer<PaymentController> self(this);
    runDetached(
        [](QPointer<PaymentController> self) -> QCoro::Task<> {
            const QUrl page(kAccountSheetPage);
            const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("select_account"))},
                                    {QStringLiteral("showCreateButton"), true}};
            const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
            if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
                self->selectServiceAccount(chosen.toMap());
        }(self),
        QStringLiteral("service-charge account sheet"));
}

void PaymentController::selectServiceAccount(const QVariantMap &account)
{
    serviceAccountField = account.value(QStringLiteral("name")).toString();
    if (outlet) {
        if (!outlet->setting)
            outlet->setting = Setting();
        ServiceChargeAccount chosen;
        chosen.id = account.value(QStringLiteral("id")).toString();
        chosen.code = account.value(QStringLiteral("code")).toString();
        chosen.name = serviceAccountField;
        outlet->setting->serviceCharge.account = chosen;
    }
    clearFocus(QStringLiteral("serviceAccount"));
    update({kPaymentSection});
}

void PaymentController::onChangeReceivableTransaction(bool on)
{
    isReceivable = on;
    update({kPaymentSection});
}

void PaymentController::onSetExpand(bool on)
{
    isExpanded = on;
    update({kPaymentSection});
}

void PaymentController::requestFocus(const QString &handle)
{
    if (focusedField == handle)
        return;
    focusedField = handle;
    emit focusChanged();
}

void PaymentController::clearFocus(const QString &handle)
{
    if (focusedField != handle)
        return;
    focusedField.clear();
    emit focusChanged();
}

void PaymentController::removeEdcPayment(const QString &methodId)
{
    edcPayments.removeIf([&methodId](const PaymentOrders &line) {
        return line.paymentMethod && line.paymentMethod->id == methodId;
    });
    update({kPaymentSection});
}

void PaymentController::removeOtherPayment(const QString &methodId)
{
    otherPayments.removeIf([&methodId](const PaymentOrders &line) {
        return line.paymentMethod && line.paymentMethod->id == methodId;
    });
    update({kPaymentSection});
}

void PaymentController::highlightNextItem(int count)
{
    if (highlightedType < count - 1) {
        ++highlightedType;
        update({kPaymentSection});
    }
}

void PaymentController::highlightPreviousItem()
{
    if (highlightedType > 0) {
        --highlightedType;
        update({kPaymentSection});
    }
}

void PaymentController::setPromoTotals(double totalAmount, double totalBeforeDiscount)
{
    total = totalAmount;
    totalWithoutFinalDiscount = totalBeforeDiscount;
    update({kPaymentSection});
}

void PaymentController::setPromoDiscount(const QString &text, const QString &symbol)
{
    discountText = text;
    discountField = text;
    if (!symbol.isEmpty())
        discountSymbol = symbol;
    update({kPaymentSection});
}
