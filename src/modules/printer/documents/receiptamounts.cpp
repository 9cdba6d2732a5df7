/*
 * Turns a sales invoice into the values a receipt prints, and an outlet's stored key and value
 * entries into its switches and texts. Subtotal, taxes and total go through one helper, which
 * hands the order lines, discount, other cost and service fee to GFunction::finalCalculate and
 * names the wanted result by key, so they rest on the same inputs. The total may then gain a fee
 * found through the first payment's method. Nothing is kept between calls.
 */
#include "modules/printer/documents/writebleprinter.h"

#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"

#include <QJsonObject>
#include <cmath>

namespace {

// The match is exact and case-sensitive, so "True" gives nullopt. That result means "leave the
// flag as it is", which is not the same as false.
std::optional<bool> switchValue(const std::optional<QString> &value, bool emptyValue)
{
    const QString text = value.value_or(QString());
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    if (text.isEmpty())
        return emptyValue;
    return std::nullopt;
}

// Each item crosses over through its JSON form, so a field reaches the calculation only if toJson
// writes it and fromJson reads it back.
QList<OrderLine> orderLines(const SalesInvoice &invoice)
{
    QList<OrderLine> lines;
    lines.reserve(invoice.lineItems.size());
    for (const OrderItems &item : invoice.lineItems)
        lines.append(OrderLine::fromJson(item.toJson()));
    return lines;
}

// Every other input type, the empty one included, counts as a rate.
bool discountIsAmount(const SalesInvoice &invoice)
{
    return invoice.finalDiscount.inputType == u"amount";
}

double figure(const SalesInvoice &invoice, const QString &key)
{
    const FinalDiscount &fd = invoice.finalDiscount;
    const bool isAmount = discountIsAmount(invoice);
    // The other cost loses its fraction toward zero before the calculation: 1500.75 goes in as
    // 1500.
    const auto otherCost = qint64(std::trunc(WriteBlePrinter::tempOtherCost(invoice)));
    // The chosen discount number and the isAmount flag must agree, since the number alone does not
    // tell a rate from an amount.
    return GFunction::finalCalculate(isAmount ? fd.amount : fd.rate, orderLines(invoice), otherCost, key, isAmount,
                                     WriteBlePrinter::tempServiceFee(invoice));
}

// The provider's transaction term of the first payment's digital payment, when there is one.
std::optional<QJsonObject> transactionTerm(const SalesInvoice &invoice)
{
    // first() needs a non-empty list, so this test has to come before it.
    if (invoice.payments.isEmpty())
        return std::nullopt;
    const auto &method = invoice.payments.first().paymentMethod;
    if (!method || !method->digitalPayment || !method->digitalPayment->provider.transactionTerm)
        return std::nullopt;
    return method->digitalPayment->provider.transactionTerm->toJson();
}

} // namespace

// A key that never appears keeps the member's default. So on iOS an empty "isProductCode" turns
// the flag on, while a missing entry leaves it off.
ReceiptFlags ReceiptFlags::read(const QList<OtherFields> &fields, Os os)
{
    ReceiptFlags f;
    // Each switch with the value an empty entry gives.
    const struct
    {
        const char16_t *key;
        bool ReceiptFlags::*flag;
        bool emptyValue;
    } switches[] = {
        {u"isCompanyName", &ReceiptFlags::companyName, true},
        {u"isOutletName", &ReceiptFlags::outletName, true},
        {u"isOutletAddress", &ReceiptFlags::outletAddress, false},
        {u"isOutletCity", &ReceiptFlags::outletCity, false},
        {u"isOutletEmail", &ReceiptFlags::outletEmail, false},
        {u"isOutletPhone", &ReceiptFlags::outletPhone, false},
        {u"isProductCode", &ReceiptFlags::productCode, os == Os::ios},
        {u"isOutletNote", &ReceiptFlags::outletNote, false},
        {u"isOutletFacebook", &ReceiptFlags::outletFacebook, false},
        {u"isOutletInstagram", &ReceiptFlags::outletInstagram, false},
        {u"isOutletTwitter", &ReceiptFlags::outletTwitter, false},
        {u"isOutletYoutube", &ReceiptFlags::outletYoutube, false},
    };
    const struct
    {
        const char16_t *key;
        QString ReceiptFlags::*text;
    } texts[] = {
        {u"note", &ReceiptFlags::note},       {u"facebook", &ReceiptFlags::facebook},
        {u"instagram", &ReceiptFlags::instagram}, {u"twitter", &ReceiptFlags::twitter},
        {u"youtube", &ReceiptFlags::youtube},
    };
    for (const OtherFields &field : fields) {
        for (const auto &s : switches) {
            if (field.key != QStringView(s.key))
                continue;
            // An unrecognised text keeps what is already set: "true" followed by "yes" for the
            // same key stays on.
            if (const std::optional<bool> on = switchValue(field.value, s.emptyValue))
                f.*(s.flag) = *on;
        }
        for (const auto &t : texts) {
            // A null value clears a text that an earlier entry set.
            if (field.key == QStringView(t.key))
                f.*(t.text) = field.value.value_or(QString());
        }
    }
    return f;
}

double WriteBlePrinter::tempOtherCost(const SalesInvoice &invoice)
{
    // The first match wins; further entries without a description are not added up.
    for (const OtherOrders &other : invoice.others) {
        if (other.description.isEmpty())
            return other.amount;
    }
    return 0;
}

double WriteBlePrinter::tempServiceFee(const SalesInvoice &invoice)
{
    for (const OtherOrders &other : invoice.others) {
        // The word must appear unbroken, in any letter case: "ServiceCharge 5" matches, "Service
        // Charge" does not. The first match ends the search even when its amount is 0.
        if (other.description.toLower().contains(u"servicecharge"))
            return other.amount == 0 ? 0 : other.exchangeRate;
    }
    return 0;
}

double WriteBlePrinter::_subtotal(const SalesInvoice &invoice)
{
    return figure(invoice, QStringLiteral("subTotal"));
}

double WriteBlePrinter::_totalTax(const SalesInvoice &invoice)
{
    return figure(invoice, QStringLiteral("getTotalTax"));
}

double WriteBlePrinter::_serviceTax(const SalesInvoice &invoice)
{
    return figure(invoice, QStringLiteral("serviceTax"));
}

double WriteBlePrinter::_total(const SalesInvoice &invoice)
{
    const double total = figure(invoice, QStringLiteral("total"));
    const std::optional<QJsonObject> term = transactionTerm(invoice);
    if (!term)
        return total;
    // A term was found, so the first payment and its method are known to exist here; the early
    // return above must stay ahead of this line.
    const QString type = invoice.payments.first().paymentMethod->type.value_or(QString());
    const QJsonObject entry = Json::object(*term, type);
    // The percentage is taken of the invoice's stored totalAmount, not of the total just
    // calculated: a charge_rate of 0.7 on 100000 adds 700. Other types add a fixed charge_amount.
    if (type == u"qris")
        return total + Json::number(entry, "charge_rate") / 100.0 * invoice.totalAmount;
    return total + Json::number(entry, "charge_amount");
}

QString WriteBlePrinter::_discount(const SalesInvoice &invoice)
{
    const FinalDiscount &fd = invoice.finalDiscount;
    if (fd.amount == 0 && fd.rate == 0)
        return QString();
    if (!discountIsAmount(invoice)) {
        QString rate = QString::number(fd.rate, 'g', 15);
        // Whole rates get a decimal, so 10 prints as "10.0%" and 12.5 stays "12.5%"; a number in
        // exponent form is left alone.
        if (!rate.contains(u'.') && !rate.contains(u'e'))
            rate += QStringLiteral(".0");
        return rate + u'%';
    }
    return receiptAmount(fd.amount);
}

double WriteBlePrinter::handlePosPayment(const PaymentOrders &payment, const SalesInvoice &invoice)
{
    const bool cash = payment.paymentMethod && payment.paymentMethod->type == u"cash";
    // With 50000 handed over for a cash payment of 45000 this gives 50000; a non-cash payment
    // keeps its own 45000.
    if (cash && invoice.posPaymentAmount > payment.amountOrigin)
        return invoice.posPaymentAmount;
    return payment.amountOrigin;
}

QString WriteBlePrinter::paymentMethodName(const PaymentOrders &payment)
{
    if (!payment.paymentMethod)
        return payment.account ? payment.account->name : QStringLiteral("Piutang Usaha");
    const PaymentMethodCore &method = *payment.paymentMethod;
    const QString type = method.type.value_or(QString());
    if (type == u"cash")
        return QStringLiteral("Cash");
    if (type == u"edc") {
        const QJsonObject bank = Json::object(method.bankAccount.value_or(QJsonObject()), "bank");
        return QStringLiteral("EDC ") + Json::text(bank, "code");
    }
    return method.name.value_or(QString());
}

QString WriteBlePrinter::receiptAmount(double amount)
{
    return GFunction::numberFormat(amount, QString(), GFunction::getRoundDigit(), Lang::t(QStringLiteral("lang")));
}
